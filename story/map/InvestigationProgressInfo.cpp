/*
 * Fills the panel's number, chapter name and gift bar from the active investigation in the
 * profile. UpdateTextAndProgress picks the texts and passes a fraction to SetProgressBarProgress,
 * which sets the width directly or through its one tween.
 */
#include "story/map/InvestigationProgressInfo.h"

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "story/book/InvestigationBookSettings.h"

namespace {

constexpr int kComingSoonText = 115;
constexpr float kFullWidth = 452;
constexpr float kFillTime = 0.5f;

}  // namespace

ENGINE_COMPONENT(InvestigationProgressInfo);

void InvestigationProgressInfo::Describe(engine::Fields<InvestigationProgressInfo>& fields) {
    using Self = InvestigationProgressInfo;
    fields.Add("investigationIdText", &Self::m_investigationIdText)
        .Add("chapterNameText", &Self::m_chapterNameText)
        .Add("progressObj", &Self::m_progressObj);
}

void InvestigationProgressInfo::UpdateTextAndProgress(const InvestigationBookSettings* investigationBook, bool smooth,
                                                      bool comingSoonScene) {
    const int investigation = Profile().GetActiveInvestigationId();
    if (comingSoonScene || !investigationBook) {
        // Shows the number of the investigation to come: with 12 active it is 13. The saturating
        // add keeps the largest int from overflowing.
        m_investigationIdText->SetText(std::to_string(SaturatingAdd(investigation, 1)));
        m_chapterNameText->SetText(App().GetGameText(kComingSoonText));
        // Jumps to empty even when a smooth change was asked for.
        SetProgressBarProgress(0, false);
    } else {
        m_investigationIdText->SetText(std::to_string(investigation));
        m_chapterNameText->SetText(investigationBook->GetActiveChapterName());
        SetProgressBarProgress(Profile().GetActiveChapterProgress(*investigationBook), smooth);
    }
}

void InvestigationProgressInfo::SetProgressBarProgress(float progressNow, bool smooth) {
    myassert(progressNow >= 0 && progressNow <= 1);
    // A fraction out of range is reported above and still drawn at the nearer end; 0.25 gives 113.
    const float width = std::clamp(progressNow, 0.0f, 1.0f) * kFullWidth;
    const auto setWidth = [this](float value) { m_progressObj->SetSize({value, m_progressObj->Size().y}); };
    // Stops the earlier fill, which would otherwise keep setting widths against the new one.
    m_porgressSizeTween.Cancel();
    if (!smooth) return setWidth(width);
    m_porgressSizeTween = engine::Tween::For(*this).Value(m_progressObj->Size().x, width, kFillTime, setWidth);
}
