/*
 * Runs particle systems for known spans of time and compares how many particles live and where the
 * first one is drawn. Counts come from the system itself, positions from the vertices of the
 * engine's draw list.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Make(const std::string& fields) {
        return *Build("<ParticleSystem " + fields + "/>").Get<ParticleSystem>();
    }

    Vec2 FirstParticle() {
        const auto& corners = m_engine->BuildDrawList().vertices;
        // Corners 0 and 2 lie opposite each other, so their middle is the centre of the first
        // quad.
        return ScreenToWorld(Vec2(corners.at(0).x + corners.at(2).x, corners.at(0).y + corners.at(2).y) / 2.0f);
    }
};

TEST_F(ParticleSystemTest, OneLongStepGivesWhatManyShortOnesDo) {
    // Bursts repeated every 0.7 seconds include those at 2.1 and 2.8; with a life of 1 only these
    // two are alive at 3, hence 14.
    const struct {
        const char* fields;
        int aliveAfterThreeSeconds;
    } cases[] = {
        {R"(loop="true" rate="10" life="0.95")", 9},
        {R"(rate="10" duration="0.95" life="5")", 10},
        {R"(burst="7" life="5")", 7},
        {R"(burst="7" life="1")", 0},
        {R"(burst="7" delay="4")", 0},
        {R"(burst="7" autoPlay="false" life="5")", 0},
        {R"(burst="7" loop="true" duration="0.7" life="1")", 14},
        {R"(loop="true" prewarm="true" rate="0.9" life="9.5")", 9},
        {R"(loop="true" rate="100000" life="5")", ParticleSystem::kMaxParticles},
    };
    for (const auto& [fields, alive] : cases) {
        for (int steps : {1, 300}) {
            ParticleSystem& system = Make(fields);
            for (int i = 0; i < steps; ++i) system.Simulate(3.0f / steps);
            EXPECT_EQ(system.ParticleCount(), alive) << fields << " in " << steps;
        }
    }
}

TEST_F(ParticleSystemTest, FallsDownInTheWorldAndFollowsItsObjectUnlessInWorldSpace) {
    for (bool worldSpace : {false, true}) {
        ParticleSystem& system = Make(fmt::format(
            R"(burst="1" life="9" speed="50" direction="0" gravity="40" rotation="90" scale="2" worldSpace="{}")",
            worldSpace));
        Run(1);
        system.GetObject().SetLocalX(300);
        // The scale doubles the speed to 100 and the rotation points it upwards, while gravity
        // takes 40 / 2 = 20 in world units, which leaves a height of 80.
        EXPECT_LT(glm::distance(FirstParticle(), Vec2(worldSpace ? 0 : 300, 80)), 1);
        system.GetObject().DestroyNow();
    }
}

TEST_F(ParticleSystemTest, WindsDownEarlyAndLeavesTheGamesDiceAlone) {
    // This is a copy, so equal next values at the end mean that the particles drew nothing from
    // the game's own stream.
    RandomStream dice = Random();
    ParticleSystem& system = Make(R"(loop="true" rate="50" life="5 9")");
    Run(1);
    system.Stop();
    const int count = system.ParticleCount();
    system.LimitRemainingLife(0.5f);
    Run(0.4f);
    EXPECT_EQ(system.ParticleCount(), count);
    Run(0.2f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(Random().Next(), dice.Next());
}

}  // namespace
}  // namespace engine
