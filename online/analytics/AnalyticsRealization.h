#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/app/PerRun.h"
#include "core/profile/Economy.h"

namespace Globals {

inline int& gTutorialStepNow = PerRun(0);

}  // namespace Globals

/// All that the game tells the analytics service, which the first report starts. The names of events, parameters and
/// properties are a contract with that service.
class AnalyticsRealization {
public:
    static void Init();

    static void CustomEvent(std::string_view eventName);
    static void CustomEventWithParams(std::string_view eventName, std::string_view ParamName,
                                      std::string_view ParamValue);
    static void CustomEventWithParams(std::string_view eventName, std::string_view ParamName, int ParamValue);
    static void CustomEventWithParams(std::string_view eventName, std::string_view ParamName, float ParamValue);

    static void SetCustomProperty(std::string_view propertyName, int propertyVal);
    static void SetCustomProperty(std::string_view propertyName, float propertyVal);
    static void SetCustomProperty(std::string_view propertyName, std::string_view propertyVal);
    static void SetUserInvestigationAndScene();
    static void SetUserLevel(int linearLevel);

    /// Something was bought for coins.
    static void InAppPurchase(std::string_view purchaseName, int cost);
    static void RealPayment(float inAppPrice, std::string_view inAppName, std::string_view isoCode,
                            std::string_view transactionId);
    static void ReportInventoryCount();

    static void StartProgressionEvent(std::string_view levelId);
    static void EndProgressionEvent(std::string_view levelId, bool success, int earnCoinsCount);

    static void NextTutorialStep();
    static void TutorialFinished();

    /// Off, only the tutorial's steps are sent.
    static inline bool& m_needSendEvents = PerRun(true);

private:
    static inline bool& m_inited = PerRun(false);
};

/// The moments that a second analytics service would be told of. There is none, so they send nothing.
namespace CommonFunctions {

inline std::string& gAFRewardedAdPlacement = PerRun<std::string>();

inline void AFSendTutorialEvent(int /*stepId*/) {}
inline void AFSendProgressionEvent(std::string_view /*levelId*/) {}
inline void AFSendRVStart(std::string_view placement) {
    gAFRewardedAdPlacement = placement;
}
inline void AFSendRVFinish() {}
inline void AFRewardedAdShownNCount(int /*count*/) {}
inline void AFSendRealPurchase(std::string_view /*sku*/, float /*revenue*/, std::string_view /*isoCode*/) {}

}  // namespace CommonFunctions
