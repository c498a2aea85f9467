/*
 * Reads the map board's own fields to tell where the story stands. IsStoryOver builds on ActiveMap
 * and IsTelling; IsAtComingSoonScene does not, and so answers while another board is active.
 */
#include "tools/playtest/StorySight.h"

#include "core/app/GameApp.h"
#include "story/map/MapBoard.h"
#include "story/scene/ActionPoint.h"

namespace playtest {

MapBoard* ActiveMap() {
    MapBoard* map = App().m_mapBoard;
    return map && App().GetActiveBoard() == map && !App().IsTransfertTo() ? map : nullptr;
}

bool IsTelling(const MapBoard& map) {
    return map.m_scenePresentation || map.m_activePersonsDialog;
}

std::vector<ActionPoint*> OpenPoints(const MapBoard& map) {
    std::vector<ActionPoint*> points = map.GetEnabledOnSceneActionPoints();
    std::erase_if(points, [](const ActionPoint* point) {
        return point->IsFullyCompleted() || point->m_wasDisabledAsMaxAvailableInInterview;
    });
    return points;
}

engine::Vec2 CenterOf(const ActionPoint& point) {
    // An interview point is tapped at its own position, any other midway between its corners: (2,
    // 6) and (8, 2) give (5, 4).
    if (point.m_interviewAp) return point.GetObject().WorldPosition();
    return (point.m_leftUpCorner->WorldPosition() + point.m_rightDownCorner->WorldPosition()) * 0.5f;
}

bool IsAtComingSoonScene() {
    const MapBoard* map = App().m_mapBoard;
    return map && map->m_comingSoonScene;
}

bool IsStoryOver() {
    const MapBoard* map = ActiveMap();
    // The scene alone is not enough: ignored input, a conversation or an open dialog each keep the
    // answer false.
    return map && map->m_comingSoonScene && !map->IsInputIgnored() && !IsTelling(*map) && App().GetDialogsCount() == 0;
}

}  // namespace playtest
