// The machinery that every tutorial script runs on: phrases, the bubble, lifting objects over the dark, hands and taps.

#include "dialogs/tutorial/TutorialDialog.h"

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/audio/MusicManager.h"
#include "core/text/RichText.h"
#include "core/util/Assert.h"
#include "dialogs/tutorial/TutorialHand.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "online/analytics/AnalyticsRealization.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/lockers/CardLocker.h"

ENGINE_COMPONENT(TutorialDialog);

using engine::Object;
using engine::Vec2;

namespace {

constexpr int kPlaceholderText = 19;
constexpr int kTapToContinueText = 4;

/// A tap is not taken for the next phrase before the reader has had a moment with this one.
constexpr float kLeastReadTime = 1;
// After the last phrase the dark goes at once, while the lifted objects wait this long before they
// drop back to their old parents.
constexpr float kReturnAfterLastPhraseDelay = 0.6f;
constexpr float kBlinkInterval = 1.5f;
constexpr float kForwardDelay = 0.2f;
constexpr float kBaseCloseDelay = 0.2f;

constexpr float kTapPanelShownY = -168;
constexpr float kTapPanelTuckedY = -135;
constexpr float kTapPanelMoveTime = 0.3f;

constexpr float kPopScale = 0.8f;
constexpr float kPopTime = 0.1f;
constexpr float kBubbleResizeTime = 0.2f;
/// What the bubble's picture needs to keep its corners.
constexpr float kLeastBubbleHeight = 160;
constexpr float kBubbleTextMargin = 76;
/// The bubble's lower edge stays put, so that it grows upward.
constexpr float kBubbleFoot = 120;

constexpr float kMusicFadeDownTime = 4;
constexpr float kMusicFadeDownVolume = 0.2f;
constexpr float kMusicFadeUpTime = 5;

bool ReportsSteps(std::string_view marker) {
    return marker == "map_first_ap" || marker == "first_level" || marker == "map_first_ap_stars_mode";
}

}  // namespace

void TutorialDialog::Describe(engine::Fields<TutorialDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("rootObj", &TutorialDialog::m_rootObj)
        .Add("infoBackObj", &TutorialDialog::m_infoBackObj)
        .Add("infoTextObj", &TutorialDialog::m_infoTextObj)
        .Add("tapToContinueTextObj", &TutorialDialog::m_tapToContinueTextObj)
        .Add("tapToContinueBackObj", &TutorialDialog::m_tapToContinueBackObj)
        .Add("needFadeMusic", &TutorialDialog::m_needFadeMusic);
}

// Runs after Show, whose stored delay it uses; a later Show would park the dialog off the screen
// again. The first phrase is set up before the bubble's place is chosen, because the choice
// depends on what that phrase lifts or points at.
void TutorialDialog::Init(std::string_view specialMarker, int textId) {
    m_specialMarker = specialMarker;
    engine::Log("Tutorial \"{}\" opens", specialMarker.empty() ? std::to_string(textId) : m_specialMarker);
    m_infoTextObj->SetText(App().GetGameText(kPlaceholderText));
    m_tapToContinueTextObj->SetText(App().GetGameText(kTapToContinueText));

    // A message box is a script of one phrase. Its m_skipByClick keeps the default of true, so a
    // tap that comes after the reading time closes it.
    if (m_specialMarker.empty()) {
        TutorialDialogPhrase& phrase = m_pharses.emplace_back();
        phrase.m_text = App().GetMultilineText(textId, *m_infoTextObj);
        SetDark(true);
    } else {
        BuildPhrases();
    }
    // A script with nothing to say, or whose first step cannot be taken, would hold the screen for ever.
    if (EnableNextPhrase(false, false) || IsWayOnGone()) {
        // Not seen at all: it has not come in, and must not cross the screen on its way out.
        m_rootObj->SetActive(false);
        Finish();
        return;
    }
    // RestPosition returns m_place, so it gets the script's own place first and
    // KeepClearOfShownObjects may then replace it. As m_onShow is still true, that call changes
    // only the stored place and starts no movement.
    m_place = Dialog::RestPosition(m_specialMarker);
    KeepClearOfShownObjects();
    Dialog::Show(m_showDelay, m_specialMarker);
    if (m_needFadeMusic && MusicManager::Instance()) {
        MusicManager::Instance()->FadeDownMusicVolume(kMusicFadeDownTime, kMusicFadeDownVolume);
    }
}

void TutorialDialog::Show(float delay, std::string_view /*specialMarker*/) {
    // It comes in once its first phrase knows what it shows, so as to stand clear of that.
    m_showDelay = delay;
    m_onShow = true;
    // Parked two screen widths to the left: on a screen 1920 wide, x is -3840.
    GetObject().SetLocalPosition({-2 * engine::ScreenSize().x, 0});
}

void TutorialDialog::Close(float delay) {
    // Finish, a tap or outside code can each ask for the close. Only the first request counts, or
    // the music would fade up twice and Dialog::Close would be scheduled twice.
    if (m_onClose) return;
    if (m_needFadeMusic && MusicManager::Instance()) MusicManager::Instance()->FadeUpMusicVolume(kMusicFadeUpTime);
    m_onClose = true;
    SetDark(false);
    // The base close starts 0.2 s after this call and is handed the caller's own delay. Update
    // already stands still in the meantime, since m_onClose is set.
    After(kBaseCloseDelay, [this, delay] { Dialog::Close(delay); });
    HideAndDestroyTutorialHands();
    // A booster that the lesson showed as free costs again.
    if (GameBoard* table = App().m_gameBoard; table && table->m_activeBoard) table->UpdateHudTexts(false);
}

void TutorialDialog::BeforeDestroyFunc() {
    ReturnShownPhraseObjects();
    // The hand is a child of the dialog's parent, not of the dialog, so it has to be destroyed
    // separately. A hand that is already fading out is no longer held here and removes itself.
    if (m_tutorialHand) m_tutorialHand->GetObject().Destroy();
}

void TutorialDialog::Finish() {
    // The objects go back before the index moves: once m_activePhraseId equals the phrase count,
    // ShownPhrase returns null and they could not be found.
    ReturnShownPhraseObjects();
    m_activePhraseId = static_cast<int>(m_pharses.size());
    Close(0);
}

void TutorialDialog::Update() {
    if (m_onClose) return;
    const float delta = engine::Time().Delta();
    m_timeFromPhraseBlink += delta;
    m_activePhraseShowTime += delta;
    Dialog::Update();

    if (IsWayOnGone()) return Finish();
    UpdateScript();
    // Two limits apply to a tap. At the initial lock of 0.6 s, a tap at 0.8 s gets through here
    // and can reach MakeAllowedClick, but EnableNextPhrase still refuses to skip a phrase before 1
    // s.
    if (m_activePhraseShowTime > m_activePhraseShowTimeLockInputLimit) CheckClick();
    if (!m_onClose && m_timeFromPhraseBlink > kBlinkInterval) {
        m_timeFromPhraseBlink = 0;
        BlinkCheck();
    }
}

// Without the increment it sets up the current phrase, as Init needs; with it, the current phrase
// is ended first. With two phrases, Init shows index 0, the first accepted tap shows index 1, and
// the second makes the index 2 and returns true, on which the caller closes the dialog. False can
// also mean that a tap came too early and nothing changed.
bool TutorialDialog::EnableNextPhrase(bool incrementPhraseId, bool byClick) {
    const int count = static_cast<int>(m_pharses.size());
    if (incrementPhraseId) {
        if (byClick && m_activePhraseShowTime < kLeastReadTime) return false;
        if (m_activePhraseId >= count) return true;

        TutorialDialogPhrase& current = m_pharses[m_activePhraseId];
        const bool hasNext = m_activePhraseId + 1 < count;
        if (hasNext && current.m_movePhraseObjectsToTheNextPhrase) {
            // The records move along with their original parents and sibling indexes, so the
            // objects still find their way home after several phrases.
            m_pharses[m_activePhraseId + 1].m_phraseObjects = std::move(current.m_phraseObjects);
        } else if (current.m_phraseObjects) {
            ReturnBackPhraseObjects(std::move(*current.m_phraseObjects), hasNext ? 0 : kReturnAfterLastPhraseDelay);
        }
        // A moved-from optional still holds a value, so without the reset this phrase would go on
        // counting as one with objects.
        current.m_phraseObjects.reset();
        if (!hasNext) SetDark(false);

        m_timeFromPhraseBlink = m_activePhraseShowTime = 0;
        ++m_activePhraseId;
        if (ReportsSteps(m_specialMarker)) AnalyticsRealization::NextTutorialStep();
    }
    // Also true for an empty script: with no phrases, 0 >= 0 holds and Init finishes straight
    // away.
    if (m_activePhraseId >= count) return true;

    const TutorialDialogPhrase& phrase = m_pharses[m_activePhraseId];
    const bool first = m_activePhraseId == 0 && !incrementPhraseId;
    const float panelY = phrase.m_skipByClick ? kTapPanelShownY : kTapPanelTuckedY;
    // Tucked behind the bubble, the hint fades too, so that no edge of it shows.
    const float panelAlpha = phrase.m_skipByClick ? 1 : 0;
    // A slide or fade left from the previous phrase would otherwise keep pulling the hint towards
    // its old state.
    engine::CancelTweens(*m_tapToContinueBackObj);
    if (first) {
        m_tapToContinueBackObj->SetLocalY(panelY);
        m_tapToContinueBackObj->GetOrAdd<engine::CanvasGroup>().SetAlpha(panelAlpha);
    } else {
        engine::Tween(*m_tapToContinueBackObj).MoveLocalYTo(panelY, kTapPanelMoveTime);
        engine::Tween(*m_tapToContinueBackObj).FadeTo(panelAlpha, kTapPanelMoveTime);
    }

    Object& label = m_infoTextObj->GetObject();
    engine::CancelTweens(label);
    engine::Tween(label).ScaleTo(kPopScale, kPopTime);
    // The second starts as the first ends: the label dips and comes straight back with the new words.
    engine::Tween(label).ScaleTo(1, kPopTime).Delay(kPopTime).OnStart([this, first, text = phrase.m_text] {
        m_infoTextObj->SetText(CommonFunctions::BuildTextWithColorTags(text, m_infoTextObj->GetColor()));
        SetBubbleSizeByText(!first);
    });
    // The first phrase is sized at once, so that the bubble comes in whole.
    if (first) {
        m_infoTextObj->SetText(CommonFunctions::BuildTextWithColorTags(phrase.m_text, m_infoTextObj->GetColor()));
        SetBubbleSizeByText(false);
    }

    // Read before WasEnabledNextPhrase, because AddObjectToPhraseObjects creates the list and
    // handed-on objects could then not be told from new ones. Those handed on already lie in the
    // dialog's layer and are not lifted again.
    const bool handedOn = m_pharses[m_activePhraseId].m_phraseObjects.has_value();
    // Cleared before the script's hook runs, so that one phrase's need for a target does not carry
    // over to the next.
    m_needsTarget = false;
    WasEnabledNextPhrase();
    if (!handedOn) MoveUpPhraseObjects();
    // For the first phrase Init does this itself, once m_place has been set.
    if (!first) KeepClearOfShownObjects();
    return false;
}

void TutorialDialog::SetBubbleSizeByText(bool smooth) {
    // A text 100.7 high gives 100 + 76 = 176; one 60 high gives 136 and is raised to 160.
    const float height = std::max(kLeastBubbleHeight, std::trunc(m_infoTextObj->PreferredHeight()) + kBubbleTextMargin);
    // A resize still running would overwrite the new height on its next step. The new one starts
    // from the height reached so far, so the bubble doesn't jump.
    m_bubbleResize.Cancel();
    if (!smooth) return ApplyBubbleHeight(height);
    m_bubbleResize = engine::Tween::For(*this).Value(m_infoBackObj->SizeDelta().y, height, kBubbleResizeTime,
                                                     [this](float value) { ApplyBubbleHeight(value); });
}

void TutorialDialog::ApplyBubbleHeight(float height) {
    m_infoBackObj->SetSizeDelta({m_infoBackObj->SizeDelta().x, height});
    // At height 160 the centre is at -40, at height 200 it is at -20; half the height below either
    // is -120.
    m_infoBackObj->SetLocalY(height / 2 - kBubbleFoot);
}

void TutorialDialog::SetDark(bool dark) {
    m_needDarkColor = dark;
    App().UpdateNeedDialogFadeImage();
}

TutorialDialogPhrase* TutorialDialog::ShownPhrase() {
    return const_cast<TutorialDialogPhrase*>(std::as_const(*this).ShownPhrase());
}

// Null once the script has run out or when it has no phrases. The pointer leads into m_pharses, so
// it must not be kept across a change to that vector.
const TutorialDialogPhrase* TutorialDialog::ShownPhrase() const {
    if (m_activePhraseId < 0 || m_activePhraseId >= static_cast<int>(m_pharses.size())) return nullptr;
    return &m_pharses[m_activePhraseId];
}

// The record notes the object's parent and sibling index at this moment, so an object must be
// added before it is lifted; afterwards the dialog's layer would be taken for its home.
void TutorialDialog::AddObjectToPhraseObjects(Object* obj) {
    TutorialDialogPhrase* phrase = ShownPhrase();
    if (!myassert(phrase, "no phrase is shown") || !obj) return;
    if (!phrase->m_phraseObjects) phrase->m_phraseObjects.emplace();
    phrase->m_phraseObjects->emplace_back(*obj);
}

void TutorialDialog::MoveUpPhraseObjects() {
    TutorialDialogPhrase* phrase = ShownPhrase();
    if (!phrase || !phrase->m_phraseObjects) return;
    Object* layer = GetObject().Parent();
    for (const PharseObjects& record : *phrase->m_phraseObjects) {
        Object* obj = record.m_obj;
        if (!obj) continue;
        obj->SetParent(layer, engine::Keep::World);
        // Each object goes on top of the one before, so the list's order is the drawing order: of
        // A, B and C, C covers the others. The hand is raised last, above them all.
        obj->SetAsLastSibling();
        if (Card* card = obj->Get<Card>()) card->DisableOverrideSorting();
        if (CardLocker* locker = obj->Get<CardLocker>()) locker->DisableOverrideSorting();
    }
    if (m_tutorialHand) m_tutorialHand->GetObject().SetAsLastSibling();
}

void TutorialDialog::ReturnBackPhraseObjects(std::vector<PharseObjects> objects, float delay) {
    if (objects.empty()) return;
    const bool rope = m_specialMarker == "tutor_rope";
    const auto putBack = [objects = std::move(objects), rope] {
        for (const PharseObjects& record : objects) {
            if (record.m_obj && record.m_oldParent) record.m_obj->SetParent(record.m_oldParent, engine::Keep::World);
        }
        // An index counts the siblings present, so every object is back under its parent before
        // any index is set. With b and c lifted from a, b, c, d, the first pass gives a, d, b, c;
        // setting b to 1 and c to 2 restores the order.
        for (const PharseObjects& record : objects) {
            if (record.m_obj && record.m_oldParent) record.m_obj->SetSiblingIndex(record.m_oldSibling);
        }
        for (const PharseObjects& record : objects) {
            Object* obj = record.m_obj;
            if (!obj) continue;
            if (Card* card = obj->Get<Card>()) card->EnableOverrideSorting();
            if (CardLocker* locker = obj->Get<CardLocker>()) locker->EnableOverrideSorting();
        }
        // A rope's cards lie apart, and their order among the table's children decides what covers what.
        if (rope && App().m_gameBoard) App().m_gameBoard->ApplaySiblingToSortingOrder();
    };
    // Not the dialog's own call: the objects must go home even if the dialog is destroyed first.
    if (delay <= 0) return putBack();
    engine::After(App(), delay, putBack);
}

void TutorialDialog::ReturnShownPhraseObjects() {
    TutorialDialogPhrase* phrase = ShownPhrase();
    if (!phrase || !phrase->m_phraseObjects) return;
    ReturnBackPhraseObjects(std::move(*phrase->m_phraseObjects), 0);
    // Forgotten once returned, so that a later Finish or BeforeDestroyFunc does not put the same
    // objects back a second time.
    phrase->m_phraseObjects.reset();
}

void TutorialDialog::CreateTutorialHand(Object* target, float angle, Vec2 shift) {
    HideAndDestroyTutorialHands();
    // Made beside the dialog rather than inside it, so that it can stand above the lifted objects
    // and does not move with the bubble.
    Object& hand = engine::Instantiate("prefabs/interface/tutorial_hand", GetObject().Parent());
    hand.SetLocalScale(1);
    m_tutorialHand = hand.Get<TutorialHand>();
    if (!myassert(m_tutorialHand, "the hand has no TutorialHand")) return;
    m_tutorialHand->SetTarget(target, angle, shift);
    if (target) hand.SetWorldPosition(target->WorldPosition() + shift);
}

void TutorialDialog::HideAndDestroyTutorialHands() {
    // The member is emptied first, so a second call does nothing and a new hand can be made while
    // the old one fades.
    if (TutorialHand* hand = std::exchange(m_tutorialHand, nullptr)) hand->HideAndDestroy();
}

void TutorialDialog::CheckClick() {
    if (!engine::Input().WasPressed() || IsInputIgnored() || !ShownPhrase()) return;
    const Vec2 point = engine::Input().PointerPosition();
    if (ShownPhrase()->m_skipByClick) {
        if (EnableNextPhrase(true, true)) Close(0);
        return;
    }
    MakeAllowedClick(point);
}

void TutorialDialog::ForwardClickToCard(Vec2 point) {
    // A second quick press would land on whatever lies under the card that is leaving.
    m_ignoreInputTimeLeft = std::max(m_ignoreInputTimeLeft, kForwardDelay + kForwardDelay);
    SetDark(false);
    ReturnShownPhraseObjects();
    HideAndDestroyTutorialHands();
    // Scheduled on the app, so the press still arrives if the tutorial closes meanwhile. The table
    // is looked up again because it may have gone within the 0.2 s.
    engine::After(App(), kForwardDelay, [point] {
        if (GameBoard* table = App().m_gameBoard; table && table->m_activeBoard) table->CheckClickOnCard(point, false);
    });
}

void TutorialDialog::WasCreatedOtherDialog() {
    if (m_tutorialHand) m_tutorialHand->GetObject().SetAsLastSibling();
    if (m_specialMarker != "map_first_ap" || m_onClose) return;
    if (!myassert(LevelStart(), "no level-start dialog for the hand")) return;
    HideAndDestroyTutorialHands();
    PointAtLevelStartPlay(1);
}

void TutorialDialog::JokerWasAdded() {
    // A joker that a combo or a booster brings must not skip another script's phrase.
    if (m_onClose || m_specialMarker != "joker_tutor" || m_activePhraseId != 0) return;
    // Not a click, so the least reading time does not hold it back. A second joker finds the index
    // past 0 and is ignored.
    if (EnableNextPhrase(true, false)) Finish();
}

// No open tutorial is a normal case and passes silently; only a dialog of the wrong class trips
// the assert. A hook must take no arguments, as in TellOpen(&TutorialDialog::JokerWasAdded).
void TutorialDialog::TellOpen(void (TutorialDialog::*hook)()) {
    Dialog* dialog = App().GetDialog(DialogTypes::TUTORIAL_DIALOG);
    if (!dialog) return;
    auto* tutorial = dynamic_cast<TutorialDialog*>(dialog);
    if (myassert(tutorial, "the tutorial dialog is not a TutorialDialog")) (tutorial->*hook)();
}
