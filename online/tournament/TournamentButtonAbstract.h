#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "online/tournament/TournamentData.h"

class Tournament;

/// A map button that shows one kind of tournament. The controller keeps a list of them and tells them when the
/// standings change.
///
/// Fields: type (the kind, as its number).
class TournamentButtonAbstract : public engine::Component {
public:
    static void Describe(engine::Fields<TournamentButtonAbstract>& fields);

    virtual void UpdateButton() = 0;

    TournamentType Type() const { return _type; }
    /// None once the tournament has been removed.
    Tournament* GetTournament() const { return m_tournament.lock().get(); }

    bool EnableUpdate = true;

protected:
    void TakeTournament();

    TournamentType _type = TournamentType::Daily;
    std::weak_ptr<Tournament> m_tournament;
};
