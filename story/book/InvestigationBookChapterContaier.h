#pragma once

#include "engine/scene/Component.h"

class InvestigationBookChapterVisual;

/// The place of one page in the book's row. It holds the page only while that is near the screen.
class InvestigationBookChapterContaier : public engine::Component {
public:
    static void Describe(engine::Fields<InvestigationBookChapterContaier>& /*fields*/) {}

    /// Takes the investigation's number. A page that is there already stays as it is.
    void LoadChapter(int chapterId);
    void UnloadChapter();

    engine::Ref<InvestigationBookChapterVisual> m_chapterVisual;
};
