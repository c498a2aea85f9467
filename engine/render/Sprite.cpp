/*
 * Makes sprites and answers for their textures. A sprite shares constant data that points to a
 * TexturePage, and the page owns the pixels and decodes them on demand. Copies of a sprite
 * therefore share one page, and a sprite without data answers with empty values.
 */
#include "engine/render/Sprite.h"

#include "engine/Engine.h"
#include "engine/render/TexturePage.h"
#include "platform/Platform.h"

namespace engine {
namespace {

// The getters return references, so the empty answers need objects that outlive the call.
const std::string kNoName;
const std::shared_ptr<platform::Texture> kNoTexture;

}  // namespace

Sprite::Sprite(Data data) : m_data(std::make_shared<const Data>(std::move(data))) {}

Sprite Sprite::FromTexture(std::string name, std::shared_ptr<platform::Texture> texture, Vec2 size) {
    if (!texture) return {};
    // With no bytes to decode, this page can offer nothing but the texture it is given.
    auto page = std::make_shared<TexturePage>(name, platform::EncodedPicture{}, std::move(texture));
    return Sprite({.page = std::move(page), .size = size, .name = std::move(name)});
}

Sprite Sprite::Decode(std::string name, platform::EncodedPicture picture) {
    picture.name = name;
    auto texture = Device().GetGraphics().Decode(picture);
    if (!texture) return {};
    const Vec2 size(texture->GetSize().width, texture->GetSize().height);
    // The page keeps the encoded picture beside the texture, so it can decode the gray form or
    // load again after Unload.
    auto page = std::make_shared<TexturePage>(name, std::move(picture), std::move(texture));
    return Sprite({.page = std::move(page), .size = size, .name = std::move(name)});
}

const std::string& Sprite::Name() const {
    return m_data ? m_data->name : kNoName;
}

const std::shared_ptr<platform::Texture>& Sprite::GetTexture() const {
    return m_data ? m_data->page->Colored() : kNoTexture;
}

const std::shared_ptr<platform::Texture>& Sprite::GetGrayTexture() const {
    return m_data ? m_data->page->Gray() : kNoTexture;
}

Sprite Sprite::WithAlphaFrom(const Sprite& alpha) const {
    if (!m_data || !alpha) return *this;
    platform::EncodedPicture picture = m_data->page->Source();
    if (picture.bytes.empty()) return *this;
    picture.alphaBytes = alpha.m_data->page->Source().bytes;

    Data combined = *m_data;
    // The null texture makes the new page decode the joined picture when it is first asked for.
    combined.page = std::make_shared<TexturePage>(Name(), std::move(picture), nullptr);
    return Sprite(std::move(combined));
}

}  // namespace engine
