/*
 * Binds the map's buttons and turns each press into an action. HandleButtonPress offers a press to
 * HandleIconPress first, then compares it with one button after another, and leaves whatever
 * remains to the sound and music handler. The options panel has one state, m_optionShown, which
 * changes here only through SetOptionsShown. Opening the panel also slides the right icon
 * container away, and closing it calls the container back.
 */
#include <fmt/core.h>

#include "core/app/Game.h"
#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"

#include "online/tournament/TournamentIconInfo.h"
#include "story/talk/PersonsDialog.h"

using engine::Object;

namespace {

constexpr std::string_view kClickSound = "button_click";

}  // namespace

void MapBoard::InitButtons() {
    BindButtons({m_buttonOptions, m_buttonSound, m_buttonMusic, m_buttonLang, m_buttonTamagochiMode, m_buttonStars,
                 m_buttonPlay, m_buttonHearts, m_buttonCoins, m_investigationProgressObj, m_buttonSkipDialog});
    BindButtons({m_loadLevelButton, m_loadSceneButton, m_resetProgressButton, m_addCoinsAndBoostersButton,
                 m_storyModeButton, m_passSceneButton});
    // DebugPanel() is looked up as the parent of m_loadLevelButton, so that pointer must be set
    // before this runs.
    DebugPanel().SetActive(false);
    m_appVersionTextLabel->Get<engine::Label>()->SetText(
        fmt::format("Version {} {}", Game::Settings().version, Globals::gInvestigationsCount));
    for (Object* option : {m_buttonMusic, m_buttonSound, m_buttonLang, m_appVersionTextLabel}) option->SetActive(false);
    // Shown on activation, and only where the build has the cat's room.
    m_buttonTamagochiMode->SetActive(false);
}

void MapBoard::HandleButtonPress(Object& gameObj) {
    const Object* pressed = &gameObj;
    if (HandleIconPress(gameObj)) return;
    if (pressed == m_buttonOptions) {
        PlaySound(kClickSound);
        ToggleDebugPanel();
        SetOptionsShown(!m_optionShown);
    } else if (pressed == m_buttonPlay) {
        MakeClickPlayButtonAction();
    } else if (pressed == m_investigationProgressObj) {
        PlaySound(kClickSound);
        App().CreateInvestigationBookDialog();
    } else if (pressed == m_buttonStars) {
        // The dialog borrows the play button.
        if (!IfButtonPlayOnInitialPos()) return;
        PlaySound(kClickSound);
        OpenNotEnoughStarsDialog();
    } else if (pressed == m_buttonSkipDialog) {
        PlaySound(kClickSound);
        // With no dialog running, the press makes the click sound and nothing else.
        if (m_activePersonsDialog) m_activePersonsDialog->Skip();
    } else if (pressed->IsInside(DebugPanel())) {
        // Any press inside the panel ends here, even one HandleDebugPress doesn't know, so it
        // can't fall through to the branches below.
        HandleDebugPress(pressed);
    } else if (pressed == m_buttonTamagochiMode) {
        PlaySound(kClickSound);
        // The scene is named "map" in both modes, so this flag is what tells them apart:
        // InitHudElementsInitialPositions, for one, skips the first tutorial when it is set.
        Globals::gInTamagochiMode = true;
        App().StartLoadScene("map", true);
    } else if (m_tournamentIconInfo && pressed == &m_tournamentIconInfo->GetObject()) {
        TournamentIconPressed();
    } else if (pressed == m_buttonLang) {
        PlaySound(kClickSound);
        App().CreateSelectLangDialog();
    } else {
        HandleSoundMusicPress(gameObj, *m_buttonSound, *m_buttonMusic);
    }
}

void MapBoard::SetOptionsShown(bool shown) {
    // exchange stores the new state and returns the old one. If they are equal nothing moves, so
    // HideHud can ask for false with the panel already closed and not bring the right container
    // back.
    if (std::exchange(m_optionShown, shown) == shown) return;
    // Both methods take the same parameters, so one argument list serves either way; the nullptr
    // stands in the place of the exit button.
    const auto change = shown ? &MapBoard::ShowOptionsOnHud : &MapBoard::HideOptionsOnHud;
    (this->*change)(*m_optionsBack, *m_buttonSound, *m_buttonMusic, m_buttonLang, nullptr, *m_appVersionTextLabel);
}

void MapBoard::ShowOptionsOnHud(Object& backObj, Object& buttonSound, Object& buttonMisic, Object* buttonLang,
                                Object* buttonExit, Object& appVersionTextLabel) {
    BaseBoard::ShowOptionsOnHud(backObj, buttonSound, buttonMisic, buttonLang, buttonExit, appVersionTextLabel);
    HideRightOptionalButtonsConatiner(true);
}

void MapBoard::HideOptionsOnHud(Object& backObj, Object& buttonSound, Object& buttonMisic, Object* buttonLang,
                                Object* buttonExit, Object& appVersionTextLabel) {
    BaseBoard::HideOptionsOnHud(backObj, buttonSound, buttonMisic, buttonLang, buttonExit, appVersionTextLabel);
    ReturnRightOptionalButtonsConatinerToInitialPos();
}

void MapBoard::CloseOptionsOnClickElsewhere() {
    // An open dialog keeps the panel as it is, since clicks then belong to the dialog.
    if (!m_optionShown || !engine::Input().WasPressed() || App().GetDialogsCount() > 0) return;
    // The options button counts as near because its own press toggles the panel: if the panel were
    // closed here first, that press would open it again.
    if (IsClickFarFromOptionButtons({m_buttonOptions, m_buttonSound, m_buttonMusic, m_buttonLang})) {
        SetOptionsShown(false);
    }
}
