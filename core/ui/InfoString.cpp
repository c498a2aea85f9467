/*
 * Puts a hint's words into its label and lays the object out again to match.
 */
#include "core/ui/InfoString.h"

#include "core/util/Assert.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"

ENGINE_COMPONENT(InfoString);

void InfoString::Describe(engine::Fields<InfoString>& fields) {
    fields.Add("textLabel", &InfoString::m_textLabel);
}

void InfoString::SetText(std::string_view text) {
    if (!myassert(m_textLabel, "a hint has no label")) return;
    m_textLabel->SetText(text);
    // Has to follow SetText, or the plate would be fitted to the old words.
    engine::RebuildLayout(GetObject());
}
