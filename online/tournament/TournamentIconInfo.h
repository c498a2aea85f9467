#pragma once

#include "engine/base/Ref.h"
#include "online/tournament/TournamentButtonAbstract.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

/// The map's tournament icon: the player's place and the time left.
///
/// Fields: type, timeLeftText, placeText.
class TournamentIconInfo : public TournamentButtonAbstract {
public:
    static void Describe(engine::Fields<TournamentIconInfo>& fields);

    void OnCreate() override;
    void Update() override;
    void UpdateButton() override;
    /// With `withScale`, a new place pops in.
    void SetNumber(bool withScale);
    void SetTimeLeft();

private:
    engine::Ref<engine::Label> m_timeLeftText;
    engine::Ref<engine::Label> m_placeText;
    int m_updateCnt = 0;
};
