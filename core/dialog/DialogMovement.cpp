/*
 * Moves dialogs in and out in a way chosen by their type. Most slide in from one side and leave by
 * the other; some stay in place or drop in and leave the motion to their animator. Each way in
 * ends in FinishShowMovement, while the end of a close is timed separately from the motion itself.
 */
#include <array>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/board/BaseBoard.h"
#include "core/dialog/Dialog.h"
#include "core/util/Assert.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "story/map/MapBoard.h"

using engine::Tween;
using engine::Vec2;

namespace {

constexpr float kAppearTime = 0.6f;
constexpr float kBookAppearTime = 0.9f;
constexpr float kCloseFinishedMargin = 0.1f;
constexpr float kStoreRestY = 40;
constexpr float kLoseExtraDistance = 100;

struct TutorialPlace {
    std::string_view marker;
    float x;
    float y;
};

/// Each tutorial stands clear of what it points at.
constexpr auto kTutorialPlaces = std::to_array<TutorialPlace>({
    {"first_level", -520, -250},        {"combo_meter", 0, 250},
    {"tutor_double_card", 0, -250},     {"tutor_chain", 0, 250},
    {"tutor_surprize_box", 0, -300},    {"tutor_add_cards", 0, -250},
    {"tutor_scroll", 0, -250},          {"tutor_safe_suit", 0, -300},
    {"tutor_stungun", -120, -300},      {"tutor_blot", -120, -300},
    {"tutor_stungun_battery", 0, -300}, {"miss_turn", -520, -250},
    {"joker_tutor", -520, -250},        {"add_5_cards", -520, -250},
    {"joker_booster", -150, 180},       {"rocket_booster", -150, 180},
    {"shield_booster", -150, 180},      {"tutor_spyglass", -50, 280},
    {"tutor_key", -50, -280},
});

// How far from the centre a dialog is out of sight: the x of the active board's dummy object, or
// the screen width when there is none.
float OffScreenDistance() {
    const BaseBoard* board = App().GetActiveBoard();
    if (!board || !board->m_hideDialogsDummyObj) return engine::ScreenSize().x;
    return board->m_hideDialogsDummyObj->LocalPosition().x;
}

void PlayIfNamed(std::string_view sound) {
    if (!sound.empty()) PlaySound(sound);
}

}  // namespace

void Dialog::MakeShowMovement(float time, float delay, std::string_view specialMarker) {
    // The play button is hidden when the movement begins, not when it is ordered, and the map is
    // looked up only then.
    After(delay, [this] {
        MapBoard* map = App().m_mapBoard;
        if (m_needShowHidePlayButtonAndActionPoints && map && map->m_activeBoard) map->HidePlayButtonAndActionPoints();
    });
    switch (Type()) {
        using enum DialogTypes;
        case STORE_DIALOG: return DropIn(delay);
        // Show sets m_onShow before it gets here, so a false value means that MakeShowMovement was
        // called directly for a dialog already open.
        case NOT_ENOUGHT_STARS_DIALOG:
        case TOURNAMENT_INFO_DIALOG:
            // Back after the store, from the "hide" that made way for it; a new one shows by its animator itself.
            if (!m_onShow) After(delay, [this] { Trigger("show"); });
            return AppearInPlace(kAppearTime, delay);
        case INVESTIGATION_BOOK_DIALOG: return AppearInPlace(kBookAppearTime, delay);
        default: return SlideIn(time, delay, RestPosition(specialMarker));
    }
}

void Dialog::MakeCloseMovement(float time, float delay) {
    // Queued before the type is looked at, so it also runs for dialogs that do not slide. With a
    // time of 0.6 and no delay it fires at 0.7.
    After(time + delay + kCloseFinishedMargin, [this] { CloseMovementFinished(); });
    switch (Type()) {
        using enum DialogTypes;
        case WIN_DIALOG:
        case INVESTIGATION_BOOK_DIALOG: break;  // They see themselves out.
        case WAIT_DIALOG:
            // This dialog vanishes at once, whatever the time and delay. Its tweens go first,
            // since a slide-in still running would pull it back into view.
            engine::CancelTweens(GetObject());
            GetObject().SetLocalPosition({OffScreenDistance(), 0});
            break;
        case STORE_DIALOG:
        case NOT_ENOUGHT_STARS_DIALOG:
        case TOURNAMENT_INFO_DIALOG: After(delay, [this] { Trigger(CloseTrigger()); }); break;
        case LOSE_DIALOG:
            // The extra distance grows as the HUD scale shrinks: at a scale of 0.5 the 100 becomes
            // 200.
            SlideOut(time, delay, OffScreenDistance() + kLoseExtraDistance / Globals::gNeedHudScale);
            break;
        default: SlideOut(time, delay, OffScreenDistance());
    }
}

// Only tutorials rest away from the centre: "first_level" gives (-520, -250). A marker that is not
// in the table leaves the tutorial in the centre, so a new one needs its own entry.
Vec2 Dialog::RestPosition(std::string_view specialMarker) const {
    if (Type() != DialogTypes::TUTORIAL_DIALOG) return Vec2(0);
    for (const TutorialPlace& place : kTutorialPlaces) {
        if (place.marker == specialMarker) return {place.x, place.y};
    }
    return Vec2(0);
}

void Dialog::SlideIn(float time, float delay, Vec2 rest) {
    // The dialog is put at its resting height before the delay, so it waits off screen and then
    // moves only sideways. OutBack carries it slightly past the rest position before it settles.
    GetObject().SetLocalPosition({-OffScreenDistance(), rest.y});
    Tween(GetObject())
        .MoveLocalTo(rest, time)
        .Ease(engine::Ease::OutBack)
        .Delay(delay)
        .OwnedBy(*this)
        .OnStart([this] { PlayIfNamed(m_showMovementSound); })
        .OnComplete([this] { FinishShowMovement(); });
}

void Dialog::SlideOut(float time, float delay, float x) {
    Tween(GetObject())
        .MoveLocalTo({x, GetObject().LocalPosition().y}, time)
        .Ease(engine::Ease::InBack)
        .Delay(delay)
        .OwnedBy(*this)
        .OnStart([this] { PlayIfNamed(m_hideMovementSound); });
}

// There is no tween here whose completion could be used, so a timer marks the end of the showing.
void Dialog::AppearInPlace(float time, float delay) {
    GetObject().SetLocalPosition(Vec2(0));
    After(delay + time, [this] { FinishShowMovement(); });
}

void Dialog::DropIn(float delay) {
    // Two screen heights up, the dialog is out of sight until the delay is over; then it is placed
    // at y 40 and the animator takes over.
    GetObject().SetLocalPosition({0, 2 * engine::ScreenSize().y});
    After(delay, [this] {
        GetObject().SetLocalPosition({0, kStoreRestY});
        Trigger("show_minimized");
    });
    After(delay + kAppearTime, [this] { FinishShowMovement(); });
}

void Dialog::FinishShowMovement() {
    // Cleared before the hook, so an override already sees the showing as finished.
    m_onShow = false;
    ShowMovementFinished();
}

void Dialog::Trigger(std::string_view trigger) {
    auto* animator = GetObject().Get<engine::Animator>();
    if (myassert(animator)) animator->SetTrigger(trigger);
}
