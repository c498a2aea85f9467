#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/dialog/Dialog.h"
#include "dialogs/tutorial/TutorialDialogPhrase.h"

namespace engine {
class Label;
}

class GameBoard;
class LevelStartDialog;
class TutorialHand;

/// A tutorial: phrases in a bubble, one after the other. A phrase may darken the screen, lift objects above the dark,
/// point at something with a hand, and allow exactly one kind of tap, which the tutorial performs or hands on. Opened
/// for a marker that names a script, or with none as a message box for one text.
///
/// The bubble and the hand never take a tap: the tutorial reads the pointer itself.
///
/// Fields: rootObj, infoBackObj, infoTextObj, tapToContinueTextObj, tapToContinueBackObj, needFadeMusic.
class TutorialDialog : public Dialog {
public:
    static void Describe(engine::Fields<TutorialDialog>& fields);
    TutorialDialog() : Dialog(DialogTypes::TUTORIAL_DIALOG) {}

    // The engine (TutorialDialog.cpp)

    /// `textId` only counts for a message box, whose marker is empty.
    void Init(std::string_view specialMarker, int textId);
    void Update() override;
    void HandleButtonPress(engine::Object& /*gameObj*/) override {}
    void Show(float delay, std::string_view specialMarker) override;
    void Close(float delay) override;
    /// Taken away without closing: the hand and anything lifted go too, or back.
    void BeforeDestroyFunc() override;

    // What the rest of the game tells it (TutorialDialog.cpp, TutorialTaps.cpp)

    /// Passes an event on to the open tutorial, if there is one.
    static void TellOpen(void (TutorialDialog::*hook)());
    void WasCreatedOtherDialog() override;
    /// A joker has landed on the deck's open card.
    void JokerWasAdded();
    void WasClickOnRightCard();
    void LevelStartDialogWasClickOnBoosterButton();
    void LevelStartDialogWasClickOnPlayButton();

    /// What the shown phrase asks the player to tap; none while any tap, or free play on the table, moves it on.
    engine::Object* WayOn() const;
    /// A phrase is shown that any tap moves on, once it has been read.
    bool IsWaitingForAnyTap() const;

    /// Empty for a message box.
    std::string m_specialMarker;
    /// Equals the phrase count once the script has run out.
    int m_activePhraseId = 0;

private:
    // The engine

    /// Returns true when the script has run out.
    bool EnableNextPhrase(bool incrementPhraseId, bool byClick);
    void SetBubbleSizeByText(bool smooth);
    void ApplyBubbleHeight(float height);
    void SetDark(bool dark);
    TutorialDialogPhrase* ShownPhrase();
    const TutorialDialogPhrase* ShownPhrase() const;
    void AddObjectToPhraseObjects(engine::Object* obj);
    void MoveUpPhraseObjects();
    void ReturnBackPhraseObjects(std::vector<PharseObjects> objects, float delay);
    /// Puts the shown phrase's objects back at once and forgets them.
    void ReturnShownPhraseObjects();
    void CreateTutorialHand(engine::Object* target, float angle, engine::Vec2 shift);
    void HideAndDestroyTutorialHands();
    void CheckClick();
    /// Gives the press to the card table, once the lifted objects are back.
    void ForwardClickToCard(engine::Vec2 point);
    /// Ends the script from wherever it is: the lifted objects go back, the dark and the hand go.
    void Finish();

    // Where the bubble stands (TutorialPlacement.cpp)

    engine::Vec2 RestPosition(std::string_view specialMarker) const override;
    /// What the shown phrase lifts or points at, in the dialog layer's space.
    std::vector<engine::Rect> ShownRects() const;
    /// The table's open cards and controls.
    std::vector<engine::Rect> WorthSeeingRects() const;
    /// With the portrait and the name above it.
    engine::Rect BubbleRectAt(engine::Vec2 place) const;
    engine::Vec2 ChoosePlace() const;
    /// Moves the bubble when it stands in front of what the phrase shows.
    void KeepClearOfShownObjects();

    // The scripts (TutorialScripts.cpp)

    /// Nothing for a marker that names no script.
    void BuildPhrases();
    void WasEnabledNextPhrase();
    void SetUpBoosterPhrase();
    void SetUpMapPhrase();
    void SetUpTablePhrase(GameBoard& table);
    void SetUpFirstLevelPhrase(GameBoard& table);
    /// Its tap is free in the lesson, and the hand says so.
    void PointAtFreeBooster(engine::Object* button);
    void AddPhrase(int textId, bool skipByClick);
    void LiftLockersWithCards(const std::vector<class CardLocker*>& lockers);
    void LiftLockerWithCard(CardLocker* locker);
    /// Shows "free" on the cost badge of a booster that the tutorial pays for.
    static void ShowFreeBadge(engine::Object* button);
    static GameBoard* Table();
    static LevelStartDialog* LevelStart();
    /// Puts the hand on the level-start dialog's Play button after the dialog has come in.
    void PointAtLevelStartPlay(float delay);

    // The taps that the scripts allow (TutorialTaps.cpp)

    /// A press on a phrase that is not skippable.
    void MakeAllowedClick(engine::Vec2 point);
    void BlinkCheck();
    /// What a script watches for from frame to frame.
    void UpdateScript();
    /// The one thing that the shown phrase lets the player tap has gone, so the script could never go on.
    bool IsWayOnGone() const;

    engine::Ref<engine::Object> m_rootObj;
    engine::Ref<engine::Object> m_infoBackObj;
    engine::Ref<engine::Label> m_infoTextObj;
    engine::Ref<engine::Label> m_tapToContinueTextObj;
    engine::Ref<engine::Object> m_tapToContinueBackObj;

    std::vector<TutorialDialogPhrase> m_pharses;
    float m_activePhraseShowTime = 0;
    float m_activePhraseShowTimeLockInputLimit = 0.6f;
    float m_timeFromPhraseBlink = 0;
    engine::Ref<TutorialHand> m_tutorialHand;
    engine::Ref<engine::Object> m_tutorialCard1;
    engine::Ref<engine::Object> m_tutorialCard2;
    engine::Ref<engine::Object> m_wayOn;
    bool m_needFadeMusic = true;
    engine::Tween m_bubbleResize;
    /// A phrase whose way on is a target lets the script close when that target goes.
    bool m_needsTarget = false;
    float m_timeWithoutMove = 0;
    engine::Vec2 m_place{0};
    float m_showDelay = 0;
};
