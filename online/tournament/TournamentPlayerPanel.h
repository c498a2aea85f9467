#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "online/tournament/TournamentData.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

/// One row of the standings: place, flag, name and points, and for the first ten a chest whose prizes show in a
/// bubble. Names come from other players and are shown as they are, never as markup.
///
/// Fields: rootObj, placeText, starsCountText, playerName, chestRoot, place1Back, place2Back, place3Back,
/// backgroundImage, regionImage, chestsRootForClick, prizesBack, prizesBackDummy.
class TournamentPlayerPanel : public engine::Component {
public:
    static void Describe(engine::Fields<TournamentPlayerPanel>& fields);

    void Init(const InternetUserData& playerDataInfo, const TournamentPlayerData& playerData,
              std::string_view forceName, bool isLocalPlayer);
    void LateUpdate() override;

    /// False when it is open already or the place wins nothing.
    bool ShowPrize();
    void HidePrize();
    bool HasChest() const;
    /// Whether a world point lies on the chest.
    bool IsOnChest(engine::Vec2 point) const;

    const TournamentPlayerData& PlayerData() const { return m_playerData; }
    engine::Object& RootObj() const { return *m_rootObj; }
    engine::Object& PrizesBack() const { return *m_prizesBack; }
    engine::Object* ChestObj() const { return m_chestObj.Get(); }

private:
    void CreateChest();
    void SetFlag(std::string_view region);

    engine::Ref<engine::Object> m_rootObj;
    engine::Ref<engine::Label> m_placeText;
    engine::Ref<engine::Label> m_starsCountText;
    engine::Ref<engine::Label> m_playerName;
    engine::Ref<engine::Object> m_chestRoot;
    engine::Ref<engine::Object> m_place1Back;
    engine::Ref<engine::Object> m_place2Back;
    engine::Ref<engine::Object> m_place3Back;
    engine::Ref<engine::Image> m_backgroundImage;
    engine::Ref<engine::Image> m_regionImage;
    engine::Ref<engine::Object> m_chestsRootForClick;
    engine::Ref<engine::Object> m_prizesBack;
    engine::Ref<engine::Object> m_prizesBackDummy;
    engine::Ref<engine::Object> m_chestObj;
    bool m_prizesVisible = false;
    bool m_prizesFilled = false;
    TournamentPlayerData m_playerData;
};
