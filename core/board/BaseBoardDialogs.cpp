/*
 * Darkens the board behind dialogs, lifts the coin and star buttons above that darkness and floats
 * short notices that can lead to the store. The buttons return to the map HUD when a fade to 0 has
 * finished, through DialogFadeCleared. A notice runs on its own tweens, while the store it
 * announces waits on a timer of the app.
 */
#include <cmath>

#include "core/app/GameApp.h"
#include "core/board/BaseBoard.h"
#include "core/util/Assert.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"

using engine::Object;
using engine::Tween;

namespace {

constexpr float kDarkAlpha = 190.0f / 255;

constexpr float kNoticeFadeTime = 0.5f;
constexpr float kNoticeFadeOutDelay = 1;
constexpr float kNoticeRiseTime = 3;
constexpr float kStoreDelay = 2;
constexpr float kIgnoreTimeUntilStore = 2.3f;

// Keeping the world placement stops the button from jumping on screen when its parent changes.
// With no button or no layer nothing is changed.
void MoveHudButton(Object* button, Object* layer, bool takesTaps) {
    if (!myassert(button && layer)) return;
    button->SetParent(layer, engine::Keep::World);
    if (auto* image = button->Get<engine::Graphic>()) image->SetTakesTaps(takesTaps);
}

Object* MapHudLayer() {
    return App().m_mapBoard ? &App().m_mapBoard->MapHudLayer() : nullptr;
}

// The fade-out starts at 1 and ends at 1.5, where the notice is destroyed, so it is gone halfway
// through the time of a rise that is set to last 3.
void FloatAway(Object& notice) {
    notice.GetOrAdd<engine::CanvasGroup>().SetAlpha(0);
    Tween(notice).FadeTo(1, kNoticeFadeTime);
    Tween(notice).FadeTo(0, kNoticeFadeTime).Delay(kNoticeFadeOutDelay).OnComplete([&notice] { notice.Destroy(); });
    const int height = Globals::gGameHeight / 3;
    Tween(notice).MoveLocalYTo(static_cast<float>(height), kNoticeRiseTime);
}

// The store comes after 2 while the board ignores input for 2.3, so a press cannot reach the board
// in the gap before the dialog exists.
void ScheduleStoreDialog() {
    if (BaseBoard* board = App().GetActiveBoard()) {
        board->BlockRaycastLayers();
        board->SetIgnoreMouseInputTime(kIgnoreTimeUntilStore);
    }
    App().m_createStoreDialogSheduled = true;
    App().After(kStoreDelay, [] {
        // Also when an earlier notice has opened the store already: other dialogs stay away while this is set.
        App().m_createStoreDialogSheduled = false;
        if (!App().GetDialog(DialogTypes::STORE_DIALOG)) App().CreateStoreDialog(0);
    });
}

}  // namespace

void BaseBoard::InitDialogLayerFadeImageAfterLoadingScene(bool /*addSize*/) {
    if (m_dialogsLayerFadeImageObj) m_dialogsLayerFadeImageObj->SetActive(true);
}

// needVal is a share of the full darkness: 1 gives alpha 190/255, about 0.75, and 0 clears the
// board. The fade lasts as long as the alpha has to travel, which keeps its pace constant: from 0
// to full takes about 0.75, and turning back at 0.3 takes 0.3.
void BaseBoard::MoveDialogFadeImageColorTo(float needVal) {
    if (!m_dialogsLayerFadeImageObj) return;
    const float alpha = m_dialogsLayerFadeImageObj->Get<engine::Graphic>()->Alpha();
    const float target = needVal * kDarkAlpha;
    // A fade that is on its way elsewhere has to be turned round.
    if (alpha == target && !m_dialogDarkFadeTween.IsRunning()) return;

    m_dialogsLayerFadeImageObj->SetActive(true);
    m_dialogDarkFadeTween.Cancel();
    m_dialogDarkFadeTween = Tween(*m_dialogsLayerFadeImageObj).FadeTo(target, std::abs(alpha - target)).OwnedBy(*this);
    // Only a fade to 0 hands the buttons back; after a fade to any other value the image stays
    // active.
    if (target == 0) m_dialogDarkFadeTween.OnComplete([this] { DialogFadeCleared(); });
}

void BaseBoard::DialogFadeCleared() {
    m_dialogsLayerFadeImageObj->SetActive(false);
    ReatachButonCoinsToMapHudLayer();
    ReatachButonStarsToMapHudLayer();
    if (App().m_mapBoard) App().m_mapBoard->ReatachButtonPlayToMapHudLayerIfNeed();
}

void BaseBoard::AttachButtonCoinsToDialogLayer() {
    MoveHudButton(m_buttonCoins, m_dialogsLayer, false);
}

void BaseBoard::AttachButtonStarsToDialogLayer() {
    MoveHudButton(m_buttonStars, m_dialogsLayer, false);
}

void BaseBoard::ReatachButonCoinsToMapHudLayer() {
    MoveHudButton(m_buttonCoins, MapHudLayer(), true);
}

void BaseBoard::ReatachButonStarsToMapHudLayer() {
    MoveHudButton(m_buttonStars, MapHudLayer(), true);
}

// Without a dialogs layer the call ends here, and the store is not scheduled either.
void BaseBoard::SpawnNotEnoughtText(std::string_view text, bool createStoreDialog) {
    if (!myassert(m_dialogsLayer)) return;
    Object& notice = engine::Instantiate("prefabs/not_enought_text", m_dialogsLayer);
    if (auto* label = notice.Find<engine::Label>("text_label")) label->SetText(text);
    FloatAway(notice);
    if (createStoreDialog) ScheduleStoreDialog();
}
