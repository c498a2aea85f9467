/*
 * Edits a line of UTF-8 text by character index and mirrors it on a label. Being selected opens
 * typing and being deselected closes it; keys and typed text then go through Replace, which sets
 * the caret and hands the new string to SetText. SetText refreshes the label before it tells the
 * listeners, so they find the field up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Ui.h"
#include "platform/Platform.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1;

}  // namespace

ENGINE_COMPONENT(InputField);

void InputField::Describe(Fields<InputField>& fields) {
    fields.Add("label", &InputField::m_label)
        .Add("placeholder", &InputField::m_placeholder)
        .Add("maxLength", &InputField::m_maxLength);
}

void InputField::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text = text;
    ShowText();
    m_onChange.Emit(std::string(m_text));  // A copy, since a listener may set another text.
}

void InputField::Activate() {
    // Select does nothing if the field is already selected, hence the separate call that opens
    // typing. Otherwise OnSelect has opened it and that call returns at once.
    Ui().Select(&GetObject());
    SetTyping(true);
}

void InputField::OnCreate() {
    ShowText();
}

void InputField::OnDisable() {
    if (IsSelected()) Ui().Select(nullptr);
    SetTyping(false);
}

void InputField::Update() {
    m_blinkTime = std::fmod(m_blinkTime + Time().UnscaledDelta(), kBlinkPeriod);
    ShowCaret();
}

void InputField::OnSelect() {
    SetTyping(true);
}

void InputField::OnDeselect() {
    SetTyping(false);
}

void InputField::OnKey(platform::Key key) {
    using enum platform::Key;
    const int caret = CaretIndex();
    // In Arabic script later characters lie further left, so the Left key has to raise the index
    // and the Right key lower it.
    const int rightward = HasArabicScript(DecodeUtf8(m_text)) ? -1 : 1;
    switch (key) {
        case Backspace:
            if (caret > 0) Replace(caret - 1, 1, {});
            break;
        case Delete: Replace(caret, 1, {}); break;
        case Left: MoveCaret(caret - rightward); break;
        case Right: MoveCaret(caret + rightward); break;
        case Home: MoveCaret(0); break;
        case End: MoveCaret(CountCharacters(m_text)); break;
        case Enter:
        case Escape: Ui().Select(nullptr); break;
        default: break;
    }
}

void InputField::OnText(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    std::erase_if(typed, IsControl);
    // With a maxLength of 5 and 3 characters present, 2 more get in. Text set from code may
    // already be longer than the limit; the room is then 0, not negative.
    if (m_maxLength > 0) typed = typed.substr(0, std::max(m_maxLength - CountCharacters(m_text), 0));
    Replace(CaretIndex(), 0, typed);
}

int InputField::CaretIndex() const {
    return std::max(CountCharacters(m_text) - m_charactersAfterCaret, 0);
}

void InputField::MoveCaret(int index) {
    const int length = CountCharacters(m_text);
    m_charactersAfterCaret = length - std::clamp(index, 0, length);
    m_blinkTime = 0;
    ShowCaret();
}

void InputField::Replace(int first, int count, std::u32string_view characters) {
    // The caret goes behind the replaced part first, and its distance from the end then survives
    // the change. Putting "xy" for the "b" of "abcd" leaves 2 characters after the caret, which is
    // index 3 in "axycd".
    MoveCaret(first + count);
    SetText(EncodeUtf8(DecodeUtf8(m_text).replace(first, count, characters)));
}

void InputField::SetTyping(bool isTyping) {
    // Selection and disabling can both ask for the same state; the device is told just when it
    // changes.
    if (m_isTyping == isTyping) return;
    m_isTyping = isTyping;
    Device().SetTextInput(isTyping);
    MoveCaret(CountCharacters(m_text));
}

void InputField::ShowText() {
    if (m_placeholder) m_placeholder->SetActive(m_text.empty());
    if (!m_label) return;
    m_label->SetLiteral(true);
    m_label->SetRightToLeft(HasArabicScript(DecodeUtf8(m_text)));
    m_label->SetText(m_text);
    ShowCaret();
}

void InputField::ShowCaret() {
    // Lit for the first half of each period. MoveCaret restarts the period, so the caret shows
    // right after it moves.
    const bool isLit = m_isTyping && m_blinkTime < kBlinkPeriod / 2;
    if (m_label) m_label->SetCaret(isLit ? std::optional(CaretIndex()) : std::nullopt);
}

}  // namespace engine
