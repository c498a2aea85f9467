/*
 * Turns a press on a game's button into a visit to its store page, and leaves other buttons to
 * NoticeDialog.
 */
#include "dialogs/small/MoreGamesDialog.h"

#include <algorithm>

#include "core/app/Game.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(MoreGamesDialog);

namespace {

constexpr int kHeaderText = 46;
constexpr float kStorePageDelay = 0.6f;

}  // namespace

void MoreGamesDialog::Describe(engine::Fields<MoreGamesDialog>& fields) {
    fields.Inherit<NoticeDialog>().Add("gameButtons", &MoreGamesDialog::m_gameButtons);
}

void MoreGamesDialog::Init() {
    InitNotice(kHeaderText);
    for (engine::Object* game : m_gameButtons) BindButton(game);
}

void MoreGamesDialog::HandleButtonPress(engine::Object& gameObj) {
    const auto game = std::find(m_gameButtons.begin(), m_gameButtons.end(), &gameObj);
    if (game == m_gameButtons.end()) return NoticeDialog::HandleButtonPress(gameObj);
    Close(0);
    // The button's place in the list picks the address, so the third button takes index 2. There
    // must be at least as many addresses as buttons.
    OpenStorePage(Game::Settings().otherGameUrls.at(game - m_gameButtons.begin()), kStorePageDelay);
}
