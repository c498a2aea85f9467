/*
 * Compares the handle's size with the wanted one in every LateUpdate and writes it back when they
 * differ.
 */
#include "core/ui/FixScrollbar.h"

#include "core/util/Assert.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Scrollbar.h"

ENGINE_COMPONENT(FixScrollbar);

void FixScrollbar::Describe(engine::Fields<FixScrollbar>& fields) {
    fields.Add("needSize", &FixScrollbar::_needSize);
}

void FixScrollbar::OnCreate() {
    _scrollbar = GetObject().Get<engine::Scrollbar>();
    myassert(_scrollbar, "no scrollbar to fix");
}

void FixScrollbar::LateUpdate() {
    // The size is set only on a difference, and without a scrollbar nothing happens.
    if (_scrollbar && _scrollbar->HandleSize() != _needSize) _scrollbar->SetHandleSize(_needSize);
}
