#include <fmt/core.h>

#include "core/app/Game.h"
#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"

using engine::Object;

namespace {

constexpr std::string_view kClickSound = "button_click";

}  // namespace

void MapBoard::InitButtons() {
    BindButtons({m_buttonOptions, m_buttonSound, m_buttonMusic, m_buttonLang, m_buttonStars, m_buttonPlay,
                 m_buttonHearts, m_buttonCoins});
    m_appVersionTextLabel->Get<engine::Label>()->SetText(
        fmt::format("Version {} {}", Game::Settings().version, Globals::gInvestigationsCount));
    for (Object* option : {m_buttonMusic, m_buttonSound, m_buttonLang, m_appVersionTextLabel}) option->SetActive(false);
}

void MapBoard::HandleButtonPress(Object& gameObj) {
    const Object* pressed = &gameObj;
    if (pressed == m_buttonOptions) {
        PlaySound(kClickSound);
        SetOptionsShown(!m_optionShown);
    } else if (pressed == m_buttonPlay) {
        MakeClickPlayButtonAction();
    } else if (pressed == m_buttonLang) {
        PlaySound(kClickSound);
        App().CreateSelectLangDialog();
    } else {
        HandleSoundMusicPress(gameObj, *m_buttonSound, *m_buttonMusic);
    }
}

void MapBoard::SetOptionsShown(bool shown) {
    if (std::exchange(m_optionShown, shown) == shown) return;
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
    if (!m_optionShown || !engine::Input().WasPressed() || App().GetDialogsCount() > 0) return;
    if (IsClickFarFromOptionButtons({m_buttonOptions, m_buttonSound, m_buttonMusic, m_buttonLang})) {
        SetOptionsShown(false);
    }
}
