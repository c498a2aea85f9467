#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/dialog/Dialog.h"

/// Offers the five languages. A tap tries one at once; only "Continue" keeps it for the next start.
///
/// Fields: closeButton (optional), continueButton, and russianLangButton ... persianLangButton, each with the children
/// "back", "back_selected", "text_label" and "text_label_selected".
class SelectLangDialog : public Dialog {
public:
    static void Describe(engine::Fields<SelectLangDialog>& fields);
    SelectLangDialog() : Dialog(DialogTypes::SELECT_LANG_DIALOG) {}

    void Init();
    void HandleButtonPress(engine::Object& gameObj) override;

private:
    void TryLanguage(std::string_view postfix);
    void KeepLanguage();
    void SetButtonActiveUnactiveState(std::string_view postfix);

    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::Object> m_continueButton;
    engine::Ref<engine::Object> m_russianLangButton;
    engine::Ref<engine::Object> m_englishLangButton;
    engine::Ref<engine::Object> m_germanLangButton;
    engine::Ref<engine::Object> m_frenchLangButton;
    engine::Ref<engine::Object> m_persianLangButton;

    std::map<std::string_view, engine::Ref<engine::Object>> m_buttonsByLang;
    std::string m_needLang;
};
