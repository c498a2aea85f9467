#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class AdKind { Rewarded, Interstitial };

/// An ad network. It answers on the main thread, either at once or any time later; every callback has to be set.
class AdSdk {
public:
    using Callback = std::function<void()>;
    using TextCallback = std::function<void(std::string_view)>;

    /// A showing ends with `closed` or with `error`. `rewarded` comes before that, and only from a rewarded ad.
    struct ShowCallbacks {
        Callback opened;
        Callback rewarded;
        Callback closed;
        TextCallback error;
    };

    virtual ~AdSdk() = default;

    virtual std::string_view Name() const = 0;
    virtual void Start(std::string_view appKey, Callback onSuccess, TextCallback onFailure) = 0;
    virtual void SetConsent(bool given) = 0;
    /// `onResponse` gets the id by which the loaded ad is shown, `onError` a message.
    virtual void Request(AdKind kind, std::string_view placementId, TextCallback onResponse, TextCallback onError) = 0;
    virtual void Show(AdKind kind, std::string_view responseId, ShowCallbacks callbacks) = 0;
};

}  // namespace platform
