#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Fills a label with the text of an id, when it starts and whenever the language changes.
///
/// Fields: textId, textField (absent: the label of this object), toUpper.
class StringGetter : public engine::Component {
public:
    static void Describe(engine::Fields<StringGetter>& fields);

    int Id() const { return _textId; }
    void LoadText();

    void OnCreate() override;
    void Start() override { LoadText(); }

private:
    int _textId = 0;
    engine::Ref<engine::Label> _textField;
    bool _toUpper = false;
};
