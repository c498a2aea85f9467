/*
 * Sends form posts through libcurl without a thread of its own. PostForm checks the address,
 * queues a transfer and returns its number; the work is done inside Poll, which drives the
 * transfers and returns the replies that have ended since the last call. Requests therefore stand
 * still unless Poll is called regularly. A refused address gets its reply from Poll as well, so
 * callers have one path for all outcomes.
 */
#include "platform/shared/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>

#include "engine/base/Log.h"

namespace platform {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";

/// The host of an address, without port or user; empty when there is none.
std::string_view HostOf(std::string_view url, std::string_view scheme) {
    // The address must already be known to start with the scheme.
    std::string_view rest = url.substr(scheme.size());
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // In "localhost@other" the host is "other", so an address with a user part is given no host at
    // all, and is refused.
    if (rest.find('@') != rest.npos) return {};
    // An IPv6 host has colons of its own, so it is cut after its bracket and not at a colon.
    // Without a closing bracket npos + 1 wraps to 0 and the host is empty.
    if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

// libcurl's global state is set up once for the process, however many clients are made.
void StartCurlOnce() {
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits) : m_limits(limits) {
        StartCurlOnce();
        m_multi = curl_multi_init();
    }

    ~CurlHttpClient() override {
        // Each easy handle has to leave the multi handle before it is freed, and the multi handle
        // goes last. Requests still under way are dropped without a reply.
        for (Transfer& transfer : m_transfers) {
            curl_multi_remove_handle(m_multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
        }
        curl_multi_cleanup(m_multi);
    }

    std::uint64_t PostForm(std::string_view url, std::string_view formBody) override {
        // Numbers start at 1, and a refused request uses one up too.
        const std::uint64_t number = ++m_lastRequest;
        if (!AcceptServerUrl(url)) {
            m_refused.push_back({number, HttpReply::Outcome::Refused});
            return number;
        }
        Transfer& transfer = m_transfers.emplace_back();
        transfer.request = number;
        transfer.url = url;
        transfer.body = formBody;
        transfer.limit = m_limits.maxReplyBytes;
        transfer.easy = curl_easy_init();
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl keeps this pointer and makes no copy, so the body has to stay unchanged in the
        // transfer until it ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Only the first address has been checked by AcceptServerUrl, so a redirect is not
        // followed; it comes back as an answer with its 3xx status.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Without this, libcurl may use signals for timeouts, which do not go well with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_limits.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_limits.connectTimeout.count()));
        // Stops a reply whose announced length is too great. Receive counts the bytes that arrive,
        // which also covers a reply with no announced length.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_limits.maxReplyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpClient::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        // From here libcurl holds pointers to the transfer, so it must not move or be erased
        // before its handle is removed.
        curl_multi_add_handle(m_multi, easy);
        return number;
    }

    std::vector<HttpReply> Poll() override {
        std::vector<HttpReply> ended = std::move(m_refused);
        m_refused.clear();
        // With nothing under way there is no wait, even if pollWait is set.
        if (m_transfers.empty()) return ended;

        int running = 0;
        curl_multi_perform(m_multi, &running);
        // The wait ends early when the network stirs, and the second perform takes in what has
        // come. With a pollWait of zero Poll does not wait here.
        if (running > 0 && m_limits.pollWait.count() > 0) {
            curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(m_limits.pollWait.count()), nullptr);
            curl_multi_perform(m_multi, &running);
        }
        int waiting = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &waiting)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The order matters: the message's result and the handle's status are read first,
            // because the message is lost once the handle is removed. The transfer is erased last,
            // as libcurl uses its buffers until then.
            ended.push_back(Finish(*transfer, message->data.result));
            curl_multi_remove_handle(m_multi, transfer->easy);
            curl_easy_cleanup(transfer->easy);
            // Compares addresses, so exactly the finished transfer goes.
            m_transfers.remove_if([transfer](const Transfer& t) { return &t == transfer; });
        }
        return ended;
    }

private:
    struct Transfer {
        std::uint64_t request = 0;
        CURL* easy = nullptr;
        std::string url;
        std::string body;
        std::string reply;
        std::size_t limit = 0;
        // Tells the log why a transfer broke off, since libcurl itself only reports a failed
        // write.
        bool tooLarge = false;
    };

    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::size_t length = size * count;
        // With a limit of 1000 and 900 bytes received, a piece of 100 still fits, while one of 200
        // makes 1100 and ends the transfer.
        if (transfer.reply.size() + length > transfer.limit) {
            transfer.tooLarge = true;
            return 0;  // Makes libcurl end the transfer with an error.
        }
        transfer.reply.append(bytes, length);
        return length;
    }

    static HttpReply Finish(Transfer& transfer, CURLcode result) {
        // Failures other than a timeout leave the outcome at the default of HttpReply.
        HttpReply reply{transfer.request};
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            // Any complete HTTP reply counts as answered, a 404 or 500 too; the caller has to look
            // at the status.
            reply.outcome = HttpReply::Outcome::Answered;
            reply.status = static_cast<int>(status);
            reply.body = std::move(transfer.reply);
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            reply.outcome = HttpReply::Outcome::TimedOut;
        } else {
            engine::LogWarning("A request to the server failed: {}",
                               transfer.tooLarge ? "the reply is too long" : curl_easy_strerror(result));
        }
        return reply;
    }

    HttpLimits m_limits;
    CURLM* m_multi = nullptr;
    /// A list, so that the transfers stay where libcurl was told they are.
    std::list<Transfer> m_transfers;
    // Replies to refused requests, held until the next Poll hands them out.
    std::vector<HttpReply> m_refused;
    std::uint64_t m_lastRequest = 0;
};

}  // namespace

bool AcceptServerUrl(std::string_view url) {
    const bool controlFree =
        std::ranges::none_of(url, [](unsigned char c) { return c == ' ' || std::iscntrl(c) || c >= 0x80; });
    bool accepted = false;
    if (controlFree && url.starts_with(kHttps)) {
        const std::string_view host = HostOf(url, kHttps);
        // The first character must be a letter or digit, which also turns away bracketed IPv6
        // hosts over https.
        accepted = !host.empty() && std::isalnum(static_cast<unsigned char>(host.front()));
    } else if (controlFree && url.starts_with(kHttp)) {
        const std::string_view host = HostOf(url, kHttp);
        // The whole host must match: "localhost:8080" passes because HostOf cuts off the port, but
        // "localhost.other" does not.
        accepted = host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    }
    if (!accepted) engine::LogWarning("Requests go to https addresses, or over http to this machine only");
    return accepted;
}

std::unique_ptr<HttpClient> MakeCurlHttpClient(HttpLimits limits) {
    return std::make_unique<CurlHttpClient>(limits);
}

}  // namespace platform
