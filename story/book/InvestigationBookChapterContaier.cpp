/*
 * Creates a page under its own object on demand and destroys it again, with `m_chapterVisual`
 * telling both methods whether there is one.
 */
#include "story/book/InvestigationBookChapterContaier.h"

#include "core/util/Assert.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "story/book/InvestigationBookChapterVisual.h"

ENGINE_COMPONENT(InvestigationBookChapterContaier);

void InvestigationBookChapterContaier::LoadChapter(int chapterId) {
    if (m_chapterVisual) return;
    engine::Object& page = engine::Instantiate("prefabs/dialogs/investigation_book_chapter", &GetObject());
    m_chapterVisual = page.Get<InvestigationBookChapterVisual>();
    if (myassert(m_chapterVisual)) m_chapterVisual->Init(chapterId);
}

void InvestigationBookChapterContaier::UnloadChapter() {
    if (!m_chapterVisual) return;
    m_chapterVisual->GetObject().DestroyNow();
    // This follows the destruction, since a living page would still be using its pictures.
    engine::Resources().UnloadUnused();
}
