/*
 * Drives an engine on a headless platform by hand. Each frame made here moves the platform's clock
 * first and then runs the engine for the same time, so the two stay in step. The log sink belongs
 * to the fixture from before the engine starts until after it is gone, and errors still held at
 * the end become test failures.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "tests/support/Paths.h"

namespace {

using EventType = platform::InputEvent::Type;

constexpr float kFrameTime = 0.01f;

platform::InputEvent PointerEvent(EventType type, engine::Vec2 worldPoint) {
    const engine::Vec2 pixel = engine::WorldToScreen(worldPoint);
    return {.type = type, .x = pixel.x, .y = pixel.y};
}

}  // namespace

EngineTest::EngineTest() : m_platform({.resources = BakedResources()}) {
    // Set before the engine is built, so errors logged while it starts are collected too.
    m_outerSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) m_errors.emplace_back(line);
    });
    m_engine = std::make_unique<engine::Engine>(m_platform);
}

EngineTest::~EngineTest() {
    m_engine.reset();
    engine::SetLogSink(std::move(m_outerSink));
    for (const std::string& error : m_errors) ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::AddResource(std::string_view file, std::string_view bytes) {
    // Without this reset, the assignment below would build the new engine while the old one still
    // exists.
    m_engine.reset();
    m_platform.SetResource(file, bytes);
    m_engine = std::make_unique<engine::Engine>(m_platform);
}

engine::Object& EngineTest::Build(std::string_view xml) {
    const std::unique_ptr<engine::Template> parsed = engine::Resources().ParseTemplate(xml, "test.xml");
    return parsed ? parsed->Instantiate() : engine::Object::Create("broken");
}

void EngineTest::Frame(float seconds) {
    m_platform.AdvanceClock(seconds);
    m_engine->RunFrame(seconds);
}

void EngineTest::Run(float seconds) {
    // Rounded to whole frames: 0.3 s gives 30, and 0.004 s gives none.
    for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames) Frame(kFrameTime);
}

void EngineTest::Send(const platform::InputEvent& event) {
    m_platform.AdvanceClock(kFrameTime);
    m_engine->RunFrame(kFrameTime, {&event, 1});
}

void EngineTest::Press(engine::Vec2 at) {
    Send(PointerEvent(EventType::PointerDown, at));
}

void EngineTest::Move(engine::Vec2 to) {
    Send(PointerEvent(EventType::PointerMove, to));
}

void EngineTest::Release(engine::Vec2 at) {
    Send(PointerEvent(EventType::PointerUp, at));
}

void EngineTest::Tap(engine::Vec2 at) {
    Press(at);
    Release(at);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(m_errors, {});
}
