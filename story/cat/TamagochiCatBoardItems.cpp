/*
 * Builds the cat's points, sells the items on them and hands out the gift. InitDummy restores the
 * room from the profile flag; a tap then goes through CheckClickOnActionPoint to Buy, which flies
 * a star and, after it lands, takes the payment, replaces the item and saves. Some seconds after
 * each purchase the gift check runs, and a full bar sends the gift box to the centre and opens its
 * dialog. Only ChapterGiftDialogClosed sets the purchase count back to zero, so a gift that was
 * interrupted is still owed after a reload. Between those steps input is held off by timers and by
 * m_giftUnderWay.
 */
#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Motion.h"
#include "core/util/Particles.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "engine/ui/Ui.h"
#include "story/cat/TamagochiActionPoint.h"
#include "story/cat/TamagochiCatBoard.h"
#include "story/cat/TamagochiItem.h"
#include "story/cat/TamagochiProgressInfo.h"
#include "story/map/StarFlight.h"
#include "story/persons/PersonSettings.h"
#include "story/scene/InvestigationSceneSettings.h"

using engine::Ease;
using engine::Object;
using engine::Tween;
using engine::Vec2;

namespace {

// Must stay the same key that Remember writes, or the saved room is not found again.
constexpr std::string_view kFlag = "activ_tamagochi";
constexpr std::string_view kCarpet = "prefabs/tamagochi/carpet";
constexpr std::string_view kPoint = "prefabs/tamagochi/tamagochi_action_point";
constexpr std::string_view kItem = "prefabs/tamagochi/items/item_";
/// The last anchor holds no point.
constexpr int kAnchorsCount = 4;

constexpr float kStarCurveAngle = 90;
constexpr float kPayDelay = 0.1f;
constexpr float kGiftCheckDelay = 3;
// Outlasts kGiftCheckDelay by half a second, so no tap slips in between the filling of the bar and
// the check that sets m_giftUnderWay.
constexpr float kIgnoreTimeBeforeGift = 3.5f;

constexpr float kHudStarCurveShare = 0.2f;
constexpr float kHudStarFlightTime = 0.7f;
constexpr float kHudStarLandingScale = 0.35f;
constexpr float kHudStarLandingAngle = 60;
constexpr float kHudStarFadeTime = 0.4f;
// Longer than the flight and the shrinking after it, 0.7 + 0.7 = 1.4 s, so the star is gone from
// sight before it is destroyed.
constexpr float kHudStarLife = 3;

constexpr float kGiftFlightDelay = 0.2f;
constexpr float kIgnoreTimeForGiftFlight = 2;
constexpr float kGiftCurveShare = 0.35f;
constexpr float kGiftFlightTime = 1.1f;
constexpr float kGiftScaleOnPanel = 0.3f;
constexpr float kGiftGrowTime = 0.9f;
constexpr float kGiftGrowDelay = 0.2f;
// A share of the screen height, measured from the layer's origin: on a screen 1000 units high the
// box lands at y = -200.
constexpr float kGiftLandingHeightShare = -0.2f;
constexpr float kNextGiftGrowTime = 0.5f;
constexpr int kNoPlace = -1;

// Colliders without a point component are passed over, so something else on the same layer does
// not hide a point. Null when no point is hit.
TamagochiActionPoint* PointAt(Vec2 position) {
    for (const engine::BoxCollider* hit : engine::RaycastAll(position, {0, 1}, 1, "AfterBackLayer")) {
        if (auto* point = hit->GetObject().Get<TamagochiActionPoint>()) return point;
    }
    return nullptr;
}

// Resets position and scale, so the new object sits at its parent's origin whatever its prefab
// holds.
Object& PlaceUnder(std::string_view path, Object* parent) {
    Object& object = engine::Instantiate(path, parent);
    object.SetLocalPosition({0, 0});
    object.SetLocalScale(1);
    return object;
}

}  // namespace

void TamagochiCatBoard::InitDummy(bool needIgnorReload) {
    // Runs at every activation; existing anchors mean the room is already built and its live state
    // must not be replaced by the saved one.
    if (needIgnorReload && !m_dummys.empty()) return;
    if (!m_activeInvestigation) return;
    m_itemsCreated = true;
    CatCareState saved = CatCareState::Read(Profile().GetFlag(kFlag));
    // All at once, so that a new item stays clear of those kept on the later points as well.
    saved.DrawMissingItems(engine::Random());
    // Taken over before Remember below, which writes these same members back through State.
    m_lastActionPointsId = saved.recent;
    m_completedItemsCount = saved.purchases;

    m_carpet = &PlaceUnder(kCarpet, m_afterBackLayer);
    engine::Object* cat = m_activeInvestigation->GetPersonByType(Persons::TAMAGOCHI_CAT);
    m_cat = cat ? cat->Get<PersonSettings>() : nullptr;
    if (!myassert(m_cat, "the cat's room has no cat")) return;
    m_carpetDummy = cat->Find("show_hide_root_obj/carpet_dummy");
    // Below the cat, which the scene has put on this layer before.
    m_carpet->SetSiblingIndex(0);

    // Ids 0 to 2 get a point. Id 3 is only recorded as an anchor, and the first half of the
    // condition skips it before the assertion, so a cat without that anchor raises no complaint.
    for (int id = 0; id < kAnchorsCount; ++id) {
        Object* anchor = cat->Find(fmt::format("ap_dummy_{}", id));
        if (anchor) m_dummys.emplace_back(anchor);
        if (id >= CatCareState::kPointsCount || !myassert(anchor, "the cat lacks a point's anchor")) continue;
        auto* point = PlaceUnder(kPoint, anchor).Get<TamagochiActionPoint>();
        if (!myassert(point, "a point of the cat's room is broken")) continue;
        point->m_id = id;
        m_actionPoints.emplace_back(point);
    }
    for (std::size_t i = 0; i < m_actionPoints.size(); ++i)
        CreateAndAttachItemToDummy(static_cast<int>(i), *saved.items[i]);
    // Items just drawn are stored at once, so the same ones are there after a reload even if
    // nothing was bought.
    Remember();
}

// Draws on a copy of the room. Only the history of recent ids goes back to the board; placing the
// item is left to the caller.
int TamagochiCatBoard::GenerateRandomItemId() {
    CatCareState state = State();
    const int id = state.DrawItem(engine::Random());
    m_lastActionPointsId = state.recent;
    return id;
}

// The id completes the prefab's path, 4 giving item_4, and the price comes from the prefab's own
// component. If that component is missing, the point keeps no new item, which makes it deaf to
// taps and keeps Remember from saving.
void TamagochiCatBoard::CreateAndAttachItemToDummy(int dummyId, int itemId) {
    if (!myassert(dummyId >= 0 && dummyId < static_cast<int>(m_actionPoints.size()), "no such point")) return;
    TamagochiActionPoint& point = *m_actionPoints[dummyId];
    auto* item = PlaceUnder(fmt::format("{}{}", kItem, itemId), point.m_itemRoot).Get<TamagochiItem>();
    if (!myassert(item, "an item of the cat's room is broken")) return;
    item->m_id = itemId;
    point.m_costTextLabel->SetText(std::to_string(item->m_cost));
    point.m_item = item;
    point.SetTrigger("show");
}

void TamagochiCatBoard::GenerateNewItemOnAP(TamagochiActionPoint& actionPoint) {
    if (actionPoint.m_item) actionPoint.m_item->GetObject().Destroy();
    // The old item still counts as taken while the new one is drawn.
    const int id = GenerateRandomItemId();
    // Cleared before the new item is attached, so a failed creation leaves the point empty instead
    // of holding the old item.
    actionPoint.m_item = nullptr;
    CreateAndAttachItemToDummy(actionPoint.m_id, id);
}

bool TamagochiCatBoard::CheckClickOnActionPoint() {
    const Vec2 pointer = engine::Input().PointerPosition();
    TamagochiActionPoint* point = PointAt(pointer);
    if (!point || !point->m_item) return false;
    // A tap on a button of the HUD is the button's, whatever lies behind it.
    if (const Object* top = engine::Ui().HitTest(pointer);
        top && (top->IsInside(*m_hudLayer) || top->IsInside(*m_mapBoardHudLayer))) {
        return false;
    }
    // Having exactly the price is enough: 3 stars buy an item that costs 3, while 2 open the
    // dialog.
    if (Profile().m_catStars < point->m_item->m_cost) {
        PlaySound("button_click");
        OpenNotEnoughStarsDialog();
        return true;
    }
    Buy(*point);
    return true;
}

void TamagochiCatBoard::Buy(TamagochiActionPoint& point) {
    // Kept by value for the delayed payment, so the amount charged is the one checked at the tap.
    const int cost = point.m_item->m_cost;
    const float flightTime = StartFlyCatStarToActionPoint(point.m_item->GetObject().WorldPosition());
    Profile().m_flyCatStarsCount = cost;
    // Covers the payment and one kPayDelay more: a flight of 1 s is paid at 1.1 s and taps count
    // again at 1.2 s. A second purchase therefore cannot start before the first has been paid.
    SetIgnoreMouseInputTime(flightTime + 2 * kPayDelay);
    // The stars and the item change in one frame, so a save has both or neither.
    After(flightTime + kPayDelay, [this, point = engine::Ref<TamagochiActionPoint>(&point), cost] {
        // The point or its item may be gone by the time the star lands; then nothing is counted or
        // charged.
        if (!point || !point->m_item) return;
        ++m_completedItemsCount;
        PlaySound("ap_action");
        Profile().ChangeCatStarsCount(-cost, false);
        Profile().m_flyCatStarsCount = 0;
        // Triggers are numbered from one, so item 0 plays reaction_1. This has to come before
        // GenerateNewItemOnAP, which replaces the id it reads.
        if (m_cat && m_cat->m_animator)
            m_cat->m_animator->SetTrigger(fmt::format("reaction_{}", point->m_item->m_id + 1));
        GenerateNewItemOnAP(*point);
        m_tamagochiProgressPanel->SetProgressBarProgress(State().Progress(), true);
        // Comes after the new item is in place, since Remember refuses to write while a point is
        // empty.
        Remember();
        After(kGiftCheckDelay, [this] { CheckNeedOpenGiftDialogAfterLoadScene(); });
        if (State().Progress() >= 1) SetIgnoreMouseInputTime(kIgnoreTimeBeforeGift);
    });
}

float TamagochiCatBoard::StartFlyCatStarToActionPoint(Vec2 flyPos) {
    return CommonFunctions::FlyStarCopyToPoint(*m_buttonCatStars->Find("cat_star"), m_hudLayer, flyPos);
}

// Moves the given star itself, not a copy, and destroys it in the end, so the caller must not use
// it afterwards. It flies for 0.7 s, then fades out by 1.1 s and shrinks to nothing by 1.4 s.
void TamagochiCatBoard::StartFlyCatStarToHud(Object& starObj) {
    const Vec2 target = m_buttonCatStars->Find("cat_star")->WorldPosition();
    Tween(starObj)
        .MoveAlong(
            CommonFunctions::BuildFlyCurve(starObj.WorldPosition(), target, -kStarCurveAngle, kHudStarCurveShare, 2),
            kHudStarFlightTime)
        .Ease(Ease::InBack);
    Tween(starObj).ScaleTo(kHudStarLandingScale, kHudStarFlightTime).Ease(Ease::InOutSine);
    Tween(starObj).RotateTo(kHudStarLandingAngle, kHudStarFlightTime).Ease(Ease::InBack);
    After(kHudStarFlightTime, [this] {
        Profile().m_flyCatStarsCount = 0;
        SmoothDisableBlurBack();
    });
    Tween(starObj).FadeTo(0, kHudStarFadeTime).Delay(kHudStarFlightTime);
    Tween(starObj).ScaleTo(0, kHudStarFlightTime).Ease(Ease::InOutSine).Delay(kHudStarFlightTime);
    Tween(starObj).Call(kHudStarLife, [&starObj] { starObj.Destroy(); });
}

void TamagochiCatBoard::OpenNotEnoughStarsDialog() {
    // The dialog brings them back when it closes.
    HideCatAndItems();
    App().CreateNotEnoughtTamagochiStarsDialog();
}

// Hides the persons of the scene only; the points get their own trigger in HideCatAndItems.
void TamagochiCatBoard::HideActionPoints() {
    if (m_activeInvestigation) m_activeInvestigation->HidePersonsOnStartDialog();
}

void TamagochiCatBoard::HideCatAndItems() {
    HideActionPoints();
    for (const TamagochiActionPoint* point : m_actionPoints) point->SetTrigger("hide");
}

void TamagochiCatBoard::ShowActionPointsAndPersonsOnBack() {
    if (m_activeInvestigation) m_activeInvestigation->ShowPersonsOnBackAfterDialog();
    for (const TamagochiActionPoint* point : m_actionPoints) point->SetTrigger("show");
}

// Returns true only when this call has started the gift. From then on IsInputIgnored holds until
// ChapterGiftDialogClosed clears the flag.
bool TamagochiCatBoard::CheckNeedOpenGiftDialogAfterLoadScene() {
    // Every purchase asks a while later, so two quick ones both find the bar full; the gift comes once.
    if (State().Progress() < 1 || m_giftUnderWay) return false;
    m_giftUnderWay = true;
    HideCatAndItems();
    StartFlyGiftFromHudToCenter(kGiftFlightDelay);
    HidePlayButton(true);
    return true;
}

// With the delay of 0.2 s the box flies from 0.2 to 1.3 s and grows from 0.4 to 1.3 s, so both end
// together. Taps are ignored until 2.2 s.
void TamagochiCatBoard::StartFlyGiftFromHudToCenter(float delay) {
    SetIgnoreMouseInputTime(delay + kIgnoreTimeForGiftFlight);
    After(delay, [this] {
        Object& onPanel = *m_tamagochiProgressPanel->GetObject().Find("gift_box");
        // The box on the panel gives way to the flying one and returns in ChapterGiftDialogClosed.
        onPanel.SetActive(false);
        Object& gift = engine::Instantiate("Prefabs/gift_box", m_dialogsLayer);
        gift.SetWorldPosition(onPanel.WorldPosition());
        gift.SetLocalScale(kGiftScaleOnPanel);
        // Where the gift dialog of the map expects it too, clear of its hint below.
        const Vec2 landing = m_giftBoxFlyPosition ? m_giftBoxFlyPosition->LocalPosition()
                                                  : Vec2(0, kGiftLandingHeightShare * engine::ScreenSize().y);
        // Both ends are in the dialogs layer's local space, as MoveLocalAlong needs, which is why
        // the box is placed by world position first and read back locally.
        const engine::BezierPath path =
            CommonFunctions::BuildFlyCurve(gift.LocalPosition(), landing, kStarCurveAngle, kGiftCurveShare, 2);
        Tween(gift).ScaleTo(1, kGiftGrowTime).Delay(kGiftGrowDelay).Ease(Ease::OutQuart);
        Tween(gift).MoveLocalAlong(path, kGiftFlightTime).Ease(Ease::OutCubic).OnComplete([this, &gift] {
            App().CreateChapterGiftBoxDialog(gift, kNoPlace);
            UnblockRaycastLayers();
        });
    });
}

// Starts the next round: the panel's box grows back from nothing, the bar empties and the room
// returns.
void TamagochiCatBoard::ChapterGiftDialogClosed() {
    m_giftUnderWay = false;
    Object& onPanel = *m_tamagochiProgressPanel->GetObject().Find("gift_box");
    onPanel.SetActive(true);
    onPanel.SetLocalScale(0);
    Tween(onPanel).ScaleTo(1, kNextGiftGrowTime);
    m_tamagochiProgressPanel->SetProgressBarProgress(0, true);
    m_completedItemsCount = 0;
    // The count must be zero by now: this save is what settles the gift, and until it is written a
    // reload would offer the gift again.
    Remember();
    // The gift sent the cat, its items and the play button away; the room is the player's again.
    ShowHudAndActionPointsAfterDialog(0);
}
