/*
 * Notes what the game asks of its ad and analytics services, and plays the SDK's part in
 * answering. Every ad call stores its arguments and hands its answer to Reply, which runs it at
 * once or, when slow, keeps it for Answer.
 */
#include "tests/online/RecordingServices.h"

#include <algorithm>
#include <utility>

void RecordingAds::Start(std::string_view key, Callback onSuccess, TextCallback onFailure) {
    appKey = key;
    // The flag is read when the answer runs, so a test may still change it while the answer is
    // held back.
    Reply([=, this] { failsToStart ? onFailure("no network") : onSuccess(); });
}

void RecordingAds::Request(platform::AdKind /*kind*/, std::string_view placementId, TextCallback onResponse,
                           TextCallback onError) {
    const std::string responseId = "ad:" + requested.emplace_back(placementId);
    Reply([=, this] { failsRequests ? onError("no fill") : onResponse(responseId); });
}

void RecordingAds::Show(platform::AdKind kind, std::string_view responseId, ShowCallbacks callbacks) {
    shown.emplace_back(responseId);
    lastShowing = callbacks;
    callbacks.opened();
    Reply([=, this] {
        if (ending == Ending::Error) return callbacks.error("playback failed");
        // The reward comes before the closing. An interstitial never gets one, even with the
        // default ending.
        if (ending == Ending::Reward && kind == platform::AdKind::Rewarded) callbacks.rewarded();
        callbacks.closed();
    });
}

void RecordingAds::Answer() {
    // The list is emptied first, so an answer that leads to a new request can add to it during the
    // loop. That one waits for the next Answer.
    for (const Callback& answer : std::exchange(m_heldBack, {})) answer();
}

void RecordingAds::Reply(Callback answer) {
    if (!slow) return answer();
    m_heldBack.push_back(std::move(answer));
}

void RecordingAnalytics::Start(std::string_view id, std::string_view key) {
    appId = id;
    secretKey = key;
    LoggedAnalytics::Start(id, key);
}

int RecordingAnalytics::Count(std::string_view beginning) const {
    const auto matches = [&](const std::string& line) { return line.starts_with(beginning); };
    return static_cast<int>(std::ranges::count_if(lines, matches));
}
