#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Ui.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace engine {
namespace {

using EventType = platform::InputEvent::Type;

platform::Platform* g_device = nullptr;

bool ChangesFocus(const platform::InputEvent& event) {
    return event.type == EventType::FocusLost || event.type == EventType::FocusGained;
}

/// A mouse reports many moves a frame, and each would cost a hit test; of a run of them only the last counts.
bool IsSuperseded(std::span<const platform::InputEvent> rest) {
    return rest.size() > 1 && rest[0].type == EventType::PointerMove && rest[1].type == EventType::PointerMove;
}

}  // namespace

/// Each may use those above it while it is built and torn down.
struct Engine::Services {
    FrameClock clock;
    GameRandom random{Device().RandomSeed()};
    InputState input;
    TweenRunner tweens;
    AnimatorRunner animators;
    SceneGraph scene;
    UiEvents ui;
    ResourceStore resources;
    FontLibrary fonts;
    SceneRenderer renderer;
};

Engine::Engine(platform::Platform& platform) {
    g_device = &platform;
    m_services = std::make_unique<Services>();
}

Engine::~Engine() {
    Scene().Quit();
    m_services.reset();
    g_device = nullptr;
}

void Engine::RunFrame(float seconds, std::span<const platform::InputEvent> events) {
    Simulate(seconds, events);
    if (m_hasFocus) BuildDrawList();
}

void Engine::Simulate(float seconds, std::span<const platform::InputEvent> events) {
    bool willRun = m_hasFocus;
    for (const platform::InputEvent& event : events) {
        if (!ChangesFocus(event)) continue;
        willRun = event.type == EventType::FocusGained;
        // The game reads the time away from the wall clock; it must not come in as frame time too.
        seconds = std::min(seconds, FrameClock::kFixedStep);
    }

    // After a pause the old input stays, so that the game sees the release that the loss of focus made.
    if (m_hasFocus) Input().BeginFrame();
    if (willRun) {
        Time().BeginFrame(seconds);
        Scene().FinishLoad();
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!IsSuperseded(events.subspan(i))) Handle(events[i]);
    }
    if (willRun) Advance(Time().Delta());
}

void Engine::Handle(const platform::InputEvent& event) {
    const bool gainsFocus = event.type == EventType::FocusGained;
    if (m_hasFocus == gainsFocus) return;  // Either a repeated gain, or input that was not meant for us.

    Input().Handle(event);
    Ui().Handle(event);
    if (ChangesFocus(event)) {
        m_hasFocus = gainsFocus;
        Scene().AnnounceFocus(m_hasFocus);
    }
}

void Engine::Advance(float seconds) {
    Scene().RunFixedSteps(seconds);
    Scene().RunUpdates();
    m_services->tweens.Advance(seconds);
    m_services->animators.Advance(seconds);
    Scene().RunLateUpdates();
    Scene().FinishDestruction();
    Resources().Update();
    m_services->animators.PoseNewcomers();
    // Here and not with the draw list, so that a run is the same whether or not it is watched.
    Ui().UpdateLayouts();
}

const platform::DrawList& Engine::BuildDrawList() {
    return Renderer().Build();
}

void Engine::Present() {
    Device().GetGraphics().Present(LastDrawList());
}

const platform::DrawList& Engine::LastDrawList() const {
    return Renderer().LastDrawList();
}

platform::Platform& Device() {
    return *g_device;
}

Vec2 ScreenSize() {
    const platform::Size size = Device().GetGraphics().ScreenSize();
    return Vec2(size.width, size.height);
}

}  // namespace engine
