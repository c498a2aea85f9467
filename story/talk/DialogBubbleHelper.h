#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// The speech bubble of a conversation. It grows with its text, and carries the speaker's name above and the hint to
/// tap below. Its root holds the children "bubble", "name_back" and "click_back".
///
/// Fields: bubbleText, nameText, topToContinueText, rootObj, dummyDownObj.
class DialogBubbleHelper : public engine::Component {
public:
    enum class Side { Left, Right };

    static void Describe(engine::Fields<DialogBubbleHelper>& fields);
    /// Hidden and empty, at its side of the map. Null when its template is broken.
    static DialogBubbleHelper* Create(Side side, engine::Object* layer);

    /// Takes the size that the whole text needs, and is left empty for typing.
    void Prepare(std::string_view name, std::string_view text, bool smooth);
    void Show(float delay);
    void Hide(float delay = 0);

    engine::Ref<engine::Label> m_bubbleText;
    /// The text's colour in the template.
    engine::Color m_textColor = engine::Color::Gray(1);

private:
    bool FindParts();
    void Clear();
    void ScaleRoot(float scale, float delay);
    void SetBubbleNameAndClickSizesByTexts();
    void SetBubbleSizeByText(bool smooth);
    void ApplayBubbleHeight(float height);
    void KeepAboveLowerLimit();

    engine::Ref<engine::Label> m_nameText;
    engine::Ref<engine::Label> m_topToContinueText;
    engine::Ref<engine::Object> m_rootObj;
    /// Marks the lower edge.
    engine::Ref<engine::Object> m_dummyDownObj;
    engine::Ref<engine::Object> m_body;
    engine::Ref<engine::Object> m_namePlate;
    engine::Ref<engine::Object> m_tapPlate;
    /// How far the plates lie beyond the body's top and bottom edges.
    int m_yShiftName = 0;
    int m_yShiftTap = 0;
    engine::Tween m_resizing;
};
