/*
 * Fills in the connection notice: InitNotice sets up the shared header and close button, and Init
 * adds what is particular to this dialog.
 */
#include "dialogs/small/NoInternetDialog.h"

#include "core/app/GameApp.h"
#include "core/util/Buttons.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(NoInternetDialog);

namespace {

constexpr int kOkText = 9;
constexpr int kInfoText = 19;
constexpr int kHeaderText = 20;
constexpr int kInfoLineLength = 25;

}  // namespace

void NoInternetDialog::Describe(engine::Fields<NoInternetDialog>& fields) {
    fields.Inherit<NoticeDialog>().Add("infoTextObj", &NoInternetDialog::m_infoTextObj);
}

void NoInternetDialog::Init() {
    InitNotice(kHeaderText);
    // The inherited close button serves as the confirmation, so NoticeDialog handles its press and
    // no handler is needed here.
    CommonFunctions::SetButtonText(m_closeButton, App().GetGameText(kOkText));
    m_infoTextObj->SetText(App().GetMultilineText(kInfoText, kInfoLineLength));
}
