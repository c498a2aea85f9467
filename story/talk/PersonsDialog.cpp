/*
 * Plays one conversation by frame time and taps. Update lets the first phrase in after a delay,
 * then counts the time of the active phrase and types its text. WasMouseClick completes the typing
 * or moves on through EnableNextPhrase, which shows either a title card or a spoken phrase. The
 * index, time and drawn share of the active phrase belong together and are changed together when
 * moving on. Running past the last phrase ends the conversation, and HideDialog clears the stage.
 */
#include "story/talk/PersonsDialog.h"

#include <cmath>
#include <utility>

#include "core/app/GameApp.h"
#include "core/text/Language.h"
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"
#include "story/map/MapBoard.h"
#include "story/persons/PersonCatalog.h"
#include "story/persons/PersonSettings.h"
#include "story/talk/DialogBubbleHelper.h"
#include "story/talk/ScenePresentation.h"

namespace {

constexpr float kStartDelay = 1.5f;
// Counted from the same start as kStartDelay, so the first phrase stands for 2 - 1.5 = 0.5 seconds
// before its own time runs.
constexpr float kTypingStart = 2;
constexpr float kCharactersPerSecond = 25;
/// A smaller step in the share of typed text is not worth laying it out again.
constexpr float kTypingStep = 0.01f;
constexpr float kIgnoreTapsTime = 0.25f;
constexpr float kMoment = 0.01f;
constexpr float kSpeakerChangeTime = 0.4f;
constexpr float kTitleCardDelay = 0.5f;
constexpr float kPauseAfterTitleCard = 0.5f;
constexpr float kLeaveDelay = 0.1f;
constexpr float kRemovalDelay = 4;

// Also asked about the phrase before the first one: index -1 has no wait time, so the answer is
// false.
bool IsWaitPhrase(int phraseIdx) {
    return DialogPhrase::GetPhraseDummyWaitTime(phraseIdx) > 0;
}

}  // namespace

PersonsDialog::PersonsDialog(const PersonsDialogInfo& dialogInfo) : m_dialogInfo(&dialogInfo) {
    const BaseBoard* const board = App().GetActiveBoard();
    engine::Object* const layer = (board ? board : App().m_mapBoard.Get())->m_dialogsLayer;
    CreatePersons(layer);
    m_leftPersonBubble = DialogBubbleHelper::Create(DialogBubbleHelper::Side::Left, layer);
    m_rightPersonBubble = DialogBubbleHelper::Create(DialogBubbleHelper::Side::Right, layer);
}

std::string_view PersonsDialog::Name() const {
    return m_dialogInfo ? std::string_view(m_dialogInfo->GetObject().Name()) : std::string_view();
}

const DialogPhrase* PersonsDialog::ActivePhrase() const {
    if (!m_dialogInfo || m_activePhraseId >= std::ssize(m_dialogInfo->m_phrases)) return nullptr;
    return &m_dialogInfo->m_phrases[m_activePhraseId];
}

float PersonsDialog::GetPhraseShowTime(int length) {
    return static_cast<float>(length) / kCharactersPerSecond;
}

float PersonsDialog::TypingTime() const {
    return GetPhraseShowTime(static_cast<int>(engine::CountCharacters(m_activePhraseText)));
}

void PersonsDialog::Update() {
    if (IsFinished()) return;
    const bool hadStarted = m_timeFromStart >= kStartDelay;
    m_timeFromStart += engine::Time().Delta();
    // The frame that crosses the start delay only brings in the phrase. Its time stays 0 until
    // kTypingStart, so taps are ignored until then.
    if (!hadStarted) {
        // With no phrases at all there is nothing to tap through, so that conversation ends by itself.
        if (m_timeFromStart >= kStartDelay) m_finishedByClick = EnableNextPhrase(false);
        return;
    }
    if (m_timeFromStart <= kTypingStart) return;

    m_activePhraseTime += engine::Time().Delta();
    const DialogPhrase* const phrase = ActivePhrase();
    if (!phrase) return;

    const MapBoard& map = *App().m_mapBoard;
    const float waitTime = DialogPhrase::GetPhraseDummyWaitTime(m_activePhraseId);
    const bool hasWaitedItsTime = waitTime > 0 && m_activePhraseTime > waitTime;
    const bool titleCardIsOver =
        phrase->IsTitleCard() && !map.m_scenePresentation && map.m_timeWithoutScenePresentation > kPauseAfterTitleCard;
    // Moving on by itself takes the same path as a tap, so the guards in WasMouseClick apply here
    // too.
    if (hasWaitedItsTime || titleCardIsOver) {
        WasMouseClick();
    } else if (!phrase->IsTitleCard()) {
        TypeText();
    }
}

void PersonsDialog::TypeText() {
    if (!m_activeDialogBubble || m_activePhraseShownProcents > 1) return;
    // Persian is stored in drawing order, so typing it out would begin at the end of each line.
    const float typingTime = IsPersian() ? 0 : TypingTime();
    const float share = typingTime > 0 ? m_activePhraseTime / typingTime : 1;
    // With 50 characters, typing takes 2 seconds and a redraw is due every 0.02. The reset value
    // of -1 lets the first share of a phrase pass this test at once, and a share fixed at 1 is
    // drawn just once.
    if (std::abs(share - m_activePhraseShownProcents) < kTypingStep) return;

    m_activeDialogBubble->m_bubbleText->SetText(CommonFunctions::BuildStringByDrawTextProcents(
        m_activePhraseText, share, m_activeDialogBubble->m_textColor, m_activePhraseColors));
    m_activePhraseShownProcents = share;
}

bool PersonsDialog::WasMouseClick() {
    if (IsFinished()) return true;
    const DialogPhrase* const phrase = ActivePhrase();
    if (!phrase || m_activePhraseTime < kIgnoreTapsTime) return false;
    if (m_activePhraseTime < DialogPhrase::GetPhraseDummyWaitTime(m_activePhraseId)) return false;

    if (phrase->IsTitleCard()) {
        if (App().m_mapBoard->m_scenePresentation) return false;
    } else if (m_activePhraseTime < TypingTime()) {
        // The first tap only moves the time to the end of typing, and TypeText then draws the
        // rest. With 50 characters, a tap at 0.8 seconds sets the time to 2, and the next tap
        // moves on.
        m_activePhraseTime = TypingTime();
        return false;
    }
    m_finishedByClick = EnableNextPhrase(true);
    return m_finishedByClick;
}

bool PersonsDialog::EnableNextPhrase(bool incrementPhraseId) {
    if (m_skipped) return true;
    if (incrementPhraseId) {
        ++m_activePhraseId;
        m_activePhraseTime = 0;
        m_activePhraseShownProcents = -1;
    }
    const DialogPhrase* const phrase = ActivePhrase();
    if (!phrase) return true;

    // Set before the branch, because ShowTitleCard and LoadText read the id from this member.
    m_activePhraseTextId = phrase->m_textId;
    phrase->IsTitleCard() ? ShowTitleCard() : ShowSpokenPhrase(*phrase);
    return false;
}

void PersonsDialog::ShowTitleCard() {
    // With person and bubble cleared, whoever speaks after the card counts as new, even if they
    // also spoke before it.
    MakeHidePersonAction(std::exchange(m_activePerson, nullptr), kMoment, true);
    if (DialogBubbleHelper* bubble = std::exchange(m_activeDialogBubble, nullptr)) bubble->Hide(kMoment);
    App().m_mapBoard->StartScenePresentation(DialogPhrase::kNoText, m_activePhraseTextId, true, kTitleCardDelay);
}

void PersonsDialog::ShowSpokenPhrase(const DialogPhrase& phrase) {
    PersonSettings* const speaker = FindPerson(phrase.m_person);
    LoadText(speaker);

    // Whoever a pause names has not been brought in for it, and so is still to come.
    const bool isNewSpeaker =
        (speaker ? &speaker->GetObject() : nullptr) != m_activePerson.Get() || IsWaitPhrase(m_activePhraseId - 1);
    // Whether the speaker is new must be settled before this call, which replaces m_activePerson.
    // The bubble is chosen afterwards, since the phrase's position may put the speaker on another
    // side.
    const float delay = isNewSpeaker ? ChangeSpeaker(speaker, phrase.m_position) : kMoment;
    if (speaker) PlayEmotion(*speaker, phrase, isNewSpeaker);
    ShowInBubble(speaker, delay);
}

void PersonsDialog::LoadText(const PersonSettings* speaker) {
    const DialogBubbleHelper* const bubble = BubbleOf(speaker);
    const bool hasText = bubble && m_activePhraseTextId != DialogPhrase::kNoText;
    m_activePhraseText = hasText ? App().GetMultilineText(m_activePhraseTextId, *bubble->m_bubbleText) : "";

    const DialogBubbleHelper* const colorSource = m_leftPersonBubble ? m_leftPersonBubble : m_rightPersonBubble;
    const engine::Color color = myassert(colorSource) ? colorSource->m_textColor : engine::Color::Gray(1);
    m_activePhraseColors = CommonFunctions::BuildTextListWithColors(m_activePhraseText, color);
}

// When someone has to leave, their slide ends at 0.01 + 0.35 = 0.36 seconds and the newcomer
// starts at 0.4 + 0.01 = 0.41. An empty stage needs no such wait.
float PersonsDialog::ChangeSpeaker(PersonSettings* speaker, PersonPositionInDialog position) {
    const float delay = m_activePerson ? kSpeakerChangeTime : kMoment;
    // Hiding comes before showing, because after a pause both can concern the same person, and the
    // later call cancels the tweens of the earlier.
    MakeHidePersonAction(m_activePerson, kMoment, true);
    m_activePerson = speaker ? &speaker->GetObject() : nullptr;
    if (!IsWaitPhrase(m_activePhraseId)) MakeShowPersonAction(m_activePerson, delay + kMoment, position);
    return delay;
}

void PersonsDialog::PlayEmotion(const PersonSettings& speaker, const DialogPhrase& phrase, bool isNewSpeaker) const {
    if (!speaker.m_animator) return;
    // Index 0 is tested first, as it has no phrase before it. A newcomer needs the trigger even
    // for an unchanged emotion, because hiding resets the animator.
    if (isNewSpeaker || m_activePhraseId == 0 ||
        phrase.m_emotion != m_dialogInfo->m_phrases[m_activePhraseId - 1].m_emotion) {
        speaker.m_animator->SetTrigger(engine::EnumName(phrase.m_emotion));
    }
    const std::string_view hat = GetSpecialEmotionTrigger(phrase.m_person, phrase.m_special);
    if (!hat.empty()) speaker.m_animator->SetTrigger(hat);
}

void PersonsDialog::ShowInBubble(const PersonSettings* speaker, float delay) {
    DialogBubbleHelper* const bubble =
        speaker && m_activePhraseTextId != DialogPhrase::kNoText ? BubbleOf(speaker) : nullptr;
    DialogBubbleHelper* const previous = std::exchange(m_activeDialogBubble, bubble);
    if (bubble) {
        const std::string name = CommonFunctions::GetPersonNameByPersonType(*speaker, m_activePhraseId, Name());
        bubble->Prepare(name, WithoutHighlightMarkers(m_activePhraseText), bubble == previous);
    }
    // A bubble that stays in use is only refilled, not hidden and shown again. Two silent phrases
    // in a row also end here.
    if (bubble == previous) return;
    if (previous) previous->Hide();
    if (bubble) bubble->Show(delay);
}

DialogBubbleHelper* PersonsDialog::BubbleOf(const PersonSettings* speaker) const {
    // Without a speaker the left bubble is meant, while a person in the centre gets the right one.
    const bool isLeft = !speaker || speaker->m_sideInDialog == PersonPositionInDialog::LEFT;
    return isLeft ? m_leftPersonBubble : m_rightPersonBubble;
}

void PersonsDialog::HideDialog() {
    MakeHidePersonAction(m_activePerson, kLeaveDelay, true);
    if (m_activeDialogBubble) m_activeDialogBubble->Hide();

    std::vector<engine::Ref<engine::Object>> leftovers = m_personObjects;
    for (const DialogBubbleHelper* bubble : {m_leftPersonBubble.Get(), m_rightPersonBubble.Get()}) {
        if (bubble) leftovers.emplace_back(bubble->GetObject());
    }
    // The call holds its own list of references and uses nothing of this conversation. Its 4
    // seconds outlast the speaker's slide, which ends at 0.1 + 0.35 = 0.45. Objects may be gone by
    // then, hence the null test.
    App().After(kRemovalDelay, [leftovers = std::move(leftovers)] {
        for (engine::Object* object : leftovers) {
            if (object) object->DestroyNow();
        }
        engine::Resources().UnloadUnused();
    });
}
