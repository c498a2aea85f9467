/*
 * Fills one row of the standings in Init and afterwards opens and closes its prize bubble. The
 * copied player data decides whether there is a chest, and without one neither presses nor prizes
 * count. The dialog asks IsOnChest, then calls ShowPrize and HidePrize; m_prizesVisible changes at
 * once with those calls, while the bubble takes a tenth of a second to grow or shrink.
 */
#include "online/tournament/TournamentPlayerPanel.h"

#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "core/util/SceneUtil.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/Unicode.h"
#include "engine/tween/Tween.h"
#include "story/chapter/ChapterGiftDialog.h"

ENGINE_COMPONENT(TournamentPlayerPanel);

namespace {

constexpr int kLastRewardedPlace = 10;
constexpr int kPodiumPlaces = 3;
/// The gift box, small enough for its row; it grows again when it flies out.
constexpr float kChestScale = 0.26f;
constexpr float kPrizeIconScale = 0.6f;
constexpr float kBubbleTime = 0.1f;
constexpr float kLeastChestSpeed = 0.9f;
constexpr float kMostChestSpeed = 1.1f;
const engine::Color kOwnRowColor(0.6784314f, 1, 0.43529412f, 1);
constexpr std::size_t kLongestShownName = 64;

// Covers the Hebrew and Arabic blocks with their neighbours, and the presentation forms of both
// scripts.
bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

/// A name in a script that is written from the right is joined and ordered for the label, whatever the language.
/// One that is longer than any row could show is cut first, so that no name sent by a stranger costs a frame.
std::string ShownName(std::string_view name) {
    // Cutting is done on code points, so no UTF-8 sequence is split: a name of 70 Cyrillic
    // letters, 140 bytes, keeps 64 letters, 128 bytes.
    std::u32string characters = engine::DecodeUtf8(name);
    if (characters.size() > kLongestShownName) characters.resize(kLongestShownName);
    const std::string kept = engine::EncodeUtf8(characters);
    // One such character is enough to have the whole name shaped.
    return std::ranges::any_of(characters, IsRightToLeft) ? engine::ShapeRightToLeft(kept) : kept;
}

}  // namespace

void TournamentPlayerPanel::Describe(engine::Fields<TournamentPlayerPanel>& fields) {
    fields.Add("rootObj", &TournamentPlayerPanel::m_rootObj)
        .Add("placeText", &TournamentPlayerPanel::m_placeText)
        .Add("starsCountText", &TournamentPlayerPanel::m_starsCountText)
        .Add("playerName", &TournamentPlayerPanel::m_playerName)
        .Add("chestRoot", &TournamentPlayerPanel::m_chestRoot)
        .Add("place1Back", &TournamentPlayerPanel::m_place1Back)
        .Add("place2Back", &TournamentPlayerPanel::m_place2Back)
        .Add("place3Back", &TournamentPlayerPanel::m_place3Back)
        .Add("backgroundImage", &TournamentPlayerPanel::m_backgroundImage)
        .Add("regionImage", &TournamentPlayerPanel::m_regionImage)
        .Add("chestsRootForClick", &TournamentPlayerPanel::m_chestsRootForClick)
        .Add("prizesBack", &TournamentPlayerPanel::m_prizesBack)
        .Add("prizesBackDummy", &TournamentPlayerPanel::m_prizesBackDummy);
}

void TournamentPlayerPanel::Init(const InternetUserData& playerDataInfo, const TournamentPlayerData& playerData,
                                 std::string_view forceName, bool isLocalPlayer) {
    // Copied first because HasChest and CreateChest below read the place from it.
    m_playerData = playerData;
    // Another player's name is his own text: no tag in it may colour, size or break out of the label.
    m_playerName->SetLiteral(true);
    m_playerName->SetText(ShownName(forceName.empty() ? std::string_view(playerDataInfo.name) : forceName));
    m_placeText->SetText(std::to_string(playerData._number));
    m_starsCountText->SetText(std::to_string(playerData.scores));

    m_prizesBack->SetActive(false);
    const engine::Ref<engine::Object> podium[] = {m_place1Back, m_place2Back, m_place3Back};
    // Switches the other backs off too: place 2 leaves only the second one on, place 4 none.
    for (int place = 1; place <= kPodiumPlaces; ++place) podium[place - 1]->SetActive(playerData._number == place);
    if (isLocalPlayer) m_backgroundImage->SetColor(kOwnRowColor);
    if (HasChest()) CreateChest();
    SetFlag(playerDataInfo.region);
}

// The lower bound keeps out the unplaced -1, the upper one the 999 of a banned player.
bool TournamentPlayerPanel::HasChest() const {
    return m_playerData._number >= 1 && m_playerData._number <= kLastRewardedPlace;
}

void TournamentPlayerPanel::CreateChest() {
    engine::Object& chest = engine::Instantiate("prefabs/interface/tournament_chest", m_chestRoot.Get());
    m_chestObj = &chest;
    // Chests side by side do not sway in step.
    if (auto* animator = chest.Get<engine::Animator>(); myassert(animator)) {
        animator->SetSpeed(engine::Random().Float(kLeastChestSpeed, kMostChestSpeed));
    }
    // The rosette's metal tells the place: gold, silver, bronze, then brass.
    if (auto* rosette = chest.Find<engine::Animator>("rosette"); myassert(rosette)) {
        // Places past the podium share the fourth trigger: place 2 sends "chest_2", place 7 sends
        // "chest_4".
        rosette->SetTrigger("chest_" + std::to_string(std::min(m_playerData._number, kPodiumPlaces + 1)));
    }
    chest.SetLocalPosition(engine::Vec2(0));
    chest.SetLocalScale(engine::Vec2(kChestScale));
    CommonFunctions::ApplayOverrideSortingToCanvases(&chest, false);
}

void TournamentPlayerPanel::SetFlag(std::string_view region) {
    const auto flags = App().GetAtlasedImagesFromPrefab("region_flags");
    auto found = flags.find(region);
    // A region without a picture gets the "undefined" flag; if that is missing too, the image
    // keeps the sprite it had.
    if (found == flags.end()) found = flags.find("undefined");
    if (!myassert(found != flags.end(), "No flag for a player's region")) return;
    m_regionImage->SetSprite(found->second);
}

// False for an open bubble is more than a refusal: the dialog then skips no panel and closes this
// one, so a second press on a chest shuts it.
bool TournamentPlayerPanel::ShowPrize() {
    if (m_prizesVisible) return false;
    if (!myassert(HasChest(), "Only the first ten places win prizes")) return false;
    m_prizesVisible = true;
    engine::Object& bubble = *m_prizesBack;
    // The icons are made at the first opening only and kept for later ones. Starting at scale 0
    // lets that first opening grow from nothing.
    if (!std::exchange(m_prizesFilled, true)) {
        const auto prizes = ChapterGiftDialog::GetTournamentPrizes(m_playerData._number);
        engine::Object* row = bubble.Find("prizes");
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            engine::Object& icon = App().CreatePrizeIcon(prizes[i].name, prizes[i].count);
            icon.SetParent(row ? row : &bubble, engine::Keep::Local);
            icon.SetLocalScale(engine::Vec2(kPrizeIconScale));
            // Centres the icons on the row, 150 apart: three prizes stand at -150, 0 and 150, two
            // at -75 and 75.
            const float spread = static_cast<float>(i) - static_cast<float>(prizes.size() - 1) / 2;
            icon.SetLocalPosition(engine::Vec2(spread * 150, 0));
        }
        bubble.SetLocalScale(engine::Vec2(0));
    }
    // A closing tween may still be running, and its completion would switch the reopened bubble
    // off.
    engine::CancelTweens(bubble);
    bubble.SetActive(true);
    engine::Tween(bubble).ScaleTo(1, kBubbleTime).Ease(engine::Ease::InOutSine);
    return true;
}

// Does nothing when the bubble is not open, so the dialog can call it on panel after panel without
// asking.
void TournamentPlayerPanel::HidePrize() {
    if (!std::exchange(m_prizesVisible, false)) return;
    engine::Object& bubble = *m_prizesBack;
    engine::CancelTweens(bubble);
    engine::Tween(bubble).ScaleTo(0, kBubbleTime).Ease(engine::Ease::InOutSine).OnComplete([&bubble] {
        bubble.SetActive(false);
    });
}

bool TournamentPlayerPanel::IsOnChest(engine::Vec2 point) const {
    if (!HasChest()) return false;
    const engine::Object& area = *m_chestsRootForClick;
    // Half the area's size in world units: a 100 by 80 area at scale 0.5 gives 25 by 20. A point
    // exactly on the edge counts as on the chest.
    const engine::Vec2 half = area.WorldScale() * area.Size() / 2.0f;
    const engine::Vec2 offset = glm::abs(point - area.WorldPosition());
    return offset.x <= half.x && offset.y <= half.y;
}

// A bubble that is shrinking no longer follows, as HidePrize clears the flag before the tween
// starts.
void TournamentPlayerPanel::LateUpdate() {
    // The bubble belongs to the dialog while it is open, and follows the row.
    if (m_prizesVisible) m_prizesBack->SetWorldPosition(m_prizesBackDummy->WorldPosition());
}
