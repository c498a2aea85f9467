/*
 * Joins a colour picture and a picture of its transparency into one sprite when the object is
 * created, adding an image component if there is none.
 */
#include "core/ui/ByteToAlphaImage.h"

#include "core/util/Assert.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(ByteToAlphaImage);

void ByteToAlphaImage::Describe(engine::Fields<ByteToAlphaImage>& fields) {
    fields.Add("imageByte", &ByteToAlphaImage::m_imageByte).Add("alphaByte", &ByteToAlphaImage::m_alphaByte);
}

void ByteToAlphaImage::OnCreate() {
    if (!myassert(static_cast<bool>(m_imageByte), "no picture to show")) return;
    m_image = GetObject().GetOrAdd<engine::Image>();
    m_image->SetSprite(m_imageByte.WithAlphaFrom(m_alphaByte));
    // The size is taken from the sprite, so this comes after SetSprite.
    m_image->SetNativeSize();
}
