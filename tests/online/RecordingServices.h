#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Game.h"
#include "platform/AdSdk.h"
#include "platform/shared/LoggedServices.h"

/// An ad network that shows nothing, notes what it is asked, and answers as the test has set it to.
class RecordingAds final : public platform::AdSdk {
public:
    enum class Ending { Reward, NoReward, Error };

    std::string_view Name() const override { return "RecordingAds"; }
    void Start(std::string_view key, Callback onSuccess, TextCallback onFailure) override;
    void SetConsent(bool given) override { consent = given; }
    void Request(platform::AdKind kind, std::string_view placementId, TextCallback onResponse,
                 TextCallback onError) override;
    void Show(platform::AdKind kind, std::string_view responseId, ShowCallbacks callbacks) override;

    /// Gives the answers held back so far, by the settings as they are now.
    void Answer();

    bool failsToStart = false;
    bool failsRequests = false;
    Ending ending = Ending::Reward;
    /// Holds back every answer, the end of an ad too, until `Answer`.
    bool slow = false;

    std::string appKey;
    std::optional<bool> consent;
    /// Placement ids. The ad loaded for placement P has the id "ad:P".
    std::vector<std::string> requested;
    std::vector<std::string> shown;
    ShowCallbacks lastShowing;

private:
    void Reply(Callback answer);

    std::vector<Callback> m_heldBack;
};

/// Keeps the lines that the desktop would log: "event coins_earned placement=50", "property coins=900".
class RecordingAnalytics final : public platform::LoggedAnalytics {
public:
    void Start(std::string_view id, std::string_view key) override;
    /// Of the lines that begin that way.
    int Count(std::string_view beginning) const;

    std::string appId;
    std::string secretKey;
    std::vector<std::string> lines;

private:
    void Write(std::string line) override { lines.push_back(std::move(line)); }
};

class RecordingAttribution final : public platform::Attribution {
public:
    void TrackEvent(std::string_view eventToken) override { tokens.emplace_back(eventToken); }

    std::vector<std::string> tokens;
};

struct RecordingServices {
    OutsideServices All() { return {ads, analytics, attribution}; }

    RecordingAds ads;
    RecordingAnalytics analytics;
    RecordingAttribution attribution;
};
