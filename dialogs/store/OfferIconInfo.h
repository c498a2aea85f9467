#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// The map's icon of the running offer: the picture of its family and the time it has left.
///
/// Fields: timeLeftText, starterKitImage, saleImage, addCoinsImage.
class OfferIconInfo : public engine::Component {
public:
    static void Describe(engine::Fields<OfferIconInfo>& fields);

    void InitVisualBySKU(std::string_view sku);

    engine::Ref<engine::Label> m_timeLeftText;

private:
    engine::Ref<engine::Object> m_starterKitImage;
    engine::Ref<engine::Object> m_saleImage;
    engine::Ref<engine::Object> m_addCoinsImage;
};
