#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "platform/headless/HeadlessPlatform.h"

/// A headless engine with an empty scene and the real resources. An error in the log fails the test, unless the test
/// has taken it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Adds a resource and starts a new engine that sees it.
    void AddResource(std::string_view file, std::string_view bytes);
    /// Instantiates a template written in the test; its mistakes are reported for "test.xml".
    engine::Object& Build(std::string_view xml);

    void Frame(float seconds = 0.01f);
    /// Frames of 0.01 s.
    void Run(float seconds);
    /// One frame with one event.
    void Send(const platform::InputEvent& event);
    /// One frame each, at a point of the world.
    void Press(engine::Vec2 at);
    void Move(engine::Vec2 to);
    void Release(engine::Vec2 at);
    void Tap(engine::Vec2 at);

    std::vector<std::string> TakeErrors();

    platform::HeadlessPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;

private:
    engine::LogSink m_outerSink;
    std::vector<std::string> m_errors;
};
