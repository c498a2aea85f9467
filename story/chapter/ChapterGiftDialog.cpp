/*
 * Runs a gift from the box's arrival to the payment. Init takes the box and whatever the chapter's
 * closing card left on the layer; once the dialog has slid in, the box opens and the prizes come
 * out as icons. A press then closes the dialog, sends the icons off and, a second later, pays them
 * out and tells the board or removes the tournament. The icons in m_prizes are the record of what
 * was won, and a filled list also shows that the box is open already.
 */
#include "story/chapter/ChapterGiftDialog.h"

#include "online/tournament/Tournament.h"
#include "online/tournament/TournamentController.h"

#include <array>

#include "core/app/GameApp.h"
#include "core/audio/MusicManager.h"
#include "core/board/BaseBoard.h"
#include "core/profile/User.h"
#include "core/ui/StringIntPair.h"
#include "core/util/Assert.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/templates/Fields.h"
#include "story/chapter/EndChapterDialog.h"

ENGINE_COMPONENT(ChapterGiftDialog);

using engine::Ease;
using engine::Keep;
using engine::Object;
using engine::Tween;
using engine::Vec2;

namespace {

constexpr std::array kBoosters{"rocket", "comboshield", "undo", "joker", "joker_start", "buy_5_cards"};
constexpr int kShortHeartsPercent = 51;
constexpr int kShortHeartsSeconds = 900;
constexpr int kLongHeartsSeconds = 1200;
constexpr int kMaxBoosterCount = 2;

constexpr float kArrivalIgnoreTime = 0.5f;
constexpr float kOpeningIgnoreTime = 1;
// Longer than the icons' way out: the last of four starts at 0.3 seconds and is gone at 0.7.
// PayOut destroys the icons, so a much shorter delay would cut them off.
constexpr float kPayOutDelay = 1;

constexpr float kMusicFadeDownTime = 1;
constexpr float kQuietMusicVolume = 0.1f;
constexpr float kMusicReturnDelay = 2;
constexpr float kMusicFadeUpTime = 2;

constexpr float kPrizeSpacing = 250;
constexpr float kPrizeHeight = 150;
/// Takes the outer two of a tournament's prizes inward and down, into an arch.
constexpr Vec2 kArchPull{50, -100};
constexpr float kPrizeOutStep = 0.2f;
constexpr float kPrizeOutTime = 0.4f;
constexpr float kPrizeGrowLag = 0.1f;

constexpr float kPrizeLeaveStep = 0.1f;
constexpr float kPrizeRise = 250;
constexpr float kPrizeRiseTime = 0.4f;
constexpr float kPrizeShrinkTime = 0.2f;

std::vector<ChapterGiftDialog::Prize> DrawChapterPrizes() {
    engine::RandomStream& random = engine::Random();
    // A roll below 51 gives 900 seconds of hearts: 50 is still short, 51 is long.
    return {{"heart", random.Int(0, 100) < kShortHeartsPercent ? kShortHeartsSeconds : kLongHeartsSeconds},
            {random.Pick(kBoosters), random.Int(1, kMaxBoosterCount + 1)}};
}

}  // namespace

void ChapterGiftDialog::Describe(engine::Fields<ChapterGiftDialog>& fields) {
    fields.Inherit<Dialog>().Add("textObj", &ChapterGiftDialog::m_textObj);
}

// A heart prize counts seconds, the others pieces. Places other than the first three share the
// smallest set.
std::vector<ChapterGiftDialog::Prize> ChapterGiftDialog::GetTournamentPrizes(int place) {
    switch (place) {
        case 1: return {{"buy_5_cards", 4}, {"joker", 4}, {"comboshield", 4}, {"heart", 3600}};
        case 2: return {{"joker", 3}, {"comboshield", 3}, {"rocket", 3}, {"heart", 2700}};
        case 3: return {{"comboshield", 2}, {"rocket", 2}, {"joker_start", 2}, {"heart", 1800}};
        default: return {{"comboshield", 1}, {"rocket", 1}, {"joker_start", 1}, {"heart", 900}};
    }
}

void ChapterGiftDialog::Init(Object& giftBox, int tournamentPlace) {
    m_ignoreInputTimeLeft = kArrivalIgnoreTime;
    m_tournamentPlace = tournamentPlace;
    m_giftBox = &giftBox;
    Globals::gNeedDarkDialogFadeColor = false;
    if (auto* music = MusicManager::Instance()) music->FadeDownMusicVolume(kMusicFadeDownTime, kQuietMusicVolume);

    const Object* layer = GetObject().Parent();
    if (!layer) return;
    m_chapterEndHeader = layer->Find(EndChapterDialog::kHeaderName);
    m_tapToContinueTextObjFromChapterEndDlg = layer->Find(EndChapterDialog::kTapHintName);
    // The closing card's hint is still on the screen, so the dialog's own would be a second one.
    if (m_tapToContinueTextObjFromChapterEndDlg) m_textObj->Destroy();
}

void ChapterGiftDialog::ShowMovementFinished() {
    // It slides in again after making way for another dialog, with the box open already.
    if (!m_prizes.empty() || !myassert(m_giftBox)) return;
    // Comes before CreateGifts, which starts the icons at the box's local position: that fits only
    // once both have this dialog as parent.
    m_giftBox->SetParent(&GetObject(), Keep::World);
    if (auto* animator = m_giftBox->Get<engine::Animator>(); myassert(animator)) animator->SetTrigger("open");
    CreateGifts();
    m_ignoreInputTimeLeft = kOpeningIgnoreTime;
}

void ChapterGiftDialog::CreateGifts() {
    const std::vector<Prize> prizes = IsTournamentGift() ? GetTournamentPrizes(m_tournamentPlace) : DrawChapterPrizes();
    const int count = static_cast<int>(prizes.size());
    for (int index = 0; index < count; ++index) {
        // PayOut reads the name and the count back from the icon's StringIntPair, so the icon must
        // carry one.
        Object& icon = App().CreatePrizeIcon(prizes[index].name, prizes[index].count);
        m_prizes.emplace_back(&icon);
        icon.SetParent(&GetObject(), Keep::Local);
        icon.SetLocalPosition(m_giftBox->LocalPosition());
        icon.SetLocalScale(0);

        // With two prizes, the second sets off at 0.4 seconds, starts to grow at 0.5 and is full
        // at 0.9, just before kOpeningIgnoreTime runs out.
        const float delay = static_cast<float>(index + 1) * kPrizeOutStep;
        Tween(icon).ScaleTo(1, kPrizeOutTime).Delay(delay + kPrizeGrowLag).Ease(Ease::OutBack);
        Tween(icon).MoveLocalTo(PrizePlace(index, count), kPrizeOutTime).Delay(delay).Ease(Ease::InOutBack);
    }
}

// Spreads the row evenly about the middle. Four prizes get x = -375, -125, 125 and 375 at height
// 150; the arch then moves a tournament's outer two to (-325, 50) and (325, 50). Two chapter
// prizes stand at -125 and 125.
Vec2 ChapterGiftDialog::PrizePlace(int index, int count) const {
    Vec2 place(kPrizeSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), kPrizeHeight);
    if (IsTournamentGift() && index == 0) place += kArchPull;
    if (IsTournamentGift() && index == count - 1) place += kArchPull * Vec2(-1, 1);
    return place;
}

void ChapterGiftDialog::Update() {
    Dialog::Update();
    if (!IsInputIgnored() && !m_onShow && engine::Input().WasPressed()) MakeCloseAction();
}

void ChapterGiftDialog::Close(float delay) {
    CloseAfterPause(delay);
    // The two leave with this dialog; left on the layer, they would stay on the screen after it.
    for (Object* adopted : {m_tapToContinueTextObjFromChapterEndDlg, m_chapterEndHeader}) {
        if (adopted) adopted->SetParent(&GetObject(), Keep::World);
    }
}

void ChapterGiftDialog::MakeCloseAction() {
    if (IsTournamentGift()) m_needShowHidePlayButtonAndActionPoints = true;
    Close(0);
    SendPrizesOff();
    After(kPayOutDelay, [this] { PayOut(); });
}

void ChapterGiftDialog::SendPrizesOff() {
    float delay = 0;
    for (Object* icon : m_prizes) {
        // Off the closing dialog, the icons rise on their own. The parent changes first because
        // the target height is read in the new parent's space.
        icon->SetParent(GetObject().Parent(), Keep::World);
        Tween(*icon).MoveLocalYTo(icon->LocalPosition().y + kPrizeRise, kPrizeRiseTime).Delay(delay);
        Tween(*icon).ScaleTo(0, kPrizeShrinkTime).Delay(delay + kPrizeRiseTime - kPrizeShrinkTime);
        delay += kPrizeLeaveStep;
    }
}

/// The prizes are paid in the frame in which the board writes the gift off, so that one save holds both. Whenever the
/// game ends, the gift is either paid in full or still to come.
void ChapterGiftDialog::PayOut() {
    // The member is emptied before the first payment, so a second call would find nothing left to
    // pay.
    for (Object* icon : std::exchange(m_prizes, {})) {
        const StringIntPair& prize = *icon->Get<StringIntPair>();
        Profile().ChangeBoosterCount(prize.m_strVal, prize.m_intVal);
        icon->Destroy();
    }

    BaseBoard* board = App().GetActiveBoard();
    if (!myassert(board)) return;
    // The board may move on to another scene, which this dialog does not live to see.
    App().After(kMusicReturnDelay, [] {
        if (auto* music = MusicManager::Instance()) music->FadeUpMusicVolume(kMusicFadeUpTime);
    });
    // For a chapter's gift, marked by -1, the board does the writing off. For a tournament, its
    // removal does.
    if (m_tournamentPlace < 0) return board->ChapterGiftDialogClosed();
    TournamentController* controller = App().m_tournamentController.Get();
    Tournament* tournament = controller ? controller->GetTournamentByType(TournamentType::Daily) : nullptr;
    if (myassert(tournament, "The prizes of a tournament that is gone")) controller->RemoveTournament(*tournament);
}
