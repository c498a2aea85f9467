#pragma once

#include "dialogs/small/NoticeDialog.h"

/// Says that there is no connection.
///
/// Fields: infoTextObj.
class NoInternetDialog : public NoticeDialog {
public:
    static void Describe(engine::Fields<NoInternetDialog>& fields);
    NoInternetDialog() : NoticeDialog(DialogTypes::NO_INTERNET_DIALOG) {}

    void Init();

private:
    engine::Ref<engine::Label> m_infoTextObj;
};
