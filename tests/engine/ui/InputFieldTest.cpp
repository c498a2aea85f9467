/*
 * Sends text and key events to an input field and reads the result from the field and its label. A
 * tap or Activate starts the typing; from then on each edit works at the caret, updates the label
 * and tells the listeners. The placeholder object shows only while there is nothing to read.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using platform::InputEvent;
using platform::Key;

class InputFieldTest : public EngineTest {
protected:
    void Type(std::string text) { Send({.type = InputEvent::Type::Text, .text = std::move(text)}); }
    void Hit(Key key) { Send({.type = InputEvent::Type::KeyDown, .key = key}); }

    Object& m_object = Build(R"(
        <Object size="400 80">
          <InputField label="text" placeholder="hint" maxLength="5"/>
          <Label name="text"/>
          <Object name="hint"/>
        </Object>)");
    InputField& m_field = *m_object.Get<InputField>();
    Label& m_label = *m_object.Find<Label>("text");
};

TEST_F(InputFieldTest, TakesTypingOnlyWhileSelected) {
    Type("x");
    Tap({0, 0});
    Type("a");
    EXPECT_EQ(m_label.Caret(), 1);
    EXPECT_FALSE(m_object.Find("hint")->IsActive());
    // This lies outside the field, so it ends the selection; the next text is ignored and the
    // caret disappears.
    Tap({0, 300});
    Type("y");
    EXPECT_EQ(m_label.Text(), "a");
    EXPECT_EQ(m_label.Caret(), std::nullopt);
}

TEST_F(InputFieldTest, EditsWholeCharactersUpToTheLimit) {
    m_field.Activate();
    Hit(Key::Backspace);
    // The line break is dropped and does not count towards the limit of five characters.
    Type("Жу\nравль");
    EXPECT_EQ(m_field.Text(), "Журав");
    // Delete does nothing at the end, Backspace leaves "Жура", and Home with Delete leaves "ура".
    // Right then puts the caret behind the first letter.
    for (const Key key : {Key::Delete, Key::Backspace, Key::Home, Key::Delete, Key::Right}) Hit(key);
    Type("é");
    EXPECT_EQ(m_field.Text(), "уéра");
}

TEST_F(InputFieldTest, AListenerMayFilterTheText) {
    m_field.OnChange().Add(m_object, [&](std::string text) {
        std::erase(text, '!');
        // Setting the text from within its own change event must come to an end once the text no
        // longer changes.
        m_field.SetText(text);
    });
    m_field.SetText("ad");
    m_field.Activate();
    Hit(Key::Left);
    // The listener shortens the text under the caret, which must stay behind the "b" for the next
    // letter to land before the "d".
    Type("b!");
    Type("c");
    EXPECT_EQ(m_label.Text(), "abcd");
}

}  // namespace
}  // namespace engine
