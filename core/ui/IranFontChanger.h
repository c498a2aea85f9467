#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Label.h"

/// Gives the label of its object a font of its own while the language is Persian.
///
/// Fields: iranianFont (arabic), iranianFontSize (-1 keeps the size), alignRight (for a paragraph that is aligned left
/// in the other languages).
class IranFontChanger : public engine::Component {
public:
    static void Describe(engine::Fields<IranFontChanger>& fields);

    void TryChangeFontIfNeed();

    void Start() override { TryChangeFontIfNeed(); }

private:
    void UsePersianFont(engine::Label& label);
    void RestoreFont(engine::Label& label);

    std::string m_iranianFont = "arabic";
    int m_iranianFontSize = -1;
    bool m_alignRight = false;

    /// Empty while the label has its own font.
    std::string m_initialFont;
    int m_initialFontSize = -1;
    engine::FontStyle m_initialFontStyle = engine::FontStyle::Normal;
};
