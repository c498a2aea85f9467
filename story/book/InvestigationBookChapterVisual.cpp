/*
 * Fills the page of one investigation and switches it from the intro to a strip of chapters.
 * `Init` sets the texts, pictures and info button, and a press of that button leads through
 * `ButtonPress` to `MakeInfoButtonAction`. From then on `Update` tells taps from drags, and a tap
 * goes through `SelectChapterAt` to `SetActiveChapterIconId`. Without `m_bookSettings` the page
 * shows the "coming soon" texts and picture. It then has no chapter icons, and without these the
 * strip does not open.
 */
#include "story/book/InvestigationBookChapterVisual.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/ui/BytesToImage.h"
#include "core/util/Assert.h"
#include "core/util/Buttons.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "story/book/InvestigationBookSettings.h"

ENGINE_COMPONENT(InvestigationBookChapterVisual);

using engine::Ease;
using engine::Object;
using engine::Tween;
using engine::Vec2;

namespace {

constexpr int kComingSoonTitle = 115;
constexpr int kComingSoonDescription = 116;
constexpr int kLineLength = 60;

constexpr float kSwitchTime = 0.35f;
constexpr float kIntroLeaveDelay = 0.2f;
constexpr float kInactiveIconScale = 0.9f;
constexpr float kSelectTime = 0.3f;
constexpr Vec2 kFrameOffset{0, 2};

// A press counts as a tap only if it is shorter than this and the strip has moved no further than
// `kShortestDrag`.
constexpr float kLongestTap = 0.5f;
/// A share of the strip's whole travel.
constexpr float kShortestDrag = 0.02f;

// The number is used twice, padded to two digits: 3 and "intro" give
// "investigation_03/case_03_intro".
std::string CasePicture(int investigationId, std::string_view name) {
    return fmt::format("investigation_{0:02}/case_{0:02}_{1}", investigationId, name);
}

/// A missing picture is reported, and the icon keeps the one that it has.
void ShowPicture(Object& icon, std::string_view name) {
    const std::string path = fmt::format("Images/dialogs/investigation_book/{}", name);
    if (!myassert(engine::Resources().HasSprite(path), "no picture at " + path)) return;
    icon.Get<BytesToImage>()->SetBytes(path);
    icon.Get<engine::Image>()->SetNativeSize();
}

void ShowIconAs(Object& icon, float scale, engine::Color color) {
    // An icon can lose the selection while it is still growing, and the old tween would then work
    // against the new one.
    engine::CancelTweens(icon);
    Tween(icon).ScaleTo(scale, kSelectTime).Ease(Ease::InOutQuart);
    icon.Get<engine::Image>()->SetColor(color);
}

// A smooth exit shrinks the part and switches it off only at the end, so it is still active
// meanwhile. Otherwise it goes at once and the delay is ignored.
void Hide(Object& part, bool smooth, float delay = 0) {
    if (!smooth) return part.SetActive(false);
    engine::CancelTweens(part);
    Tween(part).ScaleTo(0, kSwitchTime).Delay(delay).Ease(Ease::InOutQuart).OnComplete([&part] {
        part.SetActive(false);
    });
}

void Reveal(Object& part, bool smooth) {
    part.SetActive(true);
    if (!smooth) return;
    // The growth starts from nothing, whatever scale the part had before.
    part.SetLocalScale(0);
    Tween(part).ScaleTo(1, kSwitchTime).Ease(Ease::InOutQuart);
}

}  // namespace

void InvestigationBookChapterVisual::Describe(engine::Fields<InvestigationBookChapterVisual>& fields) {
    using Self = InvestigationBookChapterVisual;
    fields.Add("headerText", &Self::m_headerText)
        .Add("descriptionText", &Self::m_descriptionText)
        .Add("chapterHeaderText", &Self::m_chapterHeaderText)
        .Add("chapterDescText", &Self::m_chapterDescText)
        .Add("firstIcon", &Self::m_firstIcon)
        .Add("introIcon", &Self::m_introIcon)
        .Add("scrollRect", &Self::m_scrollRect)
        .Add("infoButton", &Self::m_infoButton)
        .Add("scrollBar", &Self::m_scrollBar)
        .Add("scrollBack", &Self::m_scrollBack)
        .Add("activeChapterIconFrame", &Self::m_activeChapterIconFrame)
        .Add("inactiveChapterIconColor", &Self::m_inactiveChapterIconColor);
}

void InvestigationBookChapterVisual::Init(int investigationId) {
    // A number beyond the count gets no settings, which selects the "coming soon" page.
    if (investigationId <= Globals::gInvestigationsCount) {
        m_bookSettings = CommonFunctions::GetInvestigationBookSettings(investigationId);
    }
    m_headerText->SetText(App().GetGameText(m_bookSettings ? m_bookSettings->m_textId : kComingSoonTitle));
    const int description = m_bookSettings ? m_bookSettings->m_descriptionTextId : kComingSoonDescription;
    m_descriptionText->SetText(App().GetMultilineText(description, kLineLength));
    LoadIntroPicture();
    if (m_bookSettings) LoadChaptersIcons();

    // With investigation 3 active, pages 1 to 3 offer the button if they have chapters; page 4
    // shows its intro without it.
    m_infoButton->SetActive(!m_chapterIcons.empty() && investigationId <= Profile().GetActiveInvestigationId());
    auto* button = m_infoButton->Get<engine::Button>();
    CommonFunctions::DisableButtonOverDownColors(button);
    button->OnClick().Add(*this, [this] { ButtonPress(); });
}

void InvestigationBookChapterVisual::LoadIntroPicture() {
    ShowPicture(*m_introIcon,
                m_bookSettings ? CasePicture(m_bookSettings->m_investigationId, "intro") : "case_coming_soon");
}

void InvestigationBookChapterVisual::LoadChaptersIcons() {
    // All copies are made first, so that none starts out with the first chapter's picture.
    while (m_chapterIcons.size() < m_bookSettings->m_chaptersSettings.size()) {
        // The existing icon serves as the first chapter and the others are its clones under the
        // same parent, so three chapters need two clones.
        m_chapterIcons.emplace_back(m_chapterIcons.empty() ? &*m_firstIcon
                                                           : &m_firstIcon->Clone(m_firstIcon->Parent()));
    }
    for (int index = 0; index < std::ssize(m_chapterIcons); ++index) {
        Object& icon = *m_chapterIcons[index];
        icon.SetName(fmt::format("chapter_{}", index + 1));
        icon.SetLocalScale(kInactiveIconScale);
        icon.Get<engine::Image>()->SetColor(InactiveColor());
        if (IsChapterAvailable(index)) {
            // The loop runs upwards, so the last available chapter remains here. `SelectChapterAt`
            // opens everything up to this index and thus relies on the available chapters having
            // no gaps.
            m_maxAvailableChapterId = index;
            ShowPicture(icon, CasePicture(m_bookSettings->m_investigationId, fmt::format("ch_{:02}", index + 1)));
        } else {
            ShowPicture(icon, "case_empty_frame");
        }
    }
}

// Earlier investigations are open in full and later ones not at all. In the active one a chapter
// opens with its lowest scene: for scenes 7, 5 and 6 that is scene 5. Each chapter needs at least
// one scene, as an empty range has no minimum.
bool InvestigationBookChapterVisual::IsChapterAvailable(int index) const {
    const int activeInvestigation = Profile().GetActiveInvestigationId();
    const int investigation = m_bookSettings->m_investigationId;
    if (investigation != activeInvestigation) return investigation < activeInvestigation;
    return Profile().GetActiveSceneId() >= std::ranges::min(m_bookSettings->ScenesOfChapter(index));
}

engine::Color InvestigationBookChapterVisual::InactiveColor() const {
    return {m_inactiveChapterIconColor, m_inactiveChapterIconColor, m_inactiveChapterIconColor, 1};
}

// What counts as a control depends on the mode. The info button is also checked for being active,
// because a hidden one must not claim its area.
bool InvestigationBookChapterVisual::HasControlAt(Vec2 point) const {
    if (!m_inShowInfoMode) return m_infoButton->IsActive() && m_infoButton->ContainsWorldPoint(point);
    return m_scrollRect->GetObject().ContainsWorldPoint(point) || m_scrollBar->ContainsWorldPoint(point);
}

void InvestigationBookChapterVisual::ButtonPress() {
    // The button stays active while it shrinks, so a second press can arrive. It is dropped here,
    // before the sound and before the assertion in `MakeInfoButtonAction`.
    if (m_inShowInfoMode) return;
    CommonFunctions::PlayButtonPressAnim(m_infoButton);
    PlaySound("button_click");
    MakeInfoButtonAction(true);
}

void InvestigationBookChapterVisual::MakeInfoButtonAction(bool smooth) {
    if (m_chapterIcons.empty() || !myassert(!m_inShowInfoMode)) return;
    m_inShowInfoMode = true;
    // The intro picture starts 0.2 s late and is gone after 0.55 s, the button and description
    // after 0.35 s.
    Hide(*m_introIcon, smooth, kIntroLeaveDelay);
    Hide(*m_infoButton, smooth);
    Hide(m_descriptionText->GetObject(), smooth);
    Reveal(m_chapterHeaderText->GetObject(), smooth);
    Reveal(m_chapterDescText->GetObject(), smooth);
    Reveal(*m_scrollBack, smooth);

    // The furthest available chapter is opened first, without a sound, since `ButtonPress` has
    // played one. Centring must follow, because it reads the index set here.
    SetActiveChapterIconId(m_maxAvailableChapterId, false);
    SetActiveChapterIconToCenter();
}

// Choosing the current chapter again does nothing, not even a sound. An index outside the list is
// reported and ignored.
void InvestigationBookChapterVisual::SetActiveChapterIconId(int index, bool playSound) {
    if (!myassert(index >= 0 && index < std::ssize(m_chapterIcons)) || index == m_activeChapterIconId) return;
    const InvestigationBookShapterSettings& chapter = m_bookSettings->m_chaptersSettings[index];
    m_chapterHeaderText->SetText(App().GetGameText(chapter.m_textId));
    m_chapterDescText->SetText(App().GetMultilineText(chapter.m_descriptionTextId, kLineLength));
    if (playSound) PlaySound("button_click");

    // A negative index means that no chapter has been chosen yet. The old icon must be dimmed
    // before its index is overwritten.
    if (m_activeChapterIconId >= 0)
        ShowIconAs(*m_chapterIcons[m_activeChapterIconId], kInactiveIconScale, InactiveColor());
    m_activeChapterIconId = index;
    ShowIconAs(*m_chapterIcons[index], 1, {1, 1, 1, 1});
    // As a child of the icon, the frame scrolls and scales along with it.
    m_activeChapterIconFrame->SetParent(m_chapterIcons[index], engine::Keep::Local);
    m_activeChapterIconFrame->SetLocalPosition(kFrameOffset);
    m_activeChapterIconFrame->SetActive(true);
}

/// As near to the centre as the ends of the strip allow. Local values serve, since the page may still be growing.
void InvestigationBookChapterVisual::SetActiveChapterIconToCenter() {
    Object& strip = *m_scrollRect->Content();
    // The size and positions read below must already take the cloned icons into account.
    engine::RebuildLayout(strip);
    const float travel = strip.Size().x - m_scrollRect->GetObject().Size().x;
    const float fromMiddle = m_chapterIcons[m_activeChapterIconId]->LocalPosition().x;
    // The icon's position counts from the middle of the strip. A strip of 1000 in a view of 600
    // has a travel of 400: an icon 100 right of the middle gives 0.75, and one 300 right gives
    // 1.25, cut to 1. A strip that fits has no travel to divide by, so it stays at 0 and loses its
    // scroll bar.
    m_scrollRect->SetNormalizedPosition({travel > 0 ? std::clamp(0.5f + fromMiddle / travel, 0.0f, 1.0f) : 0, 0});
    m_scrollBar->SetActive(travel > 0);
}

void InvestigationBookChapterVisual::Update() {
    if (!m_inShowInfoMode) return;
    const engine::InputState& input = engine::Input();
    const float scrollValue = m_scrollRect->NormalizedPosition().x;
    if (input.WasPressed()) {
        m_inMouseDownMode = true;
        m_inMouseDownModeTime = 0;
        m_scrollStartValue = scrollValue;
        m_wasMouseDrag = false;
    }
    // A release is ignored if its press came before the strip was opened.
    if (!m_inMouseDownMode) return;

    m_inMouseDownModeTime += engine::Time().Delta();
    // Movement is measured on the strip, not the pointer: with a travel of 400, more than 8 units
    // make a drag. The flag stays set until the next press, so dragging the strip back to its
    // start does not make a tap.
    if (std::abs(scrollValue - m_scrollStartValue) > kShortestDrag) m_wasMouseDrag = true;
    if (!input.WasReleased()) return;
    m_inMouseDownMode = false;
    if (!m_wasMouseDrag && m_inMouseDownModeTime < kLongestTap) SelectChapterAt(input.PointerPosition());
}

void InvestigationBookChapterVisual::SelectChapterAt(Vec2 point) {
    // Icons scrolled out of view still have a place in the world, so the point must lie within the
    // visible strip first.
    if (!m_scrollRect->GetObject().ContainsWorldPoint(point)) return;
    // Icons past the last available chapter are not tested, so a tap on an empty frame does
    // nothing.
    for (int index = 0; index <= m_maxAvailableChapterId; ++index) {
        if (m_chapterIcons[index]->ContainsWorldPoint(point)) return SetActiveChapterIconId(index, true);
    }
}
