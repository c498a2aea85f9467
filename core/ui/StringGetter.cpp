#include "core/ui/StringGetter.h"

#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"

ENGINE_COMPONENT(StringGetter);

void StringGetter::Describe(engine::Fields<StringGetter>& fields) {
    fields.Add("textId", &StringGetter::_textId)
        .Add("textField", &StringGetter::_textField)
        .Add("toUpper", &StringGetter::_toUpper);
}

void StringGetter::OnCreate() {
    if (!_textField) _textField = GetObject().Get<engine::Label>();
}

void StringGetter::LoadText() {
    if (!myassert(static_cast<bool>(_textField))) return;
    // A label that wraps knows shaped text and breaks it from its right end, so it needs no lines made for it.
    const std::string text = App().GetGameText(_textId);
    _textField->SetText(_toUpper ? engine::ToUpper(text) : text);
}
