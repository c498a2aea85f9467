// Every tutorial that the game knows: what each phrase says, lifts and points at. TutorialTaps.cpp has which tap each
// allows and how it ends.

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "core/util/BoosterBadge.h"
#include "dialogs/level/LevelStartDialog.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "dialogs/tutorial/TutorialHand.h"
#include "dialogs/tutorial/TutorialMarkers.h"
#include "engine/base/Time.h"
#include "online/analytics/AnalyticsRealization.h"
#include "story/map/MapBoard.h"
#include "story/scene/ActionPoint.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/deck/DeckCard.h"
#include "table/hud/ComboBar.h"
#include "table/lockers/CardLocker.h"

using engine::Object;
using engine::Vec2;

namespace {

// Turns a tutorial's marker into its phrases and sets the scene for each phrase: which objects are
// lifted, where the hand points and whether the table is dark. BuildPhrases fills the phrase list
// once from a fixed table. WasEnabledNextPhrase then runs for a phrase and hands over to the
// booster, map or card table set-up. These leave their result in m_wayOn, m_needsTarget and the
// two tutorial cards, which the tap handling reads to accept a press or to find that the target
// has gone. Phrases are known by their index, so the table and both sides must agree on the order.
constexpr int kFreeText = 27;
constexpr float kHandAnimationSpeedOnCard = 1.2f;

// The hand reaches up and to the right by itself. Near the foot of the screen it comes in from the side instead.
constexpr float kSideAngle = -45;
/// Straight up, from below a card, so that its rank stays in sight.
constexpr float kUpAngle = 32;
// With y up, a negative y lies below the card. The shift is multiplied by HudScale() at use, so at
// a scale of 0.5 it becomes -55.
constexpr Vec2 kBelowCard{0, -110};
constexpr Vec2 kOnPileCard{0, 50};
constexpr float kPlayEndInset = 30;
constexpr float kBesidePlayY = -10;
// The level-start dialog's buttons take this shift as it is, while those on the card table take it
// multiplied by HudScale().
constexpr Vec2 kBesideRoundButton{-40, 0};
/// A play button keeps its word readable.
constexpr Vec2 kBelowPlayWord{40, -52};

/// One phrase: its text and whether a tap anywhere moves on.
struct PhraseText {
    int textId;
    // When false, the phrase ends only through its own press or event, such as those in
    // MakeAllowedClick and WasClickOnRightCard.
    bool skipByClick;
};

// The marker is a view and does not own its text, so it has to be made from a string literal or
// something else that lives as long as the table.
struct Script {
    std::string_view marker;
    std::vector<PhraseText> phrases;
};

// Built on the first call and then kept, so references and iterators into it stay valid. A
// phrase's place in its list is the m_activePhraseId that the set-up and tap code compare with: a
// phrase inserted in the middle shifts all later cases. The search takes the first match, so a
// second entry with the same marker would never be reached.
const std::vector<Script>& Scripts() {
    static const std::vector<Script> scripts = {
        {"first_level", {{510, true}, {511, true}, {512, false}, {513, false}, {514, false}, {515, false}}},
        {"combo_meter", {{520, true}}},
        {"tutor_chain", {{540, false}}},
        {"tutor_up_down_card", {{541, true}}},
        {"tutor_scroll", {{542, true}}},
        {"tutor_add_cards", {{543, true}}},
        {"tutor_lock", {{544, true}}},
        {"tutor_key", {{545, false}}},
        {"tutor_double_card", {{546, true}}},
        {"tutor_red_black_card", {{547, true}}},
        {"tutor_overturn_locker", {{548, true}}},
        {"tutor_rope", {{549, true}}},
        {"tutor_baseball", {{550, true}}},
        {"tutor_spyglass", {{551, true}}},
        {"tutor_safe_suit", {{552, true}}},
        {"tutor_surprize_box", {{553, true}}},
        {"tutor_stungun", {{554, true}}},
        {"tutor_stungun_battery", {{555, false}}},
        {"tutor_blot", {{556, true}, {557, true}}},
        {"joker_tutor", {{530, false}, {531, true}}},
        {"miss_turn", {{525, false}}},
        {"add_5_cards", {{535, false}}},
        {"joker_booster", {{536, false}, {539, false}}},
        {"rocket_booster", {{537, false}, {539, false}}},
        {"shield_booster", {{538, false}, {539, false}}},
        {"map_first_ap", {{510, false}, {510, false}}},
        {"map_first_ap_stars_mode", {{510, false}}},
    };
    return scripts;
}

/// Hand shifts are given for the design screen.
float HudScale() {
    return Globals::gNeedHudScale;
}

Object* UpperCardOf(const Deck& deck) {
    return deck.m_upperCard ? &deck.m_upperCard->GetObject() : nullptr;
}

// The last element is the pile card that the hand points at in phrase 4 of first_level. An empty
// pile gives null.
Object* NextPileCardOf(const Deck& deck) {
    return deck.m_deckCards.empty() ? nullptr : &deck.m_deckCards.back()->GetObject();
}

// Takes null and lockers without a card, so the result of a locker search can be passed in
// unchecked.
Object* CardOf(const CardLocker* locker) {
    return locker && locker->m_attachedCard ? &locker->m_attachedCard->GetObject() : nullptr;
}

/// The table's lone enabled action point; none, with a complaint, when there are none or several.
ActionPoint* LoneActionPoint() {
    // Without a map there is no complaint, just null. The check on the count comes before front(),
    // which must not be called on an empty list.
    MapBoard* map = App().m_mapBoard;
    if (!map) return nullptr;
    const std::vector<ActionPoint*> points = map->GetEnabledOnSceneActionPoints();
    return myassert(points.size() == 1, "not exactly one action point") ? points.front() : nullptr;
}

}  // namespace

// A board object without an active board counts as no table, so callers need to test just this one
// pointer.
GameBoard* TutorialDialog::Table() {
    GameBoard* table = App().m_gameBoard;
    return table && table->m_activeBoard ? table : nullptr;
}

// A dialog that has begun to close counts as absent, so the hand is not aimed at buttons that are
// about to go.
LevelStartDialog* TutorialDialog::LevelStart() {
    Dialog* dialog = App().GetDialog(DialogTypes::LEVEL_START_DIALOG);
    return dialog && !dialog->m_onClose ? dynamic_cast<LevelStartDialog*>(dialog) : nullptr;
}

// The text is fetched for m_infoTextObj, which must therefore exist before the phrases are built.
void TutorialDialog::AddPhrase(int textId, bool skipByClick) {
    TutorialDialogPhrase& phrase = m_pharses.emplace_back();
    phrase.m_text = App().GetMultilineText(textId, *m_infoTextObj);
    phrase.m_skipByClick = skipByClick;
}

// An unknown marker leaves the phrase list as it was. For map scripts this must run before
// SetUpMapPhrase, which relies on the hand made here.
void TutorialDialog::BuildPhrases() {
    const auto script = std::ranges::find(Scripts(), m_specialMarker, &Script::marker);
    if (!myassert(script != Scripts().end(), "no tutorial script has that marker")) return;
    for (const PhraseText& phrase : script->phrases) AddPhrase(phrase.textId, phrase.skipByClick);

    // Phrase 0 lifts the blots and phrase 1 lifts nothing itself, so the lifted objects have to be
    // carried over. The script's two phrases make front() valid.
    if (m_specialMarker == "tutor_blot") m_pharses.front().m_movePhraseObjectsToTheNextPhrase = true;
    if (m_specialMarker == "first_level" || m_specialMarker == "miss_turn") m_activePhraseShowTimeLockInputLimit = 0;
    if (IsMapScript(m_specialMarker)) {
        m_needFadeMusic = false;
        // Map scripts show no dialog body: the root is switched off and the hand alone guides the
        // player.
        m_rootObj->SetActive(false);
        if (m_specialMarker == "map_first_ap") {
            MapBoard* map = App().m_mapBoard;
            if (map && LoneActionPoint()) {
                // The fingertip rests on the button's near end, clear of its words.
                const float nearEnd = -map->m_buttonPlay->Size().x / 2 + kPlayEndInset;
                // For a button 200 wide, nearEnd is -100 + 30 = -70 from its centre, and the scale
                // is applied to the whole shift afterwards.
                CreateTutorialHand(map->m_buttonPlay, kSideAngle, Vec2(nearEnd, kBesidePlayY) * HudScale());
            }
        } else if (ActionPoint* point = LoneActionPoint()) {
            // The hand's target is also how SetUpMapPhrase finds the action point again, so no
            // separate pointer to it is kept.
            CreateTutorialHand(&point->GetObject(), 0, Vec2(0));
        }
    }
}

// A null locker lifts nothing, since both passes of LiftLockersWithCards cope with it.
void TutorialDialog::LiftLockerWithCard(CardLocker* locker) {
    LiftLockersWithCards({locker});
}

void TutorialDialog::LiftLockersWithCards(const std::vector<CardLocker*>& lockers) {
    // Lifted objects are drawn in the order they are lifted, and a locker lies over its card, as on the table.
    for (const CardLocker* locker : lockers) AddObjectToPhraseObjects(CardOf(locker));
    // The second pass starts only after the cards of all lockers are in. For lockers A and B the
    // order is card A, card B, A, B, so no card covers a neighbour's locker.
    for (CardLocker* locker : lockers) {
        if (locker) AddObjectToPhraseObjects(&locker->GetObject());
    }
}

// The word goes in through the call that sets a button's cost, so it is shown where the price
// would be.
void TutorialDialog::ShowFreeBadge(Object* button) {
    if (button) CommonFunctions::SetButtonBusterCost(button, App().GetGameText(kFreeText));
}

// The old targets are cleared first, so a phrase that names none cannot accept a press on the card
// of the phrase before. Booster and map scripts are sorted out before the table is asked for, as
// they do not need one.
void TutorialDialog::WasEnabledNextPhrase() {
    m_wayOn = nullptr;
    m_tutorialCard1 = m_tutorialCard2 = nullptr;
    if (IsBoosterScript(m_specialMarker)) return SetUpBoosterPhrase();
    if (IsMapScript(m_specialMarker)) return SetUpMapPhrase();
    if (GameBoard* table = Table()) return SetUpTablePhrase(*table);
    // A script of the card table that opens anywhere else has nothing to show.
    m_needsTarget = !m_specialMarker.empty();
}

void TutorialDialog::SetUpBoosterPhrase() {
    LevelStartDialog* levelStart = LevelStart();
    // Set before the check below: if the dialog is missing, m_wayOn stays null and IsWayOnGone
    // reports it instead of the tutorial waiting for a button that is not there.
    m_needsTarget = true;
    if (!myassert(levelStart, "no level-start dialog for the booster")) return;
    if (m_activePhraseId == 0) {
        const std::string_view marker = m_specialMarker;
        // The shield is the fallback for any other booster marker, so a new booster script needs a
        // branch of its own here.
        m_wayOn = marker == "joker_booster"    ? levelStart->m_boosterJokerButton
                  : marker == "rocket_booster" ? levelStart->m_boosterRocketsButton
                                               : levelStart->m_boosterComboShieldButton;
        CreateTutorialHand(m_wayOn, kSideAngle, kBesideRoundButton);
    } else {
        m_wayOn = levelStart->m_playButton;
        CreateTutorialHand(m_wayOn, 0, kBelowPlayWord);
    }
}

// Creates no hand. Phrase 0 uses the one from BuildPhrases, and phrase 1 gets its hand from
// PointAtLevelStartPlay.
void TutorialDialog::SetUpMapPhrase() {
    m_needsTarget = true;
    const MapBoard* map = App().m_mapBoard;
    if (m_specialMarker == "map_first_ap_stars_mode") {
        m_wayOn = m_tutorialHand ? m_tutorialHand->m_targetObj.Get() : nullptr;
    } else if (m_activePhraseId == 0) {
        // No hand means that no lone action point was found, and then the play button is not
        // offered as the way on either.
        m_wayOn = map && m_tutorialHand ? map->m_buttonPlay.Get() : nullptr;
    } else if (const LevelStartDialog* levelStart = LevelStart()) {
        // If the dialog is not open yet, m_wayOn stays null. IsWayOnGone allows for that in phrase
        // 1 by asking only whether the dialog exists.
        m_wayOn = levelStart->m_playButton;
    }
}

// Shared by add_5_cards, miss_turn and the first phrase of joker_tutor. A null button still sets
// m_needsTarget, so the missing way on is noticed.
void TutorialDialog::PointAtFreeBooster(Object* button) {
    m_wayOn = button;
    m_needsTarget = true;
    ShowFreeBadge(button);
    CreateTutorialHand(button, kSideAngle, kBesideRoundButton * HudScale());
    AddObjectToPhraseObjects(button);
    SetDark(true);
}

// Phrases 3 and 5 are free play and fall to the default: nothing is lifted or pointed at, and
// UpdateScript watches for the moves to run out.
void TutorialDialog::SetUpFirstLevelPhrase(GameBoard& table) {
    const Deck& deck = *table.m_deck;
    switch (m_activePhraseId) {
        case 0:
            SetDark(true);
            for (Card* card : table.m_cards) AddObjectToPhraseObjects(&card->GetObject());
            break;
        case 1: AddObjectToPhraseObjects(UpperCardOf(deck)); break;
        case 2: {
            // The script counts on the first level dealing this card. Without it the target is
            // null, and IsWayOnGone turns true.
            Card* eight = table.GetCardByName("8", "clubs");
            m_tutorialCard1 = m_wayOn = eight ? &eight->GetObject() : nullptr;
            m_needsTarget = true;
            CreateTutorialHand(m_wayOn, kUpAngle, kBelowCard * HudScale());
            if (m_tutorialHand) m_tutorialHand->SetAnimationSpeed(kHandAnimationSpeedOnCard);
            AddObjectToPhraseObjects(m_wayOn);
            break;
        }
        case 4:
            // Null when the pile is empty. The dark set here is taken off by MakeAllowedClick when
            // the deck is pressed.
            m_wayOn = NextPileCardOf(deck);
            m_needsTarget = true;
            CreateTutorialHand(m_wayOn, 0, kOnPileCard * HudScale());
            AddObjectToPhraseObjects(m_wayOn);
            SetDark(true);
            break;
        default: break;
    }
}

// Picks the set-up by marker. A marker without a branch, such as tutor_scroll, lifts nothing and
// shows only its text.
void TutorialDialog::SetUpTablePhrase(GameBoard& table) {
    const std::string_view marker = m_specialMarker;
    const int phrase = m_activePhraseId;
    const auto firstLocker = [&table](std::string_view kind) { return table.GetLockerToTeach(kind); };
    // The others darken the table; these decide phrase by phrase, and the slide of a wide table is to be seen.
    const bool darkByPhrase = marker == "first_level" || marker == "tutor_blot" || marker == "joker_tutor";
    if (!darkByPhrase && marker != "tutor_scroll") SetDark(true);

    if (marker == "first_level") {
        SetUpFirstLevelPhrase(table);
    } else if (marker == "tutor_overturn_locker" || marker == "tutor_lock" || marker == "tutor_baseball") {
        // The locker's kind is the marker without its first six characters: "tutor_lock" gives
        // "lock".
        LiftLockerWithCard(firstLocker(marker.substr(std::string_view("tutor_").size())));
    } else if (marker == "tutor_stungun") {
        const std::vector<CardLocker*> stunguns = table.GetCardLockersByName("stungun");
        // With several stunguns on the table none is lifted, and the text stands alone.
        if (stunguns.size() == 1) LiftLockersWithCards(stunguns);
    } else if (marker == "tutor_safe_suit") {
        std::vector<CardLocker*> safes = table.GetCardLockersByName("safe_suit");
        // Covered safes are dropped before the count, so one uncovered safe among three is still
        // lifted.
        std::erase_if(safes, [&table](const CardLocker* safe) { return !table.IsUpperLocker(*safe); });
        if (safes.size() == 1) LiftLockersWithCards(safes);
    } else if (marker == "tutor_blot") {
        if (phrase == 0) {
            LiftLockersWithCards(table.GetCardLockersByName("blot"));
            SetDark(true);
        }
    } else if (marker == "tutor_stungun_battery" || marker == "tutor_key") {
        const bool key = marker == "tutor_key";
        CardLocker* first = firstLocker(key ? "lock" : "stungun");
        CardLocker* second = firstLocker(key ? "key" : "stungun_battery");
        // Either of the two cards may be pressed: MakeAllowedClick accepts both, and IsWayOnGone
        // waits until neither is in the scene. m_wayOn names just the first.
        m_tutorialCard1 = m_wayOn = CardOf(first);
        m_tutorialCard2 = CardOf(second);
        m_needsTarget = true;
        LiftLockerWithCard(first);
        LiftLockerWithCard(second);
    } else if (marker == "tutor_surprize_box") {
        LiftLockersWithCards(table.GetUpperCardLockersByName("surprize_box"));
    } else if (marker == "tutor_add_cards") {
        if (const CardLocker* locker = firstLocker("add_cards")) {
            // The whole column around the locker is lifted, in the order in which the table lists
            // it.
            for (Object* object : table.BuildCardsAndLockersColumnContainLocker(*locker)) {
                AddObjectToPhraseObjects(object);
            }
        }
    } else if (marker == "tutor_red_black_card") {
        for (const std::string_view name : {"red", "black"}) {
            for (Card* card : table.GetAllCardsByName(name)) AddObjectToPhraseObjects(&card->GetObject());
        }
    } else if (marker == "tutor_double_card") {
        for (Card* card : table.GetDoubleCardsCardLockersByName()) AddObjectToPhraseObjects(&card->GetObject());
    } else if (marker == "tutor_spyglass") {
        LiftLockersWithCards(table.GetCardLockersByName("spyglass"));
    } else if (marker == "tutor_up_down_card") {
        LiftLockersWithCards(table.GetCardLockersByName("up_card", "down_card"));
    } else if (marker == "combo_meter") {
        if (table.m_comboBar) AddObjectToPhraseObjects(&table.m_comboBar->GetObject());
    } else if (marker == "add_5_cards") {
        PointAtFreeBooster(table.m_buy5CardsButton);
    } else if (marker == "miss_turn") {
        PointAtFreeBooster(table.m_buttonUndo);
    } else if (marker == "joker_tutor") {
        if (phrase == 0) {
            PointAtFreeBooster(table.m_buttonJoker);
        } else {
            // The dark stays on from the first phrase.
            AddObjectToPhraseObjects(UpperCardOf(*table.m_deck));
        }
    } else if (marker == "tutor_chain") {
        CardLocker* chain = firstLocker("chain");
        // The level set the first pile card for the first chain, which may lie covered where another does not.
        if (chain && chain->m_attachedCard) table.FitOpenCardToChainedCard(*chain->m_attachedCard);
        m_tutorialCard1 = m_wayOn = CardOf(chain);
        m_needsTarget = true;
        AddObjectToPhraseObjects(m_wayOn);
        if (chain) AddObjectToPhraseObjects(&chain->GetObject());
        // Read only after FitOpenCardToChainedCard, which may have changed the open card.
        AddObjectToPhraseObjects(UpperCardOf(*table.m_deck));
        CreateTutorialHand(m_wayOn, kUpAngle, kBelowCard * HudScale());
    } else if (marker == "tutor_rope") {
        // A rope holds two cards, while LiftLockersWithCards knows only m_attachedCard. Both cards
        // go in before the rope, to keep it on top.
        if (const CardLocker* rope = firstLocker("rope")) {
            if (rope->m_attachedCard) AddObjectToPhraseObjects(&rope->m_attachedCard->GetObject());
            if (rope->m_attachedCard2) AddObjectToPhraseObjects(&rope->m_attachedCard2->GetObject());
            AddObjectToPhraseObjects(&rope->GetObject());
        }
    }
}

// The dialog is looked up when the delay ends and not when the call is made, as it may open or
// close in between. If either dialog is closing by then, nothing happens.
void TutorialDialog::PointAtLevelStartPlay(float delay) {
    After(delay, [this] {
        LevelStartDialog* levelStart = LevelStart();
        if (m_onClose || !levelStart) return;
        m_wayOn = levelStart->m_playButton;
        CreateTutorialHand(levelStart->m_playButton, 0, kBelowPlayWord);
    });
}
