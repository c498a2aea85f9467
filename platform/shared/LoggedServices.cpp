/*
 * Turns analytics and attribution calls into lines of the engine's log. The analytics methods
 * format their arguments and hand the text to the virtual Write, so a subclass can send all of
 * them elsewhere by overriding that one method. Attribution logs directly.
 */
#include "platform/shared/LoggedServices.h"

#include "engine/base/Log.h"

namespace platform {
namespace {

// The lambda is compiled for each type that a value can hold, so a type added to the variant must
// be one that fmt can print.
std::string Spell(const Analytics::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// " PREFIXname=value" for each pair.
std::string SpellPairs(const auto& pairs, std::string_view prefix = {}) {
    // Stays empty without pairs. Each pair brings its own leading space, so callers put none
    // before it.
    std::string text;
    for (const auto& [name, value] : pairs) text += fmt::format(" {}{}={}", prefix, name, Spell(value));
    return text;
}

}  // namespace

void LoggedAnalytics::Start(std::string_view /*appId*/, std::string_view /*secretKey*/) {
    Write("start");
}

void LoggedAnalytics::Event(std::string_view name, const Parameters& parameters) {
    Write(fmt::format("event {}{}", name, SpellPairs(parameters)));
}

void LoggedAnalytics::SetUserProperty(std::string_view name, const Value& value) {
    Write(fmt::format("property {}={}", name, Spell(value)));
}

void LoggedAnalytics::SetUserLevel(int level) {
    Write(fmt::format("user level {}", level));
}

void LoggedAnalytics::InGamePurchase(std::string_view id, std::string_view name, int amount, int price,
                                     std::string_view currency) {
    Write(fmt::format("purchase {} ({}) x{} for {} {}", id, name, amount, price, currency));
}

void LoggedAnalytics::RealPayment(float price, std::string_view name, std::string_view isoCode,
                                  std::string_view /*transactionId*/) {
    // The transaction id stays out of the log.
    Write(fmt::format("payment {} for {} {}", name, price, isoCode));
}

void LoggedAnalytics::StartLevel(std::string_view levelId) {
    Write(fmt::format("level {} started", levelId));
}

void LoggedAnalytics::EndLevel(std::string_view levelId, const LevelResult& result) {
    // A won level 7 that cost 5 coins reads "level 7 won spent.coins=5". The prefixes tell apart a
    // currency that was both spent and earned.
    Write(fmt::format("level {} {}{}{}", levelId, result.successful ? "won" : "lost",
                      SpellPairs(result.spent, "spent."), SpellPairs(result.earned, "earned.")));
}

void LoggedAnalytics::TutorialStep(int step) {
    Write(fmt::format("tutorial {}", step));
}

void LoggedAnalytics::Write(std::string line) {
    engine::Log("Analytics: {}", line);
}

void LoggedAttribution::TrackEvent(std::string_view /*eventToken*/) {
    engine::Log("Attribution: event");
}

}  // namespace platform
