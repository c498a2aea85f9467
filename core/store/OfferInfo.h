#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/app/PerRun.h"

// Players who never bought are offered the starter kit and then the sales in turn.
inline constexpr std::string_view kStarterKitSku = "com.zarnivo.starterkit";
inline constexpr std::array<std::string_view, 3> kSaleSkus{"com.zarnivo.sale1", "com.zarnivo.sale2",
                                                           "com.zarnivo.sale3"};
// Those who did are offered one of the store's bundles with extra coins.
inline constexpr std::array<std::string_view, 6> kAddCoinsOfferSkus{
    "com.zarnivo.storeoffer1", "com.zarnivo.storeoffer2", "com.zarnivo.storeoffer3",
    "com.zarnivo.storeoffer4", "com.zarnivo.storeoffer5", "com.zarnivo.storeoffer6"};

/// One bundle put forward for two days: its clock, its look and its saved form.
class OfferInfo {
public:
    static constexpr double kDuration = 48 * 3600;

    /// Only an offer that is about to be loaded may be without a product.
    OfferInfo(std::string_view sku, bool fromLoad);

    /// Sets the texts, in the language of the moment, the cat and the extra coins.
    void InitFromSku();
    bool IsNeedOfferDialog() const { return m_needCreateOfferDialog || m_workTimeLeft <= 0; }
    /// An offer runs out at the same pace whether the player is there or away.
    void Update(double delta, bool /*afterLoadOrFocus*/) { m_workTimeLeft -= delta; }

    /// "product|whole seconds left"
    std::string GetSerializedString() const;
    bool TryLoadFromStr(std::string_view str);

    std::string m_sku;
    /// Goes on below 0.
    double m_workTimeLeft = kDuration;
    std::string m_headerText;
    std::string m_markerText;
    std::string m_procentsText;
    std::string m_catTrigger;
    /// Paid on top of the bundle.
    int m_addCoinsCount = 0;
    bool m_needCreateOfferDialog = false;
};

namespace Globals {

/// Shared, because the dialog goes on showing an offer that has just ended.
inline std::shared_ptr<OfferInfo>& gActiveOffer = PerRun<std::shared_ptr<OfferInfo>>();

}  // namespace Globals

namespace CommonFunctions {

/// The add-coins offer nearest in price to the last purchase, or empty when that purchase is not known.
std::string GetAddCoinsOfferSKU();

}  // namespace CommonFunctions
