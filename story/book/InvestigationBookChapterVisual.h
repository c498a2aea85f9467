#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

class InvestigationBookSettings;

/// One page of the book. It shows an investigation's picture and summary or, in the chapter view, a strip of its
/// chapters, of which those that the player has reached can be selected and read.
///
/// Fields: headerText, descriptionText, chapterHeaderText, chapterDescText, firstIcon, introIcon, scrollRect,
/// infoButton, scrollBar, scrollBack, activeChapterIconFrame, inactiveChapterIconColor.
class InvestigationBookChapterVisual : public engine::Component {
public:
    static void Describe(engine::Fields<InvestigationBookChapterVisual>& fields);

    /// The number after the last investigation makes the coming-soon page.
    void Init(int investigationId);
    void Update() override;
    /// Switches to the chapter view, if the page has chapters.
    void MakeInfoButtonAction(bool smooth);
    /// Whether a press there is the page's own, and so does not start a swipe.
    bool HasControlAt(engine::Vec2 point) const;

    bool IsInChapterView() const { return m_inShowInfoMode; }
    /// From 0; -1 outside the chapter view.
    int ActiveChapter() const { return m_activeChapterIconId; }

private:
    void LoadIntroPicture();
    void LoadChaptersIcons();
    bool IsChapterAvailable(int index) const;
    void ButtonPress();
    void SetActiveChapterIconId(int index, bool playSound);
    void SetActiveChapterIconToCenter();
    void SelectChapterAt(engine::Vec2 point);
    engine::Color InactiveColor() const;

    engine::Ref<engine::Label> m_headerText;
    engine::Ref<engine::Label> m_descriptionText;
    engine::Ref<engine::Label> m_chapterHeaderText;
    engine::Ref<engine::Label> m_chapterDescText;
    engine::Ref<engine::Object> m_firstIcon;
    engine::Ref<engine::Object> m_introIcon;
    /// Its object is the strip's visible area.
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::Ref<engine::Object> m_infoButton;
    engine::Ref<engine::Object> m_scrollBar;
    engine::Ref<engine::Object> m_scrollBack;
    engine::Ref<engine::Object> m_activeChapterIconFrame;
    float m_inactiveChapterIconColor = 0.6f;

    /// None on the coming-soon page.
    engine::Ref<const InvestigationBookSettings> m_bookSettings;
    std::vector<engine::Ref<engine::Object>> m_chapterIcons;
    bool m_inShowInfoMode = false;
    int m_maxAvailableChapterId = 0;
    int m_activeChapterIconId = -1;

    // These tell a tap on an icon from a drag of the strip.
    bool m_inMouseDownMode = false;
    float m_inMouseDownModeTime = 0;
    float m_scrollStartValue = 0;
    bool m_wasMouseDrag = false;
};
