#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

namespace platform {
class Sound;
}

namespace engine {

/// Loads what the game ships with. Paths ignore case. The `Load` functions take paths without an extension, log one
/// error for what is missing or broken, and then give nothing.
class ResourceStore : public Service<ResourceStore> {
public:
    /// These three take a file's whole name and report nothing.
    bool HasFile(std::string_view file) const;
    std::optional<std::string> ReadFile(std::string_view file) const;
    /// Sorted, in lower case.
    std::vector<std::string> ListFiles(std::string_view prefix) const;

    bool HasTemplate(std::string_view path) const;
    /// Stays valid as long as the engine runs.
    const Template* LoadTemplate(std::string_view path);
    /// Loads at the end of a later frame, and calls back if `owner` still lives.
    void LoadTemplateInBackground(std::string_view path, const Tracked& owner,
                                  std::function<void(const Template*)> done);

    bool HasSprite(std::string_view path);
    Sprite LoadSprite(std::string_view path);
    /// Every picture of one sheet.
    std::vector<Sprite> LoadSheet(std::string_view path);
    std::shared_ptr<platform::Sound> LoadSound(std::string_view path);

    /// Frees the textures that no object of the scene shows. They come back by themselves when they are drawn.
    void UnloadUnused();
};

inline ResourceStore& Resources() {
    return ResourceStore::Current();
}

/// An instance of the template at `path`. For a missing template, which is reported, it is an empty object.
Object& Instantiate(std::string_view path, Object* parent = nullptr);

}  // namespace engine
