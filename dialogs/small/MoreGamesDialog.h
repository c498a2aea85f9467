#pragma once

#include <vector>

#include "dialogs/small/NoticeDialog.h"

/// Shows the maker's other games; each leads to its store page.
///
/// Fields: gameButtons, in the order of `BuildSettings::otherGameUrls`.
class MoreGamesDialog : public NoticeDialog {
public:
    static void Describe(engine::Fields<MoreGamesDialog>& fields);
    MoreGamesDialog() : NoticeDialog(DialogTypes::MORE_GAMES_DIALOG) {}

    void Init();
    void HandleButtonPress(engine::Object& gameObj) override;

private:
    std::vector<engine::Ref<engine::Object>> m_gameButtons;
};
