/*
 * Posts forms to a score server and passes the outcome to callbacks later, from `Update`.
 * `Request` packs script, fields and callbacks into a `Pending`; `Post` sends it and files it in
 * `inFlight` under the number that the HTTP client returns. `Update` looks each reply up by that
 * number, takes the entry out, then completes it, posts it again or fails it. The map and the
 * random generator are state per run, but the numbers are the HTTP client's, so a reply may find
 * no entry.
 */
#include "online/tournament/WebClient.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <memory>
#include <random>

#include "core/app/Game.h"
#include "core/app/PerRun.h"
#include "core/util/Assert.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace {

/// Defeats caches on the way; the server ignores it.
constexpr int kMaxCacheBreaker = 9999999;

struct Pending {
    std::string script;
    WebClient::Fields fields;
    WebClient::OnCompleted onCompleted;
    WebClient::OnError onError;
    // Counts the post under way too: 3 allows a first post and two more, since `Update` takes one
    // off before it compares with 0.
    int attemptsLeft = 0;
};

struct ClientState {
    std::map<std::uint64_t, Pending> inFlight;
    std::shared_ptr<std::mt19937> dice;
};

ClientState& State() {
    static ClientState& state = PerRun<ClientState>();
    return state;
}

void Post(Pending pending) {
    ClientState& state = State();
    if (!state.dice) state.dice = std::make_shared<std::mt19937>(engine::Device().RandomSeed());
    const int cacheBreaker = std::uniform_int_distribution<int>(0, kMaxCacheBreaker)(*state.dice);
    const std::string url = fmt::format("{0}/{1}/{2}?{3}", Game::Settings().scoreServerUrl, WebClient::_phpVersion,
                                        pending.script, cacheBreaker);
    const std::uint64_t request = engine::Device().GetHttp().PostForm(url, WebClient::EncodeForm(pending.fields));
    state.inFlight.emplace(request, std::move(pending));
}

void Fail(Pending& pending) {
    if (pending.onError) pending.onError();
}

void Complete(Pending& pending, const std::string& reply) {
    // A failure here is the client's own; posting again would count a score twice.
    try {
        pending.onCompleted(reply);
    } catch (const std::exception& error) {
        myassert(false, std::string("A reply of the server could not be handled: ") + error.what());
    }
}

}  // namespace

void WebClient::Request(std::string_view script, Fields fields, OnCompleted onCompleted, OnError onError,
                        int countAttempts) {
    Pending pending{std::string(script), std::move(fields), std::move(onCompleted), std::move(onError), countAttempts};
    // Here `onError` runs before `Request` returns, unlike after a failed reply, so a caller must
    // be ready for it at once.
    if (!IsOpen() || countAttempts <= 0) return Fail(pending);
    Post(std::move(pending));
}

void WebClient::Update() {
    ClientState& state = State();
    if (state.inFlight.empty()) return;
    for (platform::HttpReply& reply : engine::Device().GetHttp().Poll()) {
        const auto found = state.inFlight.find(reply.request);
        if (found == state.inFlight.end()) continue;  // From an earlier run.
        Pending pending = std::move(found->second);
        // The entry leaves the map before a callback runs: the callback may call `Request` or
        // `Reset`, which change the map, and `pending` must survive that.
        state.inFlight.erase(found);

        using Outcome = platform::HttpReply::Outcome;
        const bool answered = reply.outcome == Outcome::Answered && reply.status >= 200 && reply.status < 300;
        // An error status such as 404 or 500 is worth another try, as is `Failed`; `TimedOut` and
        // `Refused` go straight to `Fail`.
        const bool retry = !answered && (reply.outcome == Outcome::Answered || reply.outcome == Outcome::Failed);
        if (answered) {
            Complete(pending, reply.body);
        } else if (retry && --pending.attemptsLeft > 0 && IsOpen()) {
            Post(std::move(pending));
        } else {
            Fail(pending);
        }
    }
}

void WebClient::Reset() {
    State().inFlight.clear();
}

bool WebClient::IsOpen() {
    return Game::Settings().tournaments && !Game::Settings().scoreServerUrl.empty();
}

std::size_t WebClient::RequestsInFlight() {
    return State().inFlight.size();
}

// A space becomes `+`, and bytes outside letters, digits and `-_.~` become `%` with two hex
// digits: (a, 1) and (b, x &) give `a=1&b=x+%26`.
std::string WebClient::EncodeForm(const Fields& fields) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string body;
    const auto append = [&body, kHex](std::string_view text) {
        // `unsigned char` matters: `isalnum` is undefined for most negative values, and the shift
        // must give an index from 0 to 15. 0xC3 gives 12 and 3, so `%C3`.
        for (const unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                body += static_cast<char>(c);
            } else if (c == ' ') {
                body += '+';
            } else {
                body += '%';
                body += kHex[c >> 4];
                body += kHex[c & 15];
            }
        }
    };
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        append(name);
        body += '=';
        append(value);
    }
    return body;
}

namespace CountryInfo {

std::string GetCountry() {
    std::string code = engine::Device().CountryCode();
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

}  // namespace CountryInfo
