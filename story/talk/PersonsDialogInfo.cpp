/*
 * Turns the text of a conversation's element into phrases, one line at a time, and reports a line
 * it cannot read while keeping the others. It also decides which phrase is a timed pause, which
 * depends on the active investigation and scene of the profile and not on the conversation's data.
 */
#include "story/talk/PersonsDialogInfo.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "engine/data/DataNode.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(PersonsDialogInfo);

namespace {

// The circus opens with its parade, which plays out before anyone speaks.
constexpr int kParadeInvestigation = 3;
constexpr int kParadeScene = 2;
constexpr float kParadeTime = 13;

// Leaves the value alone when the word is no name of the enum, so the defaults of a phrase survive
// missing words.
template <class E>
bool ReadName(std::string_view word, E& value) {
    const std::optional<E> named = engine::ParseEnum<E>(word);
    if (named) value = *named;
    return named.has_value();
}

/// Returns what is wrong with the line, or nothing.
std::string ReadPhrase(std::string_view line, DialogPhrase& phrase) {
    if (const std::string_view id = engine::WordAt(line, 0); id != "-") {
        // A word that is no number becomes kNoText, which is -1, and so fails the same test as a
        // negative id.
        phrase.m_textId = engine::ValueParser<int>::Parse(id).value_or(DialogPhrase::kNoText);
        if (phrase.m_textId < 0) return fmt::format("a phrase starts with a text id or \"-\", not \"{}\"", id);
    }
    const std::string_view person = engine::WordAt(line, 1);
    if (!ReadName(person, phrase.m_person) || phrase.m_person == Persons::NONE) {
        return fmt::format("unknown person \"{}\"", person);
    }
    int next = 2;
    // Each optional word is consumed only if it fits, in this order. In "1102 mira_solden think
    // hat", word 2 is the emotion and word 3 the hat; word 4 is empty, so the position stays
    // DEFAULT.
    if (ReadName(engine::WordAt(line, next), phrase.m_emotion)) ++next;
    if (ReadName(engine::WordAt(line, next), phrase.m_special)) ++next;
    if (ReadName(engine::WordAt(line, next), phrase.m_position)) ++next;
    const std::string_view rest = engine::WordAt(line, next);
    return rest.empty() ? "" : fmt::format("unexpected \"{}\": expected [emotion] [hat] [left|right|center]", rest);
}

}  // namespace

// In the parade scene, index 0 gives 13 seconds in whichever conversation is asked about; other
// indices, -1 included, give 0.
float DialogPhrase::GetPhraseDummyWaitTime(int phraseIdx) {
    const bool isParade =
        Profile().GetActiveInvestigationId() == kParadeInvestigation && Profile().GetActiveSceneId() == kParadeScene;
    return isParade && phraseIdx == 0 ? kParadeTime : 0;
}

void PersonsDialogInfo::Describe(engine::Fields<PersonsDialogInfo>& fields) {
    fields.AddContent("", &PersonsDialogInfo::m_phrases, &ReadPhrases);
}

std::vector<DialogPhrase> PersonsDialogInfo::ReadPhrases(const engine::DataNode& element) {
    std::vector<DialogPhrase> phrases;
    engine::DataNode place;
    place.file = element.file;
    place.line = element.line;
    for (std::string_view rest = element.text; !rest.empty(); ++place.line) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The line break goes too, but the last line may have none: for a final "ab", min(3, 2)
        // removes 2. Blank lines are skipped below yet still counted, which keeps the reported
        // line right.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (engine::WordAt(line, 0).empty()) continue;

        DialogPhrase phrase;
        if (const std::string mistake = ReadPhrase(line, phrase); mistake.empty()) {
            phrases.push_back(phrase);
        } else {
            place.Report(mistake);
        }
    }
    return phrases;
}
