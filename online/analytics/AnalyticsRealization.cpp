/*
 * Passes the game's events, user properties, purchases and level results to the analytics service.
 * Apart from the tutorial's steps, reports go through `BeginReport`, which starts the service on
 * first use and turns them away while sending is off. A level is a pair of calls: the start
 * empties the shared tally of spent resources, and the end reports that tally and empties it
 * again. The tutorial keeps its own step counter, shared through `Globals`.
 */
#include "online/analytics/AnalyticsRealization.h"

#include "core/app/Game.h"
#include "core/app/GameApp.h"
#include "core/profile/Economy.h"
#include "core/profile/User.h"
#include "engine/base/Log.h"
#include "platform/Analytics.h"

namespace {

using platform::Analytics;

constexpr int kLastTutorialStep = 25;

Analytics& Sdk() {
    return Game::Services().analytics;
}

/// Whether to report. The first report starts the service.
bool BeginReport() {
    // Init does nothing once the service runs, so this can stand before each report at the cost of
    // two flag checks. With sending off it leaves the service unstarted.
    AnalyticsRealization::Init();
    return AnalyticsRealization::m_needSendEvents;
}

void SendEvent(std::string_view name, const Analytics::Parameters& parameters) {
    if (BeginReport()) Sdk().Event(name, parameters);
}

void SendEvent(std::string_view name, std::string_view parameter, const Analytics::Value& value) {
    SendEvent(name, {{std::string(parameter), value}});
}

void SendProperty(std::string_view name, const Analytics::Value& value) {
    if (BeginReport()) Sdk().SetUserProperty(name, value);
}

}  // namespace

void AnalyticsRealization::Init() {
    if (!m_needSendEvents || m_inited) return;
    // Set before the start call, so that Start is called once in a run.
    m_inited = true;
    Sdk().Start(Game::Settings().analyticsAppId, Game::Settings().analyticsSecretKey);
}

void AnalyticsRealization::CustomEvent(std::string_view eventName) {
    SendEvent(eventName, {});
}

void AnalyticsRealization::CustomEventWithParams(std::string_view eventName, std::string_view ParamName,
                                                 std::string_view ParamValue) {
    SendEvent(eventName, ParamName, std::string(ParamValue));
}

void AnalyticsRealization::CustomEventWithParams(std::string_view eventName, std::string_view ParamName,
                                                 int ParamValue) {
    SendEvent(eventName, ParamName, ParamValue);
}

void AnalyticsRealization::CustomEventWithParams(std::string_view eventName, std::string_view ParamName,
                                                 float ParamValue) {
    SendEvent(eventName, ParamName, ParamValue);
}

void AnalyticsRealization::SetCustomProperty(std::string_view propertyName, int propertyVal) {
    SendProperty(propertyName, propertyVal);
}

void AnalyticsRealization::SetCustomProperty(std::string_view propertyName, float propertyVal) {
    SendProperty(propertyName, propertyVal);
}

void AnalyticsRealization::SetCustomProperty(std::string_view propertyName, std::string_view propertyVal) {
    SendProperty(propertyName, std::string(propertyVal));
}

void AnalyticsRealization::SetUserInvestigationAndScene() {
    SetCustomProperty("investigation_id", Profile().GetActiveInvestigationId());
    SetCustomProperty("scene_id", Profile().GetActiveSceneId());
}

void AnalyticsRealization::SetUserLevel(int linearLevel) {
    if (BeginReport()) Sdk().SetUserLevel(linearLevel);
}

void AnalyticsRealization::InAppPurchase(std::string_view purchaseName, int cost) {
    // One purchase makes two reports: a purchase record of quantity 1 priced in coins, and a plain
    // event that carries the name alone. Each checks the sending flag for itself.
    if (BeginReport()) Sdk().InGamePurchase(purchaseName, purchaseName, 1, cost, "coins");
    CustomEventWithParams("in_app_purchase", "purchase", purchaseName);
}

void AnalyticsRealization::RealPayment(float inAppPrice, std::string_view inAppName, std::string_view isoCode,
                                       std::string_view transactionId) {
    if (BeginReport()) Sdk().RealPayment(inAppPrice, inAppName, isoCode, transactionId);
}

void AnalyticsRealization::ReportInventoryCount() {
    // The same counts go out twice, first as the parameters of one event and then as properties of
    // the user. A booster added to this list therefore becomes a property too, unless the loop
    // below leaves it out.
    const User& user = Profile();
    Analytics::Parameters inventory = {{"coins", user.m_coins}, {"hearts", user.m_hearts}};
    for (const char* booster : {"comboshield", "rocket", "undo", "joker", "joker_start", "buy_5_cards"}) {
        inventory.emplace_back(booster, user.GetBoosterCount(booster));
    }
    SendEvent("inventory_count", inventory);

    for (const auto& [name, count] : inventory) {
        if (name != "rocket") SendProperty(name, count);  // The service has no such property.
    }
    SetCustomProperty("ad_shown_count", user.GetIntFlag("ad_shown_count"));
}

void AnalyticsRealization::StartProgressionEvent(std::string_view levelId) {
    if (!BeginReport()) return;
    // What was spent between levels must not count toward this one.
    Globals::gSpendInLevelResources.clear();
    Sdk().StartLevel(levelId);
}

void AnalyticsRealization::EndProgressionEvent(std::string_view levelId, bool success, int earnCoinsCount) {
    if (!BeginReport()) return;
    // Goes out ahead of the level's end, so the counts are those the profile holds at this moment.
    ReportInventoryCount();

    auto& spent = Globals::gSpendInLevelResources;
    // The tally is copied into the report and cleared only after the call. A lost level reports 0
    // coins earned, whatever `earnCoinsCount` says.
    Sdk().EndLevel(levelId, {.successful = success,
                             .spent = {spent.begin(), spent.end()},
                             .earned = {{"coins", success ? earnCoinsCount : 0}}});
    spent.clear();
}

void AnalyticsRealization::NextTutorialStep() {
    int& step = Globals::gTutorialStepNow;
    // The queue gets the step's number before the increment and the service gets it after. The
    // first call queues 0, then sends the start mark and step 1; the call that finds 24 queues 24,
    // then sends 25 and the finish mark.
    App().m_tutorialStepsToSend.push_back(step);
    if (step == 0) {
        Sdk().TutorialStep(Analytics::kTutorialStarted);
        engine::Log("Tutorial started");
    }
    Sdk().TutorialStep(++step);
    if (step == kLastTutorialStep) TutorialFinished();
}

void AnalyticsRealization::TutorialFinished() {
    Sdk().TutorialStep(Analytics::kTutorialFinished);
    engine::Log("Tutorial finished");
}
