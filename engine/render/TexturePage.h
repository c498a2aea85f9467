#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"

namespace engine {

/// The pixels that one or more sprites share, decoded when they are first asked for. What cannot be decoded is
/// reported once, and gives null.
class TexturePage {
public:
    /// From a resource file.
    explicit TexturePage(std::string file) : m_name(std::move(file)), m_isFile(true) {}
    /// From bytes, which may be empty when there is only the `texture`.
    TexturePage(std::string name, platform::EncodedPicture picture, std::shared_ptr<platform::Texture> texture);

    const std::shared_ptr<platform::Texture>& Colored() { return m_colored ? m_colored : Load(m_colored, false); }
    const std::shared_ptr<platform::Texture>& Gray() { return m_gray ? m_gray : Load(m_gray, true); }
    /// Empty bytes when there is nothing to decode again.
    platform::EncodedPicture Source() const;
    void Unload();

private:
    const std::shared_ptr<platform::Texture>& Load(std::shared_ptr<platform::Texture>& texture, bool gray);

    std::shared_ptr<platform::Texture> m_colored;
    std::shared_ptr<platform::Texture> m_gray;
    std::string m_name;
    platform::EncodedPicture m_picture;
    bool m_isFile = false;
    bool m_isBroken = false;
};

}  // namespace engine
