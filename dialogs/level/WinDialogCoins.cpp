/*
 * Pays out the win dialog's coins, first for the deck cards and then for a watched ad.
 * StartFlyDeckCardToCoin sends the cards to the coin icon, and each arrival goes through
 * CardReachedCoin, which adds a growing amount. A press on the ad button leads through the
 * advertising manager to WinDialogRewardedAdFinished. Both ways add through Earn, which raises
 * m_coinsCount and the profile's promise together, while ShowCoins only writes the label, so the
 * number on screen may lag behind the sum.
 */
#include <ranges>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/Economy.h"
#include "core/profile/User.h"
#include "core/util/Motion.h"
#include "dialogs/level/WinDialog.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "online/ads/AdAvailableVisualizator.h"
#include "online/ads/AdvertisingManager.h"
#include "online/ads/ShowAdInDialogPanel.h"

using CommonFunctions::BuildFlyCurve;
using engine::Ease;
using engine::Object;
using engine::Tween;

namespace {

constexpr int kFirstCardCoins = 10;
constexpr int kCardCoinsStep = 5;

constexpr float kFirstCardDelay = 0.5f;
constexpr float kCardStep = 0.1f;
constexpr float kCardFlightTime = 0.6f;
constexpr float kCardCurveAngle = -90;
constexpr float kCardCurveShare = 1.2f;
constexpr float kCardTurnDelay = 0.2f;
// Turn delay and turn time make 0.2 + 0.4 = 0.6 s, the same as the flight. The landing callback
// hangs on the turn, so change these together, or a card is paid before or after it touches the
// icon.
constexpr float kCardTurnTime = 0.4f;
constexpr float kCardEndScale = 0.2f;
constexpr float kCardEndAngle = 90;

constexpr float kAfterAdIgnoreTime = 1;
constexpr float kAdPanelShrinkTime = 0.7f;
constexpr float kAdCoinDelay = 0.3f;
constexpr float kAdCoinFlightTime = 1.2f;
constexpr float kAdCoinCurveAngle = -50;
constexpr float kAdCoinCurveShare = 0.5f;
constexpr float kAdCoinShrinkTime = 0.4f;
constexpr float kAdCountDelay = 1.2f;
constexpr float kAdCountTime = 1;

}  // namespace

void WinDialog::Earn(int coins) {
    m_coinsCount += coins;
    // The win is saved already, so a player who quits at this dialog must get its coins too.
    Profile().PromiseCoins(coins);
}

void WinDialog::ShowCoins(int count) {
    m_textLabelCoinsCount->SetText(std::to_string(count));
}

void WinDialog::StartFlyDeckCardToCoin() {
    m_cardsStarFlyToCoin = true;
    // Null entries go before the count is taken, since CardReachedCoin knows the last card by
    // cardsCount - 1.
    std::erase(m_deckCardsFromGame, nullptr);
    const int cardsCount = static_cast<int>(m_deckCardsFromGame.size());

    float delay = kFirstCardDelay;
    for (Object* card : m_deckCardsFromGame | std::views::reverse) {
        const auto path =
            BuildFlyCurve(card->WorldPosition(), m_coinIcon->WorldPosition(), kCardCurveAngle, kCardCurveShare, 2);
        Tween(*card).MoveAlong(path, kCardFlightTime).Delay(delay);
        Tween(*card).ScaleTo(kCardEndScale, kCardTurnTime).Delay(delay + kCardTurnDelay);
        Tween(*card)
            .RotateTo(kCardEndAngle, kCardTurnTime)
            .Delay(delay + kCardTurnDelay)
            .OwnedBy(*this)
            .OnComplete([this, card, cardsCount] { CardReachedCoin(*card, cardsCount); });
        delay += kCardStep;
    }
    m_deckCardsFromGame.clear();
    // By now delay is one step past the last start. Three cards start at 0.5, 0.6 and 0.7 s, the
    // last lands at 1.3 s and this runs at 1.4 s.
    After(delay + kCardFlightTime, [this] { AllCardsEndFlyToCoin(); });
}

void WinDialog::CardReachedCoin(Object& card, int cardsCount) {
    // A single card is both first and last, and sets only action_start.
    if (m_addCardIdx == 0 || m_addCardIdx == cardsCount - 1) {
        m_coinIcon->Get<engine::Animator>()->SetTrigger(m_addCardIdx == 0 ? "action_start" : "action_end");
    }
    if (!m_timeScaleWasAccelerated) PlaySound("coin_ring");
    card.Destroy();
    // The index rises only once it has been used here: three cards pay 10, 15 and 20, which makes
    // 45.
    Earn(kFirstCardCoins + kCardCoinsStep * m_addCardIdx++);
    ShowCoins(m_coinsCount);
}

void WinDialog::HandleButtonPress(Object& gameObj) {
    AdvertisingManager& ads = *App().m_advertisingManager;
    if (&gameObj != m_showAdPanel->m_showAdButton || m_inShowAdProccess || !ads.IsRewardedAdReady()) return;

    gameObj.Get<AdAvailableVisualizator>()->m_needUpdateVisual = false;
    m_inShowAdProccess = true;
    const auto closed = [this](auto...) {
        m_inShowAdProccess = false;
        m_ignoreInputTimeLeft = kAfterAdIgnoreTime;
    };
    ads.ShowRewardedAd(
        *this, [this] { WinDialogRewardedAdFinished(); }, "win_dialog", closed);
}

void WinDialog::WinDialogRewardedAdFinished() {
    // The sum is owed from now on, however soon the dialog is closed.
    const auto before = static_cast<float>(m_coinsCount);
    Earn(Globals::gWinDialogAdCoinsCount);
    Tween::For(*this)
        .Value(before, static_cast<float>(m_coinsCount), kAdCountTime,
               [this](float count) { ShowCoins(static_cast<int>(count)); })
        .Delay(kAdCountDelay);

    Object& coin = *m_buttonAdCoinIcon;
    // Moved under the dialog with its world placement kept, so that shrinking the panel below
    // cannot shrink the coin in flight.
    coin.SetParent(&GetObject(), engine::Keep::World);
    const auto path =
        BuildFlyCurve(coin.WorldPosition(), m_coinIconEndPos->WorldPosition(), kAdCoinCurveAngle, kAdCoinCurveShare, 2);
    Tween(coin).MoveAlong(path, kAdCoinFlightTime).Ease(Ease::InOutSine).Delay(kAdCoinDelay);
    Tween(coin).ScaleTo(0, kAdCoinShrinkTime).Delay(kAdCountDelay);
    Tween(m_showAdPanel->GetObject()).ScaleTo(0, kAdPanelShrinkTime).Ease(Ease::InBounce);
}
