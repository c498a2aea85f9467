#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "story/persons/Persons.h"

namespace engine {
struct DataNode;
}

/// One turn of a conversation: a line spoken, a silent look, or a title card (the person `SCENE_PRESENTATION`).
struct DialogPhrase {
    static constexpr int kNoText = -1;

    /// Above 0, the phrase at that index is a pause of that many seconds, which taps cannot shorten.
    static float GetPhraseDummyWaitTime(int phraseIdx);

    bool IsTitleCard() const { return m_person == Persons::SCENE_PRESENTATION; }
    bool operator==(const DialogPhrase&) const = default;

    int m_textId = kNoText;
    Persons m_person = Persons::MIRA_SOLDEN;
    PersonEmotion m_emotion = PersonEmotion::NEUTRAL;
    PersonPositionInDialog m_position = PersonPositionInDialog::DEFAULT;
    SpecialAnimItems m_special = SpecialAnimItems::NONE;
};

/// A conversation as it was written, known by the name of its object. The element's text holds one phrase a line, as
/// `TEXTID|- person [emotion] [hat] [left|right|center]`, with names in any case:
///
///     <PersonsDialogInfo name="scene_01_dialog_01">
///       1102 mira_solden think hat
///       -    oskar_venn rage
///     </PersonsDialogInfo>
class PersonsDialogInfo : public engine::Component {
public:
    static void Describe(engine::Fields<PersonsDialogInfo>& fields);
    /// A line with a mistake is reported and left out.
    static std::vector<DialogPhrase> ReadPhrases(const engine::DataNode& element);

    std::vector<DialogPhrase> m_phrases;
};
