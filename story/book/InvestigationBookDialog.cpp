/*
 * Places the pages in a horizontal row and derives each position from one number, the shift, so
 * that dragging and settling both come down to calls of ShiftRowTo. Init builds the row, centres
 * the active investigation, loads the pages around it and then lets them grow into view. After
 * that, each frame handles the pointer, sizes the pages by their distance from the centre, and
 * reloads when the row has moved. A swipe goes from BeginSwipe through FollowSwipe to a release
 * that starts a tween towards a whole page. While the dialog opens or closes none of this runs.
 */
#include "story/book/InvestigationBookDialog.h"

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "story/book/InvestigationBookChapterContaier.h"
#include "story/book/InvestigationBookChapterVisual.h"

ENGINE_COMPONENT(InvestigationBookDialog);

using engine::Ease;
using engine::Object;
using engine::Tween;
using engine::Vec2;

namespace {

constexpr float kScaleTime = 0.6f;
// The neighbours start this much later than the central page, so their growth ends after 1 second
// and not after 0.6.
constexpr float kNeighbourDelay = 0.4f;
/// A page grows by that share as it comes from that far to the centre.
constexpr float kCentralGrowth = 0.2f;
// With pages 1370 apart, the neighbours of a centred page lie beyond this reach and keep the plain
// scale of 1.
constexpr float kGrowthReach = 550;

/// A finger that rested for longer before it was lifted does not flick.
constexpr float kLongestFlickPause = 0.15f;
// Extra pages are the speed divided by this, rounded down: 1400 units a second adds none, 3200
// adds two.
constexpr float kFlickSpeedPerPage = 1500;
constexpr float kSettleTime = 0.5f;
constexpr float kSettleTimePerPage = 0.15f;

// Growth takes the part's present scale as its goal before setting it to 0, so the part must
// already have its final size when this is called.
void ScalePart(Object& part, bool appear, float delay) {
    const Vec2 goal = appear ? part.LocalScale() : Vec2(0);
    if (appear) part.SetLocalScale(0);
    engine::CancelTweens(part);
    Tween(part).ScaleTo(goal, kScaleTime).Delay(delay).Ease(Ease::InOutQuart);
}

}  // namespace

void InvestigationBookDialog::Describe(engine::Fields<InvestigationBookDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &InvestigationBookDialog::m_closeButton)
        .Add("chaptersStepX", &InvestigationBookDialog::m_chaptersStepX);
}

InvestigationBookDialog::InvestigationBookDialog() : Dialog(DialogTypes::INVESTIGATION_BOOK_DIALOG) {
    m_needShowHidePlayButtonAndActionPoints = true;
}

void InvestigationBookDialog::Init() {
    BindButton(m_closeButton);
    // The page at index i belongs to investigation i + 1; LoadUnloadChapters relies on the same
    // offset.
    for (int number = 1; number <= Globals::gInvestigationsCount + 1; ++number) {
        Object& holder = engine::Instantiate("prefabs/dialogs/investigation_book_chapter_container", &GetObject());
        holder.SetName("page_" + std::to_string(number));
        m_investigations.emplace_back(&holder.GetOrAdd<InvestigationBookChapterContaier>());
    }
    // The pages have just been added as children, and this puts the button after its siblings so
    // that they do not cover it.
    m_closeButton->SetAsLastSibling();

    // An id beyond the row opens the last page: with 5 investigations there are 6 pages, so id 9
    // becomes index 5.
    const int active = std::clamp(Profile().GetActiveInvestigationId(), 1, PagesCount()) - 1;
    ShiftRowTo(-m_chaptersStepX * static_cast<float>(active));
    // Loading comes before the page's visual is used below, and the sizes are set before
    // ScaleVisibleParts, which reads them as goals.
    LoadUnloadChapters();
    SetScaleByDistanceFromCenter();
    ScaleVisibleParts(true);
    InvestigationBookChapterVisual* page = m_investigations[active]->m_chapterVisual;
    if (myassert(page)) page->MakeInfoButtonAction(false);
}

void InvestigationBookDialog::Update() {
    Dialog::Update();
    // The tweens of ScaleVisibleParts own the page scales during these phases;
    // SetScaleByDistanceFromCenter would overwrite them every frame.
    if (m_onShow || m_onClose) return;
    UpdateScroll();
    SetScaleByDistanceFromCenter();
    // The comparison is with the shift at the last load, not the last frame, so a slow drag adds
    // up until it passes 1 unit, while a resting row reloads nothing.
    if (std::abs(m_selectMapBackButtonsShift - m_selectMapBackButtonsShiftPrevFrame) > 1) LoadUnloadChapters();
}

void InvestigationBookDialog::HandleButtonPress(Object& pressed) {
    if (&pressed != m_closeButton) return;
    PlaySound("button_click");
    // Stops a row that is still settling, so that the pages chosen for shrinking stay the ones in
    // sight.
    m_moveChaptersTweenDesc.Cancel();
    ScaleVisibleParts(false);
    Close(0);
}

Object& InvestigationBookDialog::Page(int index) const {
    return m_investigations[index]->GetObject();
}

// The page whose x is nearest to 0, the lower index on a tie. It reads the positions and not the
// shift, so ShiftRowTo must have placed the pages first.
int InvestigationBookDialog::CentralPage() const {
    const auto distance = [](const auto& holder) { return std::abs(holder->GetObject().LocalPosition().x); };
    return static_cast<int>(std::ranges::min_element(m_investigations, {}, distance) - m_investigations.begin());
}

void InvestigationBookDialog::ShiftRowTo(float shift) {
    m_selectMapBackButtonsShift = shift;
    for (int index = 0; index < PagesCount(); ++index) {
        Page(index).SetLocalPosition({shift + m_chaptersStepX * static_cast<float>(index), 0});
    }
}

// Keeps the central page and its direct neighbours loaded: with index 3 in the centre, indices 2
// to 4 load investigations 3 to 5 and the others unload.
void InvestigationBookDialog::LoadUnloadChapters() {
    m_selectMapBackButtonsShiftPrevFrame = m_selectMapBackButtonsShift;
    const int central = CentralPage();
    for (int index = 0; index < PagesCount(); ++index) {
        if (std::abs(index - central) <= 1) {
            m_investigations[index]->LoadChapter(index + 1);
        } else {
            m_investigations[index]->UnloadChapter();
        }
    }
}

void InvestigationBookDialog::SetScaleByDistanceFromCenter() {
    for (int index = 0; index < PagesCount(); ++index) {
        // Falls evenly from 1 at the centre to 0 at the reach: a page at x = 275 has nearness 0.5
        // and scale 1.1.
        const float nearness = std::max(1 - std::abs(Page(index).LocalPosition().x) / kGrowthReach, 0.0f);
        Page(index).SetLocalScale(1 + kCentralGrowth * nearness);
    }
}

void InvestigationBookDialog::ScaleVisibleParts(bool appear) {
    ScalePart(*m_closeButton, appear, 0);
    const int central = CentralPage();
    for (int index = std::max(central - 1, 0); index < std::min(central + 2, PagesCount()); ++index) {
        ScalePart(Page(index), appear, index == central ? 0 : kNeighbourDelay);
    }
}

void InvestigationBookDialog::UpdateScroll() {
    const engine::InputState& input = engine::Input();
    // Runs on until the row is next moved or pressed, so it serves both as the divisor for the
    // speed and, on release, as the time the finger has rested.
    m_timeFromLastSwipe += engine::Time().Delta();
    if (input.WasPressed()) BeginSwipe(input.PointerPosition());
    if (!m_wasStartedSwipe) return;

    if (input.IsHeld()) return FollowSwipe(input.PointerPosition());
    // Also after a press that moved nothing: it may have caught the row between two pages.
    m_wasStartedSwipe = false;
    WasMouseUpAfterDragMapBackIcons();
}

// A press on a page's own control leaves the swipe unstarted, so the hold and release that follow
// do not move the row either. Otherwise the settling tween is cancelled, since it and the finger
// would both set the shift.
void InvestigationBookDialog::BeginSwipe(Vec2 pointer) {
    for (const InvestigationBookChapterContaier* holder : m_investigations) {
        if (holder->m_chapterVisual && holder->m_chapterVisual->HasControlAt(pointer)) return;
    }
    m_wasStartedSwipe = true;
    m_prevMouseMovePos = pointer;
    m_lastSwipeDelta = Vec2(0);
    m_lastSwipeMoveSpeed = m_timeFromLastSwipe = 0;
    m_moveChaptersTweenDesc.Cancel();
}

void InvestigationBookDialog::FollowSwipe(Vec2 pointer) {
    const Vec2 movement = pointer - std::exchange(m_prevMouseMovePos, pointer);
    // Returning before the timer is reset lets the next movement be divided by the whole time
    // since the last one: 40 units after 0.02 seconds give a speed of 2000.
    if (movement.x == 0) return;
    const float seconds = std::exchange(m_timeFromLastSwipe, 0);
    m_lastSwipeDelta = movement;
    m_lastSwipeMoveSpeed = seconds > 0 ? std::abs(movement.x) / seconds : 0;
    ShiftRowTo(m_selectMapBackButtonsShift + movement.x);
}

// Moving the finger right brings earlier pages, hence the minus. Releasing a leftward flick at
// speed 3200 with index 2 in the centre asks for index 4, a shift of -5480 at the default step,
// reached in 0.8 seconds. A slow or rested release settles on the central page.
void InvestigationBookDialog::WasMouseUpAfterDragMapBackIcons() {
    const bool isFlick = m_timeFromLastSwipe < kLongestFlickPause;
    const float extraPages = isFlick ? std::floor(m_lastSwipeMoveSpeed / kFlickSpeedPerPage) : 0;
    const float wanted = static_cast<float>(CentralPage()) + (m_lastSwipeDelta.x > 0 ? -extraPages : extraPages);
    const float target = -m_chaptersStepX * std::clamp(wanted, 0.0f, static_cast<float>(PagesCount() - 1));

    m_moveChaptersTweenDesc =
        Tween::For(*this)
            .Value(m_selectMapBackButtonsShift, target, kSettleTime + kSettleTimePerPage * extraPages,
                   [this](float shift) { ShiftRowTo(shift); })
            .Ease(extraPages > 0 ? Ease::OutCubic : Ease::InOutCubic);
}
