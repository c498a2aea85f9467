#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Label;

/// One line of text that the player types, shown literally on a label with a caret.
///
/// Fields: label, placeholder (an object shown while the text is empty), maxLength (the most characters that can be
/// typed; 0 sets no limit).
class InputField : public Control {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& Text() const { return m_text; }
    /// Tells the listeners if that changes the text.
    void SetText(std::string_view text);
    Signal<const std::string&>& OnChange() { return m_onChange; }
    /// Selects the field and opens it for typing.
    void Activate();

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKey(platform::Key key) override;
    void OnText(std::string_view text) override;

private:
    int CaretIndex() const;
    void MoveCaret(int index);
    /// Replaces `count` characters from `first` on, and leaves the caret after the new ones.
    void Replace(int first, int count, std::u32string_view characters);
    void SetTyping(bool isTyping);
    void ShowText();
    void ShowCaret();

    Ref<Label> m_label;
    Ref<Object> m_placeholder;
    int m_maxLength = 0;

    std::string m_text;
    Signal<const std::string&> m_onChange;
    /// Counted from the end, so that the caret stays put when a listener takes out what was just typed.
    int m_charactersAfterCaret = 0;
    bool m_isTyping = false;
    float m_blinkTime = 0;
};

}  // namespace engine
