#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// The coins that a flying picture carries to the HUD. They are paid when it lands, or else when it is destroyed, and
/// every save made meanwhile counts them in.
class FlyingCoins : public engine::Component {
public:
    static FlyingCoins& Load(engine::Object& coin, int coinsCount, std::string_view placement);
    static constexpr float kFlightTime = 0.8f;

    /// Flies a copy of `coinObj` to `target`: under `layer` at scale 1, or without one beside the original.
    static void FlyCopy(const engine::Object& coinObj, engine::Object* layer, engine::Vec2 target, int coinsCount,
                        std::string_view placement, float flightTime = kFlightTime);

    /// Pays only once.
    void Pay();
    void OnQuit() override { Pay(); }
    void OnDestroy() override { Pay(); }

private:
    int m_coinsCount = 0;
    std::string m_placement;
};
