/*
 * Fills a JSON answer with a snapshot of the running game. Board, dialogs and story position come
 * from the live game, the profile from the device's store, and a description of the table is added
 * when the card table is the active board. The driver serves to turn world points into screenshot
 * pixels. Ordered JSON keeps the keys in the order they were added.
 */
#include "tools/playtest/State.h"

#include <array>
#include <nlohmann/json.hpp>

#include "core/app/GameApp.h"
#include "core/board/BaseBoard.h"
#include "core/dialog/Dialog.h"
#include "core/profile/User.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "table/GameBoard.h"
#include "table/cards/Card.h"
#include "table/deck/Deck.h"
#include "table/lockers/CardLocker.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/TableSight.h"

namespace playtest {
namespace {

// Indexed by the value of BoardType, so the order here must follow that enum.
constexpr std::array kBoardNames = {"BASE_BOARD", "LOADING_BOARD", "MAP_BOARD", "GAME_BOARD", "TAMAGOCHI_CAT_BOARD"};
constexpr std::array kDialogNames = {"WIN_DIALOG",
                                     "LEVEL_START_DIALOG",
                                     "LOSE_DIALOG",
                                     "CHAPTER_GIFT_DIALOG",
                                     "BUY_HEARTS_DIALOG",
                                     "WAIT_DIALOG",
                                     "NO_INTERNET_DIALOG",
                                     "STORE_DIALOG",
                                     "TUTORIAL_DIALOG",
                                     "RATE_DIALOG",
                                     "MORE_GAMES_DIALOG",
                                     "EXIT_TO_MAP_DIALOG",
                                     "NOT_ENOUGHT_STARS_DIALOG",
                                     "NOT_ENOUGHT_TAMAGOCHI_STARS_DIALOG",
                                     "END_CHAPTER_DIALOG",
                                     "OFFER_DIALOG",
                                     "INTERSTITIAL_AD_REWARD_DIALOG",
                                     "INVESTIGATION_BOOK_DIALOG",
                                     "ROULETTE_DIALOG",
                                     "TOURNAMENT_DIALOG",
                                     "ENTER_NAME_DIALOG",
                                     "TOURNAMENT_INFO_DIALOG",
                                     "SELECT_LANG_DIALOG"};
// Catches a dialog type inserted before the last one without a name here. It compares counts, so
// two swapped names would pass.
static_assert(kDialogNames.size() == static_cast<std::size_t>(DialogTypes::SELECT_LANG_DIALOG) + 1);

// NO_DIALOG has no entry among the names and is answered before the lookup. Any other value past
// the end makes at() throw instead of reading beyond the array.
const char* NameOf(DialogTypes type) {
    return type == DialogTypes::NO_DIALOG ? "NO_DIALOG" : kDialogNames.at(static_cast<std::size_t>(type));
}

const char* BoardName() {
    const BaseBoard* board = App().GetActiveBoard();
    const BoardType type = board ? board->GetBoardType() : BoardType::LOADING_BOARD;
    return kBoardNames.at(static_cast<std::size_t>(type));
}

// A missing "faults" key means that the table was not checked, an empty list that it was and
// nothing was found.
nlohmann::ordered_json DescribeTable(const Driver& driver, const GameBoard& table) {
    using Json = nlohmann::ordered_json;
    const auto pixelOf = [&driver](engine::Vec2 point) {
        const engine::Vec2 pixel = driver.ToPixel(point);
        return Json{std::lround(pixel.x), std::lround(pixel.y)};
    };

    // Made an array at once, so that a table without cards gives [] and not null.
    Json cards = Json::array();
    for (const Card* card : table.m_cards) {
        // Destroyed cards are left out, so positions in this list need not match those in m_cards.
        if (!card) continue;
        cards.push_back({
            {"card", card->NameAndSuit()},
            {"open", card->m_opened},
            {"uncovered", table.IsUpperCard(*card)},
            {"locker", card->m_attachedLocker ? card->m_attachedLocker->m_name : ""},
            {"at", pixelOf(card->GetObject().WorldPosition())},
        });
    }
    Json description = {
        {"level", table.m_boardIdx},
        {"accepts_input", AcceptsInput(table)},
        {"open_card", table.m_deck->UpperCardNameAndSuit()},
        {"pile", table.m_deck->m_deckCards.size()},
        {"deck_at", pixelOf(DeckPoint(table))},
        {"cards", cards},
    };
    // While something is on its way, a card may well be out of its place.
    if (AcceptsInput(table)) description["faults"] = FindTableFaults(table);
    return description;
}

}  // namespace

void ReportState(const Driver& driver, nlohmann::ordered_json& answer) {
    // Checked first, so that this failure leaves the answer as it was.
    if (!Globals::gGameApp) throw Failure("the scene has no controller");
    answer["board"] = BoardName();
    // The dialogs are all added before the next key of the answer, because an ordered object keeps
    // its members in a vector and a new key can move them, which would leave this reference
    // dangling.
    auto& dialogs = answer["dialogs"] = nlohmann::ordered_json::array();
    for (const engine::Ref<Dialog>& dialog : App().m_dialogs) {
        if (dialog) dialogs.push_back(NameOf(dialog->Type()));
    }
    answer["investigation"] = Profile().GetActiveInvestigationId();
    answer["scene"] = Profile().GetActiveSceneId();
    answer["profile"] = engine::Device().GetStore().Get("save_xml");
    if (GameBoard* table = ActiveTable()) answer["table"] = DescribeTable(driver, *table);
}

}  // namespace playtest
