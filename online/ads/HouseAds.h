#pragma once

#include "engine/base/Ref.h"
#include "platform/AdSdk.h"

class HouseCard;

/// The desktop's ad network: it always has an ad, and that is a card of our own. It needs the engine only to show one,
/// so it can be made before a game and serve the next.
class HouseAds final : public platform::AdSdk {
public:
    std::string_view Name() const override { return "HouseAds"; }
    void Start(std::string_view appKey, Callback onSuccess, TextCallback onFailure) override;
    void SetConsent(bool /*given*/) override {}
    void Request(platform::AdKind kind, std::string_view placementId, TextCallback onResponse,
                 TextCallback onError) override;
    void Show(platform::AdKind kind, std::string_view responseId, ShowCallbacks callbacks) override;

private:
    engine::Ref<HouseCard> m_card;
};
