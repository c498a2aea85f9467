/*
 * Holds a picture's path and turns it into a sprite on the object's image, either at creation or
 * when SetBytes is called.
 */
#include "core/ui/BytesToImage.h"

#include "core/util/Assert.h"
#include "core/util/Pictures.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(BytesToImage);

void BytesToImage::Describe(engine::Fields<BytesToImage>& fields) {
    fields.Add("bytes", &BytesToImage::m_bytes);
}

void BytesToImage::OnCreate() {
    // An empty path is no error here: the image stays as it is until SetBytes.
    if (!m_bytes.empty()) Show();
}

void BytesToImage::SetBytes(std::string_view bytes) {
    m_bytes = bytes;
    Show();
}

void BytesToImage::Show() const {
    auto* image = GetObject().Get<engine::Image>();
    if (!myassert(image, "no image to show a picture on")) return;
    image->SetSprite(CommonFunctions::LoadSpriteFromBytes(m_bytes, /*canBeAddedToCache=*/true));
}
