#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/data/DataNode.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

namespace platform {
class Folder;
class Sound;
}  // namespace platform

namespace engine {

/// Loads what the game ships with. Paths ignore case. The `Load` functions take paths without an extension, log one
/// error for what is missing or broken, and then give nothing.
class ResourceStore : public Service<ResourceStore> {
public:
    /// Indexes the resource folder of the engine's platform.
    ResourceStore();
    explicit ResourceStore(const platform::Folder& folder);

    /// These three take a file's whole name and report nothing.
    bool HasFile(std::string_view file) const;
    std::optional<std::string> ReadFile(std::string_view file) const;
    /// Sorted, in lower case.
    std::vector<std::string> ListFiles(std::string_view prefix) const;
    /// How many files have been read so far: a frame that reads one is loading something.
    int FilesRead() const { return m_filesRead; }

    bool HasTemplate(std::string_view path) const;
    /// Stays valid as long as the engine runs.
    const Template* LoadTemplate(std::string_view path);
    /// Loads at the end of a later frame, and calls back if `owner` still lives.
    void LoadTemplateInBackground(std::string_view path, const Tracked& owner,
                                  std::function<void(const Template*)> done);

    /// A template that is no resource; its mistakes are reported for `file`. Null when it is broken.
    std::unique_ptr<Template> ParseTemplate(std::string_view xml, std::string_view file);
    /// The root of PATH.xml, with its macros as they were written. Null for a missing file, which the caller reports,
    /// and for a broken one.
    std::shared_ptr<const DataNode> LoadData(std::string_view path);

    bool HasSprite(std::string_view path);
    Sprite LoadSprite(std::string_view path);
    /// Every picture of one sheet.
    std::vector<Sprite> LoadSheet(std::string_view path);
    std::shared_ptr<platform::Sound> LoadSound(std::string_view path);

    /// Frees the textures that no object of the scene shows. They come back by themselves when they are drawn.
    void UnloadUnused();

    /// Carries on with the background loads. The engine calls it at the end of each frame.
    void Update();

private:
    template <class T>
    using ByPath = std::map<std::string, T, std::less<>>;

    struct BackgroundLoad {
        std::string path;
        Ref<const Tracked> owner;
        std::function<void(const Template*)> done;
        std::int64_t askedInFrame;
    };

    void ReportMissing(std::string_view kind, std::string_view path);

    const platform::Folder& m_folder;
    /// From the name in lower case to the name on disk. Only what is listed here is ever opened.
    ByPath<std::string> m_files;
    SpriteLibrary m_sprites;
    // Failures are kept too, as null, so that each is reported once.
    ByPath<std::shared_ptr<const DataNode>> m_data;
    ByPath<std::unique_ptr<Template>> m_templates;
    ByPath<std::shared_ptr<platform::Sound>> m_sounds;
    std::set<std::string> m_reportedMissing;
    std::deque<BackgroundLoad> m_backgroundLoads;
    mutable int m_filesRead = 0;
};

inline ResourceStore& Resources() {
    return ResourceStore::Current();
}

/// An instance of the template at `path`. For a missing template, which is reported, it is an empty object.
Object& Instantiate(std::string_view path, Object* parent = nullptr);

}  // namespace engine
