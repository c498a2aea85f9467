#pragma once

#include <string>

#include "core/dialog/Dialog.h"

namespace engine {
class InputField;
}

/// Asks the player for the name under which the other players see him: one word of letters and digits.
///
/// Fields: closeButton, continueButton, inputField.
class EnterNameDialog : public Dialog {
public:
    static void Describe(engine::Fields<EnterNameDialog>& fields);
    EnterNameDialog() : Dialog(DialogTypes::ENTER_NAME_DIALOG) {}

    void Init(bool needCreateTournamentDialog);
    void HandleButtonPress(engine::Object& gameObj) override;

private:
    void OnChangeUserName(const std::string& typed);

    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::Object> m_continueButton;
    engine::Ref<engine::InputField> m_inputField;
    std::string m_userName;
    bool m_needCreateTournamentDialog = true;
};
