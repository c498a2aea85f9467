#pragma once

#include "dialogs/level/SadCatDialog.h"

/// Asks before the player leaves a level that is still being played.
///
/// Fields: toMapButton.
class ExitToMapDialog : public SadCatDialog {
public:
    static void Describe(engine::Fields<ExitToMapDialog>& fields);
    ExitToMapDialog() : SadCatDialog(DialogTypes::EXIT_TO_MAP_DIALOG) {}

    void Init();
    void HandleButtonPress(engine::Object& gameObj) override;

private:
    void Leave();

    engine::Ref<engine::Object> m_toMapButton;
};
