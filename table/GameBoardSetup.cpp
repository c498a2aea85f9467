/*
 * Builds the table for a level: it loads the level file, makes a card object per entry with the
 * locker its slot asks for, then ties ropes, shares out stungun health and sets up the deck.
 * CreateGameBoardFromXml runs these steps in order, because ropes and stungun health are worked
 * out from the finished m_cards list. Cards and lockers are gathered in m_cards and m_cardLockers,
 * and each attached pair points at one another. The cards stay inactive at the places the file
 * gives.
 */
#include <algorithm>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/resources/Resources.h"
#include "online/analytics/AnalyticsRealization.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/level/CardSlotKind.h"
#include "table/level/LevelFile.h"
#include "table/lockers/CardLocker.h"
#include "table/lockers/RopeBridge.h"
#include "table/rules/CardRules.h"
#include "table/tester/LevelTesterInfo.h"

namespace {

// Rope ids run from 1 to this number; a card with an id outside that range is not tied.
constexpr int kRopeIdsCount = 3;
/// When two tied cards lie further apart than this, the rope reaches the lower one at its top.
constexpr float kSteepRopeHeight = 250;
constexpr float kTesterTimeScale = 10;

void PlaceRightAbove(engine::Object& object, const Card& card) {
    object.SetSiblingIndex(card.GetObject().SiblingIndex() + 1);
}

// Sets the m_ropePoint that LinkRopeCards reads next. With card1 at height 0 and card2 at 300,
// rise is 300, so card1 takes its upper point and card2 its lower one. At a rise of 100, or of
// exactly 250, both take the lower point.
void ChooseRopePoints(Card& card1, Card& card2) {
    const float rise = card2.m_ropePointDown->WorldPosition().y - card1.m_ropePointDown->WorldPosition().y;
    card1.m_ropePoint = rise > kSteepRopeHeight ? card1.m_ropePointUp : card1.m_ropePointDown;
    card2.m_ropePoint = -rise > kSteepRopeHeight ? card2.m_ropePointUp : card2.m_ropePointDown;
}

}  // namespace

void GameBoard::CreateGameBoardFromXml() {
    Card::m_globalUid = 0;
    // Has to be read before GenerateTurnsToForceRightCard, which adds it to the number of turns.
    m_levelDifficulty = Profile().GetLevelDifficulty();
    GenerateTurnsToForceRightCard();
    RefillCardPools();
    // IsReadyForStartStep holds the cards back until this count is down to zero.
    m_needSkipFixedUpdatesCnt = kSettleSteps;

    ChooseLevel();
    LevelTesterInfo& tester = Globals::gLevelTesterInfo;
    const std::string path = GetLevelPath(m_investigationIdx, m_boardIdx);
    if (!tester.m_active) engine::Log("Load xml - {}", path);
    const std::optional<LevelFile> level = LoadLevel(path);
    // Without a level no card is added and the deck is not initialised.
    if (!level) return;
    if (!Globals::gInTamagochiMode) AnalyticsRealization::StartProgressionEvent(GetLevelStrNameForStatistic(true));

    m_scrollBoard = level->m_wide;
    CreateCardsFromInfoList(level->m_cards);
    LinkRopeCardsIfNeed();
    SetStungunNeededHealth();
    m_deck->Init(this, level->m_deckCardsCount);

    if (tester.m_active) {
        // UpdateLevelTester counts this down before it looks for a first move.
        tester.m_needWaitMakeTestTurnTime = LevelTesterInfo::kFirstTurnWait;
        engine::Time().SetScale(kTesterTimeScale);
    }
}

void GameBoard::CreateCardsFromInfoList(const std::vector<CardFromXmlInfo>& entries) {
    // As in a pack, a card that the file names is not dealt a second time.
    for (const CardFromXmlInfo& entry : entries) std::erase(m_randomCardNames, entry.m_name);
    // All cards share one layer, so the sorted order is also the order in which they are added to
    // it and to m_cards.
    for (const CardFromXmlInfo& entry : CommonFunctions::SortCardsFromXmlInfo(entries)) {
        engine::Object& object = engine::Instantiate(Card::kTemplate, m_cardsLayer);
        object.SetLocalPosition(entry.m_pos);
        object.SetLocalRotation(static_cast<float>(entry.m_angle));

        Card& card = *object.Get<Card>();
        card.Init(this);
        card.m_cardWasCreatedOnStartBoard = true;
        // FlyToPlace switches the card on when its flight begins.
        object.SetActive(false);
        m_cards.emplace_back(card);

        // A placeholder only holds a position, and perhaps a locker, until RemovePlaceholders
        // destroys it.
        card.m_dummyCard = !IsNeedCardFromXmlName(entry.m_name);
        card.SetSuitAndNameFromXml(card.m_dummyCard ? "dummy_card" : entry.m_name);
        object.SetLocalScale(card.m_cardScale);

        int health = 0;
        const std::string_view kind = GetCardLockerNameFromXmlName(entry.m_name, health);
        if (!kind.empty()) CreateLockerAndAttachToCard(card, kind, health);
    }
}

// A name with no slot kind is taken for a real card; only a slot marked as placeholder gives
// false.
bool GameBoard::IsNeedCardFromXmlName(std::string_view xmlName) {
    const CardSlotKind* kind = FindCardSlotKind(xmlName);
    return !kind || kind->face != CardSlotKind::Face::Placeholder;
}

// An empty result means no locker. For an unknown name, health is left as the caller set it.
std::string_view GameBoard::GetCardLockerNameFromXmlName(std::string_view xmlName, int& health) {
    const CardSlotKind* kind = FindCardSlotKind(xmlName);
    if (!kind) return {};
    health = kind->health;
    return kind->locker;
}

CardLocker& GameBoard::CreateNotAttachedToCardLocker(std::string_view kind, int health) {
    engine::Object& object = engine::Instantiate(fmt::format("prefabs/card_lockers/{}", kind), m_cardsLayer);
    object.SetName(std::string(kind));
    CardLocker& locker = object.GetOrAdd<CardLocker>();
    locker.Init(*this, health);
    m_cardLockers.emplace_back(locker);
    return locker;
}

// Both links are set together, since code on either side follows its own pointer to reach the
// other.
void GameBoard::AttachLockerToCard(Card& card, CardLocker& locker) {
    locker.m_attachedCard = card;
    card.m_attachedLocker = locker;
}

CardLocker& GameBoard::CreateLockerAndAttachToCard(Card& card, std::string_view kind, int health) {
    CardLocker& locker = CreateNotAttachedToCardLocker(kind, health);
    card.m_wasAttachedLockerName = locker.m_name;
    AttachLockerToCard(card, locker);

    engine::Object& object = locker.GetObject();
    object.SetLocalScale(1);
    object.SetLocalRotation(card.GetObject().LocalRotation());
    object.SetLocalPosition(card.GetObject().LocalPosition());
    PlaceRightAbove(object, card);
    // The new locker has changed its place among the siblings, so the sorting order is applied
    // again to the whole table.
    ApplaySiblingToSortingOrder();
    return locker;
}

void GameBoard::ApplaySiblingToSortingOrder() {
    for (Card* card : m_cards) {
        if (card) card->SetSiblingAsSortingOrder();
    }
    for (CardLocker* locker : m_cardLockers) {
        if (locker) locker->SetSiblingAsSortingOrder();
    }
}

// Ids that no card uses are skipped. After linking, the first card is renamed until the two names
// differ; the suit is not compared, so equal names in different suits still lead to a new one.
void GameBoard::LinkRopeCardsIfNeed() {
    for (int ropeId = 1; ropeId <= kRopeIdsCount; ++ropeId) {
        const std::vector<Card*> tied = FindCards([ropeId](const Card& card) { return card.m_ropeId == ropeId; });
        myassert(tied.empty() || tied.size() == 2, "a rope needs two cards");
        if (tied.size() < 2) continue;

        LinkRopeCards(*tied[0], *tied[1]);
        while (tied[0]->m_name == tied[1]->m_name) RenameCard(*tied[0], GetRandomCardNameAndSuit());
    }
}

CardLocker& GameBoard::LinkRopeCards(Card& card1, Card& card2) {
    ChooseRopePoints(card1, card2);
    CardLocker& rope = CreateNotAttachedToCardLocker("rope", 1);
    rope.GetRope()->Init(*card1.m_ropePoint, *card2.m_ropePoint, m_cardsLayerScale);
    AttachLockerToCard(card1, rope);
    rope.m_attachedCard2 = card2;
    // One rope serves both cards: AttachLockerToCard covers only the first, so the second is
    // linked by hand.
    card2.m_attachedLocker = rope;

    // Placing the rope after the later of the two siblings puts it past both cards.
    const bool firstIsLater = card1.GetObject().SiblingIndex() > card2.GetObject().SiblingIndex();
    PlaceRightAbove(rope.GetObject(), firstIsLater ? card1 : card2);
    return rope;
}

// Shares the batteries evenly and gives the remainder to the last stungun: 7 batteries and 3
// stunguns give 2, 2 and 3. With no battery, healths stay as they were; with no stungun, the loop
// and its division never run.
void GameBoard::SetStungunNeededHealth() {
    const std::vector<Card*> stunguns = GetAllCardsByName("stungun");
    const std::size_t batteries = GetAllCardsByName("stungunbattery").size();
    if (batteries == 0) return;

    for (const Card* stungun : stunguns) {
        CardLocker* locker = stungun->m_attachedLocker;
        if (!myassert(locker)) continue;
        const std::size_t rest = stungun == stunguns.back() ? batteries % stunguns.size() : 0;
        locker->m_health = static_cast<int>(batteries / stunguns.size() + rest);
        locker->SetStungunVisualHealth(false);
    }
}
