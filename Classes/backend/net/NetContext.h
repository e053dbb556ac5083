#pragma once

#include "backend/net/RestClient.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vyr {

// Lets a request own a completion function of any signature.
class RestClient::CallbackHolder {
public:
    virtual ~CallbackHolder() = default;
};

// The holder of a completion function with these arguments.
template <class... Arguments>
class RestClient::CallbackDelegate final : public CallbackHolder {
public:
    explicit CallbackDelegate(std::function<void(const Arguments&...)> function)
        : mFunction(std::move(function)) {}

    void operator()(const Arguments&... arguments) const { mFunction(arguments...); }

private:
    std::function<void(const Arguments&...)> mFunction;
};

// One request to the backend and, once it has run, its reply. Only one thread has it at a time.
class RestClient::NetContext {
public:
    using Processor = std::function<void(NetContext*)>;

    static constexpr int64_t kDefaultTimeout = 5;

    explicit NetContext(HttpMethod method);

    uint64_t getId() const { return mId; }
    void setId(uint64_t id) { mId = id; }
    int64_t getTime() const { return mTime; }
    void setTime(int64_t time) { mTime = time; }
    // Carried along and stored, but the transport has limits of its own.
    int64_t getTimeout() const { return mTimeout; }
    void setTimeout(int64_t timeout) { mTimeout = timeout; }
    // Whether the request waits in the offline queue when it cannot be delivered.
    bool isCacheEnabled() const { return mCacheEnabled; }
    void setCacheEnabled(bool enabled) { mCacheEnabled = enabled; }

    HttpMethod getMethod() const { return mMethod; }
    const std::string& getUserId() const { return mUserId; }
    void setUserId(std::string userId) { mUserId = std::move(userId); }
    const std::string& getPath() const { return mPath; }
    void setPath(std::string path) { mPath = std::move(path); }
    const std::string& getData() const { return mData; }
    void setData(std::string data) { mData = std::move(data); }
    // Whole lines, "Name: value".
    const std::vector<std::string>& getHeaders() const { return mHeaders; }
    void setHeaders(std::vector<std::string> lines) { mHeaders = std::move(lines); }
    void addHeader(std::string line) { mHeaders.push_back(std::move(line)); }

    uint16_t getResponseCode() const { return mResponseCode; }
    void setResponseCode(uint16_t code) { mResponseCode = code; }
    // For a HEAD request, the raw header lines.
    const std::string& getResponseData() const { return mResponseData; }
    void setResponseData(std::string data) { mResponseData = std::move(data); }
    const HttpHeaders& getResponseHeaders() const { return mResponseHeaders; }
    void setResponseHeaders(HttpHeaders headers) { mResponseHeaders = std::move(headers); }

    const CallbackHolder* getCallback() const { return mCallback.get(); }
    void setCallback(std::unique_ptr<CallbackHolder> callback) { mCallback = std::move(callback); }
    void setProcessor(Processor processor) { mProcessor = std::move(processor); }
    // Runs the processor, if there is one.
    void processResponse();

    std::string toString() const;

private:
    std::unique_ptr<CallbackHolder> mCallback;
    uint64_t mId;
    int64_t mTime;
    int64_t mTimeout = kDefaultTimeout;
    bool mCacheEnabled = false;
    HttpMethod mMethod;
    std::string mUserId;
    std::string mPath;
    std::string mData;
    std::vector<std::string> mHeaders;
    uint16_t mResponseCode = http::kNoReply;
    std::string mResponseData;
    HttpHeaders mResponseHeaders;
    Processor mProcessor;
};

} // namespace vyr
