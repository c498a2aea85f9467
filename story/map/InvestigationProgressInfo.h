#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}

class InvestigationBookSettings;

/// The HUD's panel with the investigation's number, the chapter's name and the way to its gift.
///
/// Fields: investigationIdText, chapterNameText, progressObj.
class InvestigationProgressInfo : public engine::Component {
public:
    static void Describe(engine::Fields<InvestigationProgressInfo>& fields);

    /// Without a book there is nothing to show but that more is to come.
    void UpdateTextAndProgress(const InvestigationBookSettings* investigationBook, bool smooth, bool comingSoonScene);
    /// From 0 to 1.
    void SetProgressBarProgress(float progressNow, bool smooth);

private:
    engine::Ref<engine::Label> m_investigationIdText;
    engine::Ref<engine::Label> m_chapterNameText;
    engine::Ref<engine::Object> m_progressObj;
    engine::Tween m_porgressSizeTween;
};
