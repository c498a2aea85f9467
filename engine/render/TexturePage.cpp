/*
 * Decodes a page's picture when a texture is first wanted, in colour or in gray, from a resource
 * file or from bytes it holds. Unload drops both textures, and the next request decodes them again
 * if there is a source.
 */
#include "engine/render/TexturePage.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Platform.h"

namespace engine {

TexturePage::TexturePage(std::string name, platform::EncodedPicture picture, std::shared_ptr<platform::Texture> texture)
    : m_colored(std::move(texture)), m_name(std::move(name)), m_picture(std::move(picture)) {}

platform::EncodedPicture TexturePage::Source() const {
    return m_isFile ? platform::EncodedPicture{Resources().ReadFile(m_name).value_or("")} : m_picture;
}

void TexturePage::Unload() {
    // Colored and Gray hand out references to these members, so a reference kept from before now
    // reads null.
    m_colored.reset();
    m_gray.reset();
}

const std::shared_ptr<platform::Texture>& TexturePage::Load(std::shared_ptr<platform::Texture>& texture, bool gray) {
    // After one failure neither form is tried again, so the error is logged once. A page without a
    // source is not counted as broken.
    if (m_isBroken || (!m_isFile && m_picture.bytes.empty())) return texture;

    platform::EncodedPicture picture = Source();
    picture.name = m_name;
    if (gray) picture.grayAmount = 1;
    texture = Device().GetGraphics().Decode(std::move(picture));
    m_isBroken = !texture;
    if (m_isBroken) LogError("{}: missing or broken picture", m_name);
    return texture;
}

}  // namespace engine
