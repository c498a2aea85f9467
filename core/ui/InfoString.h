#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// A one-line hint whose plate fits itself around the words.
///
/// Fields: textLabel.
class InfoString : public engine::Component {
public:
    static void Describe(engine::Fields<InfoString>& fields);

    void SetText(std::string_view text);

private:
    engine::Ref<engine::Label> m_textLabel;
};
