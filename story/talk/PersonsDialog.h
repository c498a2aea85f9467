#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/RichText.h"
#include "engine/base/Ref.h"
#include "story/talk/PersonsDialogInfo.h"

class DialogBubbleHelper;
class PersonSettings;

/// One running conversation, owned by the board that started it: the speaker slides up at one side, a bubble types the
/// phrase out, and a tap completes it or moves on.
class PersonsDialog {
public:
    explicit PersonsDialog(const PersonsDialogInfo& dialogInfo);

    void Update();
    /// Returns true when the conversation is over.
    bool WasMouseClick();
    void Skip() { m_skipped = true; }
    bool IsFinished() const { return m_skipped || m_finishedByClick; }
    /// Sends the speaker and the bubble away. They clear up after themselves, so the conversation may be dropped.
    void HideDialog();

    /// The name of the conversation's object; empty once that is gone.
    std::string_view Name() const;
    int ActivePhraseId() const { return m_activePhraseId; }
    static float GetPhraseShowTime(int length);

    // Persons, in a conversation or standing in a scene (PersonsDialogStage.cpp). A null person is ignored.

    static void InitPersonSettingsAfterInstantiate(engine::Object* personObj);
    static void MakeShowPersonAction(engine::Object* personObj, float delay, PersonPositionInDialog position);
    static void MakeHidePersonAction(engine::Object* personObj, float delay, bool smooth);
    static void SetPersonDefaultAnimState(const PersonSettings* personSettings);
    static engine::Vec2 GetPersonPositionBySide(PersonPositionInDialog side);
    /// "HAT_ON" or "HAT_OFF" for those who own a hat, to be set after the emotion; else empty.
    static std::string_view GetSpecialEmotionTrigger(Persons person, SpecialAnimItems special);

    engine::Ref<const PersonsDialogInfo> m_dialogInfo;

private:
    // The stage (PersonsDialogStage.cpp)

    void CreatePersons(engine::Object* layer);
    static void PutOnSide(PersonSettings& person, PersonPositionInDialog side);
    static void FaceInward(PersonSettings& person);
    PersonSettings* FindPerson(Persons person) const;

    // The phrases (PersonsDialog.cpp)

    /// Null past the last one.
    const DialogPhrase* ActivePhrase() const;
    float TypingTime() const;
    void TypeText();
    /// Returns true when the conversation is over.
    bool EnableNextPhrase(bool incrementPhraseId);
    void ShowTitleCard();
    void ShowSpokenPhrase(const DialogPhrase& phrase);
    void LoadText(const PersonSettings* speaker);
    /// Returns how long the stage takes to clear for the newcomer.
    float ChangeSpeaker(PersonSettings* speaker, PersonPositionInDialog position);
    void PlayEmotion(const PersonSettings& speaker, const DialogPhrase& phrase, bool isNewSpeaker) const;
    void ShowInBubble(const PersonSettings* speaker, float delay);
    DialogBubbleHelper* BubbleOf(const PersonSettings* speaker) const;

    /// In order of first appearance.
    std::vector<engine::Ref<engine::Object>> m_personObjects;
    engine::Ref<engine::Object> m_activePerson;
    engine::Ref<DialogBubbleHelper> m_leftPersonBubble;
    engine::Ref<DialogBubbleHelper> m_rightPersonBubble;
    engine::Ref<DialogBubbleHelper> m_activeDialogBubble;

    int m_activePhraseId = 0;
    int m_activePhraseTextId = DialogPhrase::kNoText;
    std::string m_activePhraseText;
    std::vector<ColoredCharacter> m_activePhraseColors;
    float m_activePhraseTime = 0;
    /// The share of the text that was last drawn; -1 before the first drawing.
    float m_activePhraseShownProcents = -1;

    float m_timeFromStart = 0;
    bool m_skipped = false;
    bool m_finishedByClick = false;
};
