/*
 * Keeps two labels on the map's icon in step with a weakly held tournament. The time runs on the
 * icon's own frame count, while the place changes only at creation or when UpdateButton or
 * SetNumber is called. When the tournament is gone, UpdateButton looks for a new one.
 */
#include "online/tournament/TournamentIconInfo.h"

#include "core/app/GameApp.h"
#include "core/text/Formatting.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "online/tournament/Tournament.h"
#include "online/tournament/TournamentController.h"

ENGINE_COMPONENT(TournamentIconInfo);

namespace {

constexpr int kFramesBetweenTimeLabels = 60;
constexpr float kPopScale = 0.4f;
constexpr float kPopTime = 0.15f;
constexpr int kEndedTextId = 679;

}  // namespace

void TournamentButtonAbstract::Describe(engine::Fields<TournamentButtonAbstract>& fields) {
    fields.Add("type", &TournamentButtonAbstract::_type);
}

// Replaces the held pointer in any case: without a controller or a tournament of this type it
// becomes empty, so no old one lingers.
void TournamentButtonAbstract::TakeTournament() {
    TournamentController* controller = App().m_tournamentController.Get();
    Tournament* tournament = controller ? controller->GetTournamentByType(_type) : nullptr;
    m_tournament = tournament ? tournament->weak_from_this() : std::weak_ptr<Tournament>();
}

void TournamentIconInfo::Describe(engine::Fields<TournamentIconInfo>& fields) {
    fields.Inherit<TournamentButtonAbstract>()
        .Add("timeLeftText", &TournamentIconInfo::m_timeLeftText)
        .Add("placeText", &TournamentIconInfo::m_placeText);
}

void TournamentIconInfo::OnCreate() {
    TakeTournament();
    SetNumber(false);
    SetTimeLeft();
}

void TournamentIconInfo::Update() {
    if (++m_updateCnt % kFramesBetweenTimeLabels == 0) SetTimeLeft();
}

void TournamentIconInfo::UpdateButton() {
    if (!GetTournament()) TakeTournament();
    // With EnableUpdate off the shown place stays as it is, though the tournament may just have
    // been taken anew.
    if (EnableUpdate) SetNumber(false);
}

void TournamentIconInfo::SetNumber(bool withScale) {
    const TournamentController* controller = App().m_tournamentController.Get();
    const Tournament* tournament = GetTournament();
    const int place = tournament ? tournament->GetMainTournamentData()._number : -1;
    // Without a tournament, before entering it, or at the starting place of -1, the label shows a
    // question mark.
    const bool placed = controller && controller->IsPlayerInTournament(_type) && place >= 0;
    const std::string text = placed ? std::to_string(place) : "?";
    if (!withScale || m_placeText->Text() == text) {
        m_placeText->SetText(text);
        return;
    }
    engine::Object& label = m_placeText->GetObject();
    // The label shrinks to 0.4, changes its text while smallest and grows back, 0.3 seconds in
    // all. The text is captured by copy because the callback runs after SetNumber has returned.
    engine::Tween(label).ScaleTo(kPopScale, kPopTime).OnComplete([this, text, &label] {
        m_placeText->SetText(text);
        engine::Tween(label).ScaleTo(1, kPopTime);
    });
}

void TournamentIconInfo::SetTimeLeft() {
    const Tournament* tournament = GetTournament();
    // Without a tournament the label keeps its last text.
    if (!tournament) return;
    const float timeLeft = tournament->GetTournamentTimeLeft();
    m_timeLeftText->SetText(timeLeft > 0 ? CommonFunctions::ConvertTimeToStrForTextLabel(timeLeft, true)
                                         : App().GetGameText(kEndedTextId));
}
