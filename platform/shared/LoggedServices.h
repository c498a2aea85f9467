#pragma once

#include "platform/Analytics.h"
#include "platform/Attribution.h"

namespace platform {

/// Analytics that stay on the machine: each report is one line of the log. Keys are left out.
class LoggedAnalytics : public Analytics {
public:
    void Start(std::string_view appId, std::string_view secretKey) override;
    void Event(std::string_view name, const Parameters& parameters) override;
    void SetUserProperty(std::string_view name, const Value& value) override;
    void SetUserLevel(int level) override;
    void InGamePurchase(std::string_view id, std::string_view name, int amount, int price,
                        std::string_view currency) override;
    void RealPayment(float price, std::string_view name, std::string_view isoCode,
                     std::string_view transactionId) override;
    void StartLevel(std::string_view levelId) override;
    void EndLevel(std::string_view levelId, const LevelResult& result) override;
    void TutorialStep(int step) override;

protected:
    virtual void Write(std::string line);
};

/// The same for attribution; the token is left out.
class LoggedAttribution : public Attribution {
public:
    void TrackEvent(std::string_view eventToken) override;
};

}  // namespace platform
