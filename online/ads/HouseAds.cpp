/*
 * Answers every request at once, within the call, and shows an ad by opening a card made from a
 * prefab.
 */
#include "online/ads/HouseAds.h"

#include "engine/resources/Resources.h"
#include "online/ads/HouseCard.h"

void HouseAds::Start(std::string_view /*appKey*/, Callback onSuccess, TextCallback /*onFailure*/) {
    onSuccess();
}

void HouseAds::Request(platform::AdKind /*kind*/, std::string_view /*placementId*/, TextCallback onResponse,
                       TextCallback /*onError*/) {
    onResponse("tea_room");
}

void HouseAds::Show(platform::AdKind kind, std::string_view /*responseId*/, ShowCallbacks callbacks) {
    // The reference empties once the card has been destroyed, and that lets the next ad through.
    if (m_card) return callbacks.error("another ad is showing");
    m_card = engine::Instantiate("prefabs/ads/house_card").Get<HouseCard>();
    if (!m_card) return callbacks.error("the house card is missing");
    m_card->Open(kind, std::move(callbacks));
}
