/*
 * Swaps the font of the object's label for a Persian one and back, according to the current
 * language. The first swap saves the label's font, size and style, and a filled m_initialFont is
 * the sign that there is something to restore. Start does this once; a later change of language
 * takes effect at the next call of TryChangeFontIfNeed.
 */
#include "core/ui/IranFontChanger.h"

#include <utility>

#include "core/text/Language.h"
#include "core/util/Assert.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(IranFontChanger);

void IranFontChanger::Describe(engine::Fields<IranFontChanger>& fields) {
    fields.Add("iranianFont", &IranFontChanger::m_iranianFont)
        .Add("iranianFontSize", &IranFontChanger::m_iranianFontSize)
        .Add("alignRight", &IranFontChanger::m_alignRight)
        // Listed so that the clone of a Persian label also finds its way back.
        .Add("initialFont", &IranFontChanger::m_initialFont)
        .Add("initialFontSize", &IranFontChanger::m_initialFontSize)
        .Add("initialFontStyle", &IranFontChanger::m_initialFontStyle);
}

void IranFontChanger::TryChangeFontIfNeed() {
    auto* const label = GetObject().Get<engine::Label>();
    if (IsPersian()) {
        if (myassert(label && !m_iranianFont.empty())) UsePersianFont(*label);
    } else if (!m_initialFont.empty() && myassert(label)) {
        RestoreFont(*label);
    }
}

void IranFontChanger::UsePersianFont(engine::Label& label) {
    // A repeated call in Persian must not save again, or the Persian font would be taken for the
    // label's own.
    if (m_initialFont.empty()) {
        m_initialFont = label.Font();
        m_initialFontSize = label.FontSize();
        m_initialFontStyle = label.Style();
    }
    label.SetFont(m_iranianFont);
    if (m_iranianFontSize > 0) label.SetFontSize(m_iranianFontSize);
    if (m_alignRight) label.SetAlign(engine::TextAlign::Right);
}

void IranFontChanger::RestoreFont(engine::Label& label) {
    // Emptying the saved font marks the label as restored, so further calls in another language
    // leave it alone.
    label.SetFont(std::exchange(m_initialFont, {}));
    if (m_initialFontSize > 0) {
        label.SetFontSize(std::exchange(m_initialFontSize, -1));
        label.SetStyle(m_initialFontStyle);
    }
    if (m_alignRight) label.SetAlign(engine::TextAlign::Left);
}
