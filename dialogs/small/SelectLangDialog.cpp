/*
 * Keeps the player's choice in m_needLang, apart from the language in force, and shows the
 * matching button as selected. The map filled in Init drives the binding, the press lookup and the
 * highlight alike, so a further language needs an entry there. A press on a language updates the
 * choice and switches the game at once, while the continue button writes the choice to the
 * profile.
 */
#include "dialogs/small/SelectLangDialog.h"

#include "core/app/GameApp.h"
#include "core/board/LoadingBoard.h"
#include "core/profile/User.h"
#include "core/text/Language.h"
#include "core/util/Assert.h"
#include "engine/base/Log.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(SelectLangDialog);

void SelectLangDialog::Describe(engine::Fields<SelectLangDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &SelectLangDialog::m_closeButton)
        .Add("continueButton", &SelectLangDialog::m_continueButton)
        .Add("russianLangButton", &SelectLangDialog::m_russianLangButton)
        .Add("englishLangButton", &SelectLangDialog::m_englishLangButton)
        .Add("germanLangButton", &SelectLangDialog::m_germanLangButton)
        .Add("frenchLangButton", &SelectLangDialog::m_frenchLangButton)
        .Add("persianLangButton", &SelectLangDialog::m_persianLangButton);
}

void SelectLangDialog::Init() {
    // Must be filled before the loop below and before the highlight, since both walk it. The keys
    // are views, so the text behind them has to outlive the dialog.
    m_buttonsByLang = {{Language::kRussian, m_russianLangButton},
                       {Language::kEnglish, m_englishLangButton},
                       {Language::kGerman, m_germanLangButton},
                       {Language::kFrench, m_frenchLangButton},
                       {Language::kPersian, m_persianLangButton}};
    for (const auto& [postfix, button] : m_buttonsByLang) BindButton(button);
    BindButton(m_continueButton);
    if (m_closeButton) BindButton(m_closeButton);

    // Both looks of the Persian button carry their own label, so each is shaped. The result
    // replaces the text it was made from, which is why this belongs in one-time setup.
    for (const char* name : {"text_label", "text_label_selected"}) {
        engine::Label& label = *m_persianLangButton->Find<engine::Label>(name);
        label.SetText(ShapePersian(label.Text()));
    }

    // Starting from the current language means that Continue, pressed first, saves the language
    // already in use.
    m_needLang = Globals::gCurrentLangPostfix;
    SetButtonActiveUnactiveState(m_needLang);
}

void SelectLangDialog::HandleButtonPress(engine::Object& gameObj) {
    if (&gameObj == m_closeButton) return Close(0);
    if (&gameObj == m_continueButton) return KeepLanguage();
    for (const auto& [postfix, button] : m_buttonsByLang) {
        if (&gameObj == button) return TryLanguage(postfix);
    }
    myassert(false, "Not a button of the language dialog");
}

void SelectLangDialog::TryLanguage(std::string_view postfix) {
    m_needLang = postfix;
    SetButtonActiveUnactiveState(postfix);
    // A press on the language already in force only renews the choice and the highlight. The
    // change itself comes last, when both are settled.
    if (postfix != Globals::gCurrentLangPostfix) App().GameLangWasChanged(postfix);
}

void SelectLangDialog::KeepLanguage() {
    Profile().SetFlag(Language::kChoiceFlag, m_needLang);
    engine::Log("Set force_lang {}", m_needLang);
    // The loading board sees the flag and takes its copy of the dialog away with the scene.
    const LoadingBoard* loadingBoard = App().m_loadingBoard;
    // The dialog closes itself when there is no loading board, or when that board has no active
    // board set.
    if (!loadingBoard || !loadingBoard->m_activeBoard) Close(0);
}

void SelectLangDialog::SetButtonActiveUnactiveState(std::string_view postfix) {
    // The two looks are switched in opposite directions, so a button shows one or the other. A
    // name that matches no key leaves every button unselected.
    for (const auto& [language, button] : m_buttonsByLang) {
        const bool selected = language == postfix;
        for (const char* name : {"back", "text_label"}) button->Find(name)->SetActive(!selected);
        for (const char* name : {"back_selected", "text_label_selected"}) button->Find(name)->SetActive(selected);
    }
}
