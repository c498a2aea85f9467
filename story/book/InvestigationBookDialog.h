#pragma once

#include <vector>

#include "core/dialog/Dialog.h"

class InvestigationBookChapterContaier;

/// The story as a row of case files to swipe through: one for each investigation, and one for what is still to come.
///
/// Fields: closeButton, chaptersStepX.
class InvestigationBookDialog : public Dialog {
public:
    static void Describe(engine::Fields<InvestigationBookDialog>& fields);
    InvestigationBookDialog();

    void Init();
    void Update() override;
    void HandleButtonPress(engine::Object& pressed) override;
    void Close(float delay) override { CloseAfterPause(delay); }

private:
    // The row of pages

    engine::Object& Page(int index) const;
    int PagesCount() const { return static_cast<int>(m_investigations.size()); }
    int CentralPage() const;
    void ShiftRowTo(float shift);
    void LoadUnloadChapters();
    void SetScaleByDistanceFromCenter();
    /// Grows the close button and the pages in sight from nothing, or shrinks them away.
    void ScaleVisibleParts(bool appear);

    // Swiping

    void UpdateScroll();
    void BeginSwipe(engine::Vec2 pointer);
    void FollowSwipe(engine::Vec2 pointer);
    void WasMouseUpAfterDragMapBackIcons();

    engine::Ref<engine::Object> m_closeButton;
    std::vector<engine::Ref<InvestigationBookChapterContaier>> m_investigations;
    float m_chaptersStepX = 1370;
    /// Where the first page stands.
    float m_selectMapBackButtonsShift = 0;
    /// The shift at which pages were last loaded.
    float m_selectMapBackButtonsShiftPrevFrame = 0;

    bool m_wasStartedSwipe = false;
    float m_timeFromLastSwipe = 0;
    float m_lastSwipeMoveSpeed = 0;
    engine::Vec2 m_prevMouseMovePos{0};
    engine::Vec2 m_lastSwipeDelta{0};
    engine::Tween m_moveChaptersTweenDesc;
};
