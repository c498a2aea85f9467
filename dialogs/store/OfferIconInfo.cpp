/*
 * Finds which family of offers a product id belongs to and shows that family's picture on the
 * icon.
 */
#include "dialogs/store/OfferIconInfo.h"

#include <algorithm>

#include "core/store/OfferInfo.h"
#include "core/util/Assert.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(OfferIconInfo);

void OfferIconInfo::Describe(engine::Fields<OfferIconInfo>& fields) {
    fields.Add("timeLeftText", &OfferIconInfo::m_timeLeftText)
        .Add("starterKitImage", &OfferIconInfo::m_starterKitImage)
        .Add("saleImage", &OfferIconInfo::m_saleImage)
        .Add("addCoinsImage", &OfferIconInfo::m_addCoinsImage);
}

void OfferIconInfo::InitVisualBySKU(std::string_view sku) {
    const bool starterKit = sku == kStarterKitSku;
    const bool sale = std::ranges::find(kSaleSkus, sku) != kSaleSkus.end();
    const bool addCoins = std::ranges::find(kAddCoinsOfferSkus, sku) != kAddCoinsOfferSkus.end();
    // An id from outside the three families trips this check.
    myassert(starterKit || sale || addCoins, "this product is never on offer");
    // All three pictures are set on each call, not just the matching one, so a call for a new
    // offer also hides the picture of the one before.
    m_starterKitImage->SetActive(starterKit);
    m_saleImage->SetActive(sale);
    m_addCoinsImage->SetActive(addCoins);
}
