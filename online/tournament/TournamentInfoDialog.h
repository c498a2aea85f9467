#pragma once

#include "story/map/PlayButtonDialog.h"

/// The rules of the tournament, over the standings, which step aside meanwhile.
///
/// Fields: closeButton.
class TournamentInfoDialog : public PlayButtonDialog {
public:
    static void Describe(engine::Fields<TournamentInfoDialog>& fields);
    TournamentInfoDialog() : PlayButtonDialog(DialogTypes::TOURNAMENT_INFO_DIALOG) {}

    void Init();
    void HandleButtonPress(engine::Object& gameObj) override;
    /// Always at once.
    void Close(float delay) override;

private:
    engine::Ref<engine::Object> m_closeButton;
};
