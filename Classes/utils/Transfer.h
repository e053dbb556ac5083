#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

// A reusable exchange with a web server, which another thread can cut short. It keeps its connection
// between runs, and always verifies the server's certificate.
class Transfer {
public:
    // What run() gives when it was stopped or broke down before the exchange had ended.
    static constexpr CURLcode kUnfinished = CURLE_ABORTED_BY_CALLBACK;

    // An exchange that stays below this speed for this long has failed.
    struct SpeedLimit {
        long bytesPerSecond;
        long seconds;
    };

    // Sets up the library. The first call must come before any other thread uses it.
    static void initLibrary();

    Transfer();

    // Forgets every option of the last exchange.
    void prepare(const std::string& url, SpeedLimit limit);
    void setHeaders(const std::vector<std::string>& lines);
    void setBody(const std::string& body);

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(mCurl.get(), option, value);
    }

    CURLcode run(std::stop_token stop);

    uint16_t getResponseCode() const;
    // 0 when the reply does not announce its length.
    uint64_t getContentLength() const;

private:
    template <auto release>
    struct Releaser {
        void operator()(auto* handle) const { release(handle); }
    };

    CURLcode drive(const std::stop_token& stop);

    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> mMulti;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> mCurl;
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> mHeaderList;
};
