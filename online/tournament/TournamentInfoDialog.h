#pragma once

#include "core/dialog/Dialog.h"
#include "story/map/BorrowedPlayButton.h"

/// The rules of the tournament, over the standings, which step aside meanwhile.
///
/// Fields: closeButton.
class TournamentInfoDialog : public Dialog {
public:
    static void Describe(engine::Fields<TournamentInfoDialog>& fields);
    TournamentInfoDialog() : Dialog(DialogTypes::TOURNAMENT_INFO_DIALOG) {}

    void Init();
    void HandleButtonPress(engine::Object& gameObj) override;
    /// Always at once.
    void Close(float delay) override;
    void BeforeDestroyFunc() override;

private:
    engine::Ref<engine::Object> m_closeButton;
    BorrowedPlayButton m_buttonPlay;
};
