/*
 * Lets the game report events, player properties, payments, levels and tutorial steps to an
 * analytics service. The methods return nothing, so a caller learns of no failure here. Texts such
 * as names and ids come as `std::string_view`, so an implementation that sends later has to copy
 * them before it returns.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A service that is told how the game is played. It never answers.
class Analytics {
public:
    using Value = std::variant<int, float, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;
    using Amounts = std::map<std::string, int, std::less<>>;

    struct LevelResult {
        bool successful = false;
        Amounts spent;
        Amounts earned;
    };

    /// Steps proper count from 1.
    static constexpr int kTutorialStarted = -1;
    // Both marks are negative, so they can go through the same `int` of `TutorialStep` as real
    // steps without clashing with one.
    static constexpr int kTutorialFinished = -2;

    virtual ~Analytics() = default;

    virtual void Start(std::string_view appId, std::string_view secretKey) = 0;
    virtual void Event(std::string_view name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, const Value& value) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void InGamePurchase(std::string_view id, std::string_view name, int amount, int price,
                                std::string_view currency) = 0;
    virtual void RealPayment(float price, std::string_view name, std::string_view isoCode,
                             std::string_view transactionId) = 0;
    virtual void StartLevel(std::string_view levelId) = 0;
    virtual void EndLevel(std::string_view levelId, const LevelResult& result) = 0;
    virtual void TutorialStep(int step) = 0;
};

}  // namespace platform
