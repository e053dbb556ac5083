/*
 * Runs one web exchange at a time on a reusable curl easy handle, driven through a multi handle so
 * that a stop request can wake the waiting thread. A caller goes through prepare, then headers,
 * body and other options, then run, and reads the response code and length afterwards. prepare
 * must come first, because it wipes the options set before it. run detaches the easy handle and
 * drops the headers at the end, which leaves both handles ready for the next exchange.
 */
#include "utils/Transfer.h"

#include "engine/platform/Deployment.h"
#include "utils/SystemUtils.h"

#include <algorithm>

namespace {

constexpr long kConnectSeconds = 20;
constexpr long kMaxRedirects = 10;
// The longest single sleep in drive; traffic or a wakeup ends it sooner.
constexpr int kMaxWaitMilliseconds = 5000;

// The colon demands an explicit port and keeps out longer host names that merely begin the same
// way.
bool isLoopback(const std::string& url) {
    return url.starts_with("https://127.0.0.1:") || url.starts_with("https://localhost:");
}

} // namespace

void Transfer::initLibrary() {
    // A static local is initialised once, even when several threads arrive together.
    [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

Transfer::Transfer() {
    initLibrary();
    mMulti.reset(curl_multi_init());
    mCurl.reset(curl_easy_init());
}

void Transfer::prepare(const std::string& url, SpeedLimit limit) {
    if (mCurl) {
        // Resetting clears the options but keeps live connections, so a later run can reuse them.
        curl_easy_reset(mCurl.get());
    }
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, limit.bytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, limit.seconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_USERAGENT, SystemUtils::getUserAgent().c_str());
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Without a configured file curl keeps its default authorities. With one, the directory is
    // cleared too, so that only the file counts.
    if (const std::string& caFile = engine::deployment().caFile; !caFile.empty()) {
        set(CURLOPT_CAINFO, caFile.c_str());
        set(CURLOPT_CAPATH, nullptr);
    }
    // A proxy named in the environment cannot reach a backend on this machine.
    if (isLoopback(url)) {
        set(CURLOPT_PROXY, "");
    }
}

// Frees the old list before the handle points to the new one, so it must not be called during a
// run. An empty vector clears the headers.
void Transfer::setHeaders(const std::vector<std::string>& lines) {
    mHeaderList.reset();
    for (const std::string& line : lines) {
        // Only the first line makes a new head; the others are hung onto it.
        curl_slist* head = curl_slist_append(mHeaderList.get(), line.c_str());
        if (!mHeaderList) {
            mHeaderList.reset(head);
        }
    }
    set(CURLOPT_HTTPHEADER, mHeaderList.get());
}

// The size goes first, because curl copies as many bytes as were announced; set afterwards, a body
// with a zero byte would be cut there.
void Transfer::setBody(const std::string& body) {
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    set(CURLOPT_COPYPOSTFIELDS, body.c_str());
}

CURLcode Transfer::run(std::stop_token stop) {
    if (curl_multi_add_handle(mMulti.get(), mCurl.get()) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    // If the stop was requested already, the callback runs right here. It is unhooked when run
    // returns.
    const std::stop_callback wake{stop, [this] { curl_multi_wakeup(mMulti.get()); }};
    const CURLcode result = drive(stop);
    curl_multi_remove_handle(mMulti.get(), mCurl.get());
    setHeaders({});
    return result;
}

CURLcode Transfer::drive(const std::stop_token& stop) {
    // Starts at 1 so that the loop is entered before perform has reported its first count.
    for (int running = 1; running != 0;) {
        if (stop.stop_requested() ||
            curl_multi_poll(mMulti.get(), nullptr, 0, kMaxWaitMilliseconds, nullptr) != CURLM_OK ||
            curl_multi_perform(mMulti.get(), &running) != CURLM_OK) {
            return kUnfinished;
        }
    }
    // No transfer is running any more, but the outcome, good or bad, has to be fetched from the
    // message queue.
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(mMulti.get(), &waiting)) {
        if (message->msg == CURLMSG_DONE) {
            return message->data.result;
        }
    }
    return kUnfinished;
}

// Stays 0 when no response came.
uint16_t Transfer::getResponseCode() const {
    long code = 0;
    curl_easy_getinfo(mCurl.get(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<uint16_t>(code);
}

uint64_t Transfer::getContentLength() const {
    curl_off_t length = 0;
    curl_easy_getinfo(mCurl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl reports an unknown length as -1, which becomes 0 here.
    return std::max<curl_off_t>(length, 0);
}
