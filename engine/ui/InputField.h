#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

/// One line of text that the player types, shown literally on a label with a caret.
///
/// Fields: label, placeholder (an object shown while the text is empty), maxLength.
class InputField : public Component {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& Text() const;
    /// Tells the listeners if that changes the text.
    void SetText(std::string_view text);
    Signal<const std::string&>& OnChange();
    /// Selects the field and opens it for typing.
    void Activate();
};

}  // namespace engine
