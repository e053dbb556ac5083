/*
 * Queues each download as a closure for a single worker, which builds a Task there and runs it.
 * The task checks the address, lets curl feed the body chunk by chunk into a string, and posts the
 * outcome to the game thread. All closures share one stop token, so destroying the manager ends
 * the running transfer and turns the queued ones into no-ops.
 */
#include "state/content/DownloadManager.h"

#include "app/NetworkIO.h"
#include "com/analytics/FirebaseAnalytics.h"
#include "engine/core/GameThread.h"
#include "utils/SystemUtils.h"
#include "utils/Transfer.h"

#include <fmt/format.h>

#include <optional>

namespace {

constexpr Transfer::SpeedLimit kStallLimit{.bytesPerSecond = 1, .seconds = 5};
constexpr char kWebProtocols[] = "http,https";
constexpr std::uint16_t kHttpOk = 200;

// The address without the parts that may hold a secret; nothing when the text is no absolute address.
std::optional<std::string> publicAddress(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts{curl_url(), curl_url_cleanup};
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // Setting a part to null removes it, so only the scheme, host, port and path reach the log and
    // the analytics.
    for (const CURLUPart secret : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
        curl_url_set(parts.get(), secret, nullptr, 0);
    }
    char* text = nullptr;
    curl_url_get(parts.get(), CURLUPART_URL, &text, 0);
    // curl allocates the text, so it has to go back through curl_free; the returned string is a
    // copy made before that.
    const std::unique_ptr<char, decltype(&curl_free)> owner{text, curl_free};
    return text ? text : "";
}

} // namespace

// One download. It lives on the worker thread, and hands the game thread only copies.
class DownloadManager::Task {
public:
    Task(std::string url, Completion onComplete, Progress onProgress, bool reportFailure)
        : url(std::move(url)), reportFailure(reportFailure), onComplete(std::move(onComplete)),
          onProgress(std::move(onProgress)) {}

    void run(const std::stop_token& exiting) {
        // Left to itself, the transfer would take a mere file name for the name of a host.
        const std::optional<std::string> address = publicAddress(url);
        fmt::print("donwload: {}\n", address.value_or(""));
        const bool success = address && fetch(exiting);
        // During shutdown neither the completion nor the error report is posted.
        if (exiting.stop_requested()) {
            return;
        }
        if (onComplete) {
            // The body is moved into the callback, not copied, so `data` and `onComplete` are
            // spent after this.
            engine::runOnGameThread(
                std::bind_front(std::move(onComplete), success ? std::move(data) : std::string{}, success));
        }
        if (!success && reportFailure) {
            engine::runOnGameThread(std::bind_front(reportError, address.value_or(""), code));
        }
    }

private:
    static void reportError(const std::string& address, std::uint16_t code) {
        // Asked when the report runs on the game thread, so that failures for lack of a connection
        // stay out of the analytics.
        if (SystemUtils::getInstance()->isOnline()) {
            FirebaseAnalytics::event("network_error", {{"url", address}, {"code", std::to_string(code)}});
        }
    }

    // Taking less than the whole chunk fails the transfer.
    static std::size_t onChunk(char* bytes, std::size_t size, std::size_t count, void* task) {
        return static_cast<Task*>(task)->append({bytes, size * count}) ? size * count : 0;
    }

    bool fetch(const std::stop_token& exiting) {
        transfer.prepare(url, kStallLimit);
        transfer.set(CURLOPT_USERAGENT, nullptr);
        transfer.set(CURLOPT_PROTOCOLS_STR, kWebProtocols);
        // Redirects are checked against a list of their own; without it the web-only rule would
        // cover just the first address.
        transfer.set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
        transfer.set(CURLOPT_WRITEFUNCTION, &Task::onChunk);
        transfer.set(CURLOPT_WRITEDATA, this);
        // curl also calls a transfer successful that delivered an error page, such as a 404, so
        // the status has to be 200 as well.
        return transfer.run(exiting) == CURLE_OK && code == kHttpOk;
    }

    bool append(std::string_view chunk) {
        // Noted before `total` is filled in, so the first chunk reports no progress, and a body
        // that fits in one chunk reports none at all.
        const bool knewTotal = total != 0;
        if (!knewTotal) {
            code = transfer.getResponseCode();
            total = code == kHttpOk ? transfer.getContentLength() : 0;
        }
        // The announced length is refused before `reserve` could allocate it; the sum catches a
        // body that announced no length or too small a one.
        if (total > kMaxBytes || data.size() + chunk.size() > kMaxBytes) {
            return false;
        }
        data.reserve(total);
        data += chunk;
        if (knewTotal && onProgress) {
            engine::runOnGameThread(std::bind_front(onProgress, DownloadProgress{data.size(), total}));
        }
        return true;
    }

    Transfer transfer;
    const std::string url;
    std::string data;
    // 0 until the server has announced it.
    std::uint64_t total = 0;
    // Read with the first bytes of the body, so a reply without any counts as failed.
    std::uint16_t code = 0;
    const bool reportFailure;
    Completion onComplete;
    const Progress onProgress;
};

DownloadManager* DownloadManager::getInstance() {
    static DownloadManager instance;
    return &instance;
}

DownloadManager::DownloadManager() {
    Transfer::initLibrary();
    worker = NetworkIO::createNetworkIO();
}

DownloadManager::~DownloadManager() {
    // Members are destroyed after this body, so the stop request is out before the worker goes.
    exiting.request_stop();
}

void DownloadManager::download(const std::string& url, Completion onComplete, Progress onProgress,
                               bool reportFailure) {
    worker->send([url, onComplete = std::move(onComplete), onProgress = std::move(onProgress), reportFailure,
                  stop = exiting.get_token()] {
        if (!stop.stop_requested()) {
            Task{url, onComplete, onProgress, reportFailure}.run(stop);
        }
    });
}
