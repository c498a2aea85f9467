/*
 * Gives out texts through GameTextManager and sets the language, which is a postfix kept in
 * Globals::gCurrentLangPostfix. InitLangPostfix takes it from the profile's saved choice, and
 * GameLangWasChanged replaces it during play, builds a new text manager and refreshes what the
 * scene already shows.
 */
#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/text/GameTextManager.h"
#include "core/text/Language.h"
#include "core/ui/IranFontChanger.h"
#include "core/ui/StringGetter.h"
#include "core/util/Assert.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "story/map/MapBoard.h"
#include "story/scene/ActionPoint.h"

std::string GameApp::GetGameText(int textId, bool canApplayArabianFix) const {
    return m_gameTextManager->GetGameText(textId, canApplayArabianFix);
}

// The reference should not be kept across GameLangWasChanged, which replaces the manager it came
// from.
const std::string& GameApp::GetStoredText(int textId) const {
    return m_gameTextManager->GetStoredText(textId);
}

std::string GameApp::GetMultilineText(int textId, engine::Label& textField) const {
    return m_gameTextManager->GetMultilineText(textId, textField);
}

std::string GameApp::GetMultilineText(int textId, int maxSymbolsCount) const {
    return m_gameTextManager->GetMultilineText(textId, maxSymbolsCount);
}

void GameApp::InitLangPostfix() {
    // Set first, so that both early returns below leave a known language in place.
    Globals::gCurrentLangPostfix = Language::kDefault;
    const std::string forceLang = m_user->GetFlag(Language::kChoiceFlag);
    if (forceLang.empty()) return;
    // The postfix goes into file names, so nothing but the five will do.
    if (!myassert(Language::IsKnown(forceLang), "force_lang names no known language")) return;
    Globals::gCurrentLangPostfix = forceLang;
    engine::Log("forceLang = {}", forceLang);
}

// Changes the running game only: the choice is not written to the profile here.
void GameApp::GameLangWasChanged(std::string_view newLangPostfix) {
    if (!myassert(Language::IsKnown(newLangPostfix), "Unknown language")) return;
    Globals::gCurrentLangPostfix = newLangPostfix;
    // The manager is given no language, so the postfix is set before it is built. The refreshes
    // below have to follow, or they would fetch texts from the old manager.
    m_gameTextManager = std::make_unique<GameTextManager>();

    for (StringGetter* getter : engine::Scene().FindAll<StringGetter>()) getter->LoadText();
    for (ActionPoint* point : engine::Scene().FindAll<ActionPoint>()) point->UpdateTexts();
    for (IranFontChanger* changer : engine::Scene().FindAll<IranFontChanger>()) changer->TryChangeFontIfNeed();
    if (m_mapBoard && m_mapBoard->m_activeBoard) m_mapBoard->SetPlayButtonTextAndWidth(false, false);
    if (m_mapBoard) m_mapBoard->UpdateInvestigationProgressText();
}

void GameApp::FindAndMarkAllTextsWithoutFontChanger() {
    for (engine::Label* label : engine::Scene().FindAll<engine::Label>()) {
        // Overwrites the label's own text, which is not kept anywhere here.
        if (!label->GetObject().Get<IranFontChanger>()) label->SetText("not found changer");
    }
}
