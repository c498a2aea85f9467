#pragma once

#include <string_view>
#include <vector>

#include "story/map/PlayButtonDialog.h"

namespace engine {
class Label;
}

class Tournament;
class TournamentPlayerPanel;

/// The standings of the daily tournament, with the player's own row pinned to the edge of the list when it scrolls
/// out of view. It borrows the map's play button: play a level while the tournament runs, take the chest once it
/// has ended.
///
/// Fields: closeButton, infoButton, timeLeftText, panelsRoot, playerDummyDown, playerDummyUp, upperRectDummyObj,
/// downRectDummyObj, hint.
class TournamentDialog : public PlayButtonDialog {
public:
    static void Describe(engine::Fields<TournamentDialog>& fields);
    TournamentDialog() : PlayButtonDialog(DialogTypes::TOURNAMENT_DIALOG) {}

    void Init(std::string_view forcePlayerName);
    void Update() override;
    void LateUpdate() override;
    void HandleButtonPress(engine::Object& gameObj) override;
    void BeforeDestroyFunc() override;
    /// The rules dialog hands the play button back.
    void WasShownAfterTournamentInfo();

    const std::vector<engine::Ref<TournamentPlayerPanel>>& Panels() const { return m_tournamentPanels; }

private:
    void CreateUserPanels(std::string_view forcePlayerName);
    void UpdateTimeLeftText();
    void UpdatePlayButtonText();
    void CheckIfNeedRelinkPlaerPanel();
    void CheckClickOnChest();
    void HidePrizes(const TournamentPlayerPanel* skip);
    void MakeClickOnPlayButtonAction();
    bool HasEnded() const;
    /// The map's play button while the dialog has it.
    engine::Object* BorrowedButton() const;
    int OwnPlace() const;

    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::Object> m_infoButton;
    float m_buttonPlayHomeX = 0;
    engine::Ref<engine::Label> m_timeLeftText;
    engine::Ref<engine::Object> m_panelsRoot;
    engine::Ref<engine::Object> m_playerDummyDown;
    engine::Ref<engine::Object> m_playerDummyUp;
    engine::Ref<engine::Object> m_upperRectDummyObj;
    engine::Ref<engine::Object> m_downRectDummyObj;
    /// How to enter, for a player who has not scored yet.
    engine::Ref<engine::Object> m_hint;
    bool m_playerRelinkedDown = false;
    bool m_playerRelinkedUp = false;
    float m_playerPanelPosY = 0;

    std::weak_ptr<Tournament> m_tournament;
    std::vector<engine::Ref<TournamentPlayerPanel>> m_tournamentPanels;
    engine::Ref<TournamentPlayerPanel> m_playerPanel;
};
