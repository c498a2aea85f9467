/*
 * Takes a locker off the table on two timers: one marks it for removal from the board's list, the
 * other destroys its object. StartLockerDeleteEffect starts both and the clip of the kind, and
 * StartRemovalOfKind adds a fade or the kind's own action.
 */
#include "core/util/Particles.h"
#include "core/util/SceneUtil.h"
#include "engine/render/Canvas.h"
#include "table/GameBoard.h"
#include "table/lockers/CardLocker.h"
#include "table/lockers/RopeBridge.h"

namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kRopeFadeTime = 0.5f;
constexpr float kRopeFadeDelay = 0.4f;

}  // namespace

void CardLocker::StartLockerDeleteEffect(float addDelay) {
    if (!myassert(!m_deleteEffectWasStarted, "the locker is leaving already")) return;
    m_deleteEffectWasStarted = true;
    if (!myassert(!Is(LockerKind::Unknown), "an unknown kind of locker")) return;

    if (!m_traits->removalTrigger.empty()) SetTrigger(m_traits->removalTrigger);
    DropFromBoard(m_traits->dropAfter);
    // The extra delay prolongs the life of the object but not the wait for the drop. With addDelay
    // 2, a chain is marked after 1 second and destroyed after 6.
    After(addDelay + m_traits->destroyAfter, [this] { GetObject().Destroy(); });
    StartRemovalOfKind(addDelay);
}

void CardLocker::StartRemovalOfKind(float addDelay) {
    using enum LockerKind;
    // What flies off with its card only fades; the others put on a show, above everything else.
    if (m_traits->leavesWithCard && !Is(Rope)) {
        // A surprize box given an extra delay does not start its fade here.
        if (!Is(SurprizeBox) || addDelay == 0) StartAlphaHideLocker();
        return;
    }
    SetLockerAsUpper();
    switch (m_traits->kind) {
        case Chain:
            // Must follow SetLockerAsUpper, which may change the sorting order read here.
            CommonFunctions::SetObjPsRenderLayerAndOrder(&GetObject(), "CardsLayer", m_canvas->SortingOrder());
            break;
        case Rope:
            // The fade ends after 0.4 + 0.5 = 0.9 seconds, well before the rope is marked at 3.
            if (RopeBridge* rope = GetRope()) rope->MoveRopeAlpha(1, 0, kRopeFadeTime, kRopeFadeDelay);
            break;
        case SafeSuit: OpenSafe(); break;
        case PaintCan: SpillPaintCan(); break;
        case Spyglass: RemoveSpyglassCard(); break;
        case AddCards: StartAddingCards(); break;
        case Stungun: m_gameBoard->MakeStungunAction(*this); break;
        case RocketBooster: m_gameBoard->MakeRocketBoostrLockerAction(*this); break;
        default: break;
    }
}

void CardLocker::StartAlphaHideLocker() {
    if (!myassert(GetObject().Get<engine::CanvasGroup>(), "a locker without a canvas group")) return;
    engine::Tween(GetObject()).FadeTo(0, kFadeTime);
}

void CardLocker::DropFromBoard(float delay) {
    if (delay > 0) {
        After(delay, [this] { m_lockerShouldBeDeletedFromList = true; });
    } else {
        m_lockerShouldBeDeletedFromList = true;
    }
}
