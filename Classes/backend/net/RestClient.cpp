#include "backend/net/RestClient.h"

#include "app/NetworkIO.h"
#include "backend/Text.h"
#include "backend/net/NetContext.h"
#include "backend/net/RestAuth.h"
#include "backend/net/RestCache.h"
#include "backend/net/RestConfig.h"
#include "engine/core/GameThread.h"
#include "utils/FileWriter.h"
#include "utils/Logger.h"
#include "utils/SystemUtils.h"
#include "utils/Transfer.h"

#include <fmt/format.h>

#include <algorithm>

namespace vyr {
namespace {

constexpr Transfer::SpeedLimit kSpeedLimit{.bytesPerSecond = 30, .seconds = 30};
// The request's own id, which a queued copy keeps. A reply can be lost after the service has carried the
// request out, so a service that knows this header answers a repeat from what it sent before and does not
// carry the request out twice; others ignore it.
constexpr char kRequestIdHeader[] = "Request-Id";
// A reply can announce any length, so only this much is set aside on its word.
constexpr uint64_t kMaxReservedBytes = 1 << 20;

std::string trimLeft(std::string text) {
    return text.erase(0, text.find_first_not_of(' '));
}

std::string trim(std::string text) {
    return trimLeft(text.erase(text.find_last_not_of(' ') + 1));
}

std::string toLowerAscii(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return text;
}

} // namespace

decltype(RestClient::onRequestSuccess) RestClient::onRequestSuccess;
decltype(RestClient::onRequestError) RestClient::onRequestError;
decltype(RestClient::onRequestProgress) RestClient::onRequestProgress;
decltype(RestClient::onRequestAborted) RestClient::onRequestAborted;

RestClient* RestClient::getInstance() {
    static RestClient instance;
    return &instance;
}

RestClient::RestClient()
    : mUrl(RestConfig::REST_API() + RestConfig::REST_VERSION), mTransfer(std::make_unique<Transfer>()) {
    // Statics die in reverse order of birth, so what the network thread uses is made before it, to outlive
    // it.
    RestAuth::getInstance();
    Logger::getInstance();
    SystemUtils::getUserAgent();
    SystemUtils::getPlatform();
    SystemUtils::getSystemTime();
    mNetworkIO = NetworkIO::createNetworkIO();
}

RestClient::~RestClient() {
    cleanup();
}

void RestClient::cleanup() {
    mStopped.request_stop();
    mNetworkIO.reset();
    mTransfer.reset();
}

void RestClient::send(std::unique_ptr<NetContext>& context) {
    const Context shared = std::move(context);
    if (!mNetworkIO) {
        saveToCache(shared);
        return;
    }
    if (isKept(*shared) && FileWriter::getInstance()->isTogether()) {
        keep(shared);
    }
    mWaiting[shared->getUserId()].push_back(shared);
    sendWaiting(shared->getUserId());
}

void RestClient::keep(const Context& context) {
    {
        const std::lock_guard lock{mKeptGuard};
        mKept[context->getId()] = {context};
    }
    saveToCache(context);
    // Runs on the writer's thread, which may outlive this client at the end of the run: it reads nothing of
    // the client but the stop state that it shares.
    RestCache::getCache(context->getUserId())->whenSettled([this, context, stop = mStopped.get_token()] {
        engine::runOnGameThread([this, context, stop] {
            if (stop.stop_requested()) {
                return;
            }
            {
                const std::lock_guard lock{mKeptGuard};
                if (const auto kept = mKept.find(context->getId()); kept != mKept.end()) {
                    kept->second.stored = true;
                }
            }
            sendWaiting(context->getUserId());
        });
    });
}

void RestClient::sendWaiting(const std::string& userId) {
    const auto waiting = mWaiting.find(userId);
    if (waiting == mWaiting.end()) {
        return;
    }
    std::deque<Context>& list = waiting->second;
    while (!list.empty() && isSettled(*list.front()) && mNetworkIO) {
        const Context context = list.front();
        list.pop_front();
        const Turn turn = ++mTurns;
        bool kept = false;
        {
            const std::lock_guard lock{mKeptGuard};
            if (const auto found = mKept.find(context->getId()); found != mKept.end()) {
                found->second.turn = turn;
                kept = true;
            }
        }
        mNetworkIO->send([this, context, turn, kept] { process(context, turn, kept); });
    }
    if (list.empty()) {
        mWaiting.erase(waiting);
    }
}

// A kept write that is gone from the list has been sent already.
bool RestClient::isSettled(const NetContext& context) {
    const std::lock_guard lock{mKeptGuard};
    const auto kept = mKept.find(context.getId());
    return kept == mKept.end() || kept->second.stored;
}

void RestClient::requestToken(const std::string& id, const Provider& provider,
                              std::function<void(const RestToken&)> done) {
    if (!mNetworkIO) {
        return;
    }
    mNetworkIO->send([this, id, provider, done = std::move(done)]() mutable {
        const RestToken token = RestAuth::getInstance()->getToken(id, provider, false, mStopped.get_token());
        sendToMainThread([token, done = std::move(done)] { done(token); });
    });
}

void RestClient::process(const Context& context, Turn turn, bool kept) {
    std::vector<Context> list;
    loadFromCache(context->getUserId(), turn, list);
    // A kept write is in its queue until it has been sent, by this turn or an earlier one.
    if (!kept) {
        list.push_back(context);
    }

    for (auto request = list.begin(); request != list.end(); ++request) {
        NetContext& current = **request;
        const State state = runWithRepeats(*request);
        current.setResponseCode(mResponseCode);
        current.setResponseData(mResponseData);
        current.setResponseHeaders(parseHeaders(mResponseHeaders));
        if (state != State::OK) {
            logFailure(current);
        }

        // What the server has carried out or refused for good must not hold up the writes behind it.
        if (state != State::OK && !http::isSuccess(mResponseCode) && !http::isFinalRefusal(mResponseCode)) {
            postpone({request, list.end()}, turn);
            break;
        }
        removeFromCache(*request);
        report(state == State::OK ? onRequestSuccess : onRequestError, *request);
    }
    mContext.reset();
}

// Ends in OK or ERROR.
RestClient::State RestClient::runWithRepeats(const Context& context) {
    State state = State::NONE;
    for (int repeats = 0; repeats <= kMaxRepeats && !mStopped.stop_requested(); ++repeats) {
        state = exchange(context, state == State::UNAUTHORIZED);
        if (state == State::OK || state == State::ERROR) {
            return state;
        }
    }
    forgetReply();
    return State::ERROR;
}

RestClient::State RestClient::exchange(const Context& context, bool refreshToken) {
    mContext = context;
    forgetReply();

    const std::stop_token stop = mStopped.get_token();
    RestAuth* auth = RestAuth::getInstance();
    RestToken token = auth->getToken(context->getUserId(), Provider::CORVEX, refreshToken, stop);
    if (!token.isComplete()) {
        token = auth->getToken(context->getUserId(), Provider::CORVEX, false, stop);
    }
    if (stop.stop_requested()) {
        return State::ABORTED;
    }
    if (!token.isComplete()) {
        Logger::info("RestClient::process - token is empty");
        return State::ERROR;
    }

    prepareTransfer(*context, token.accessToken);
    if (const CURLcode result = mTransfer->run(stop); result != CURLE_OK) {
        // Half a reply is no reply.
        forgetReply();
        return result == Transfer::kUnfinished ? State::ABORTED : State::ERROR;
    }
    mResponseCode = mTransfer->getResponseCode();
    return classifyReply();
}

void RestClient::prepareTransfer(const NetContext& context, const std::string& accessToken) {
    Transfer& transfer = *mTransfer;
    transfer.prepare(mUrl + context.getPath(), kSpeedLimit);
    transfer.set(CURLOPT_HEADERFUNCTION, &header_callback);
    transfer.set(CURLOPT_HEADERDATA, this);
    transfer.set(CURLOPT_WRITEFUNCTION, &write_callback);
    transfer.set(CURLOPT_WRITEDATA, this);

    std::vector<std::string> lines = context.getHeaders();
    lines.insert(lines.end(), {"Authorization: Bearer " + accessToken, "Cache-Control: no-transform",
                               "Content-Type: application/json", "platform: " + SystemUtils::getPlatform(),
                               fmt::format("{}: {}", kRequestIdHeader, context.getId())});
    transfer.setHeaders(lines);

    const auto sendBodyAs = [&](const char* method) {
        transfer.set(CURLOPT_CUSTOMREQUEST, method);
        transfer.setBody(context.getData());
    };
    switch (context.getMethod()) {
    case HttpMethod::GET: return transfer.set(CURLOPT_HTTPGET, 1L);
    case HttpMethod::POST: return transfer.setBody(context.getData());
    case HttpMethod::PUT: return sendBodyAs("PUT");
    case HttpMethod::PATCH: return sendBodyAs("PATCH");
    case HttpMethod::DELETE: return sendBodyAs("DELETE");
    case HttpMethod::HEAD:
        // The header lines are all that such a reply has, so they become its data.
        transfer.set(CURLOPT_NOBODY, 1L);
        return transfer.set(CURLOPT_HEADERFUNCTION, &write_callback);
    }
}

RestClient::State RestClient::classifyReply() const {
    switch (mResponseCode) {
    case http::kOk: return State::OK;
    case http::kUnauthorized: return State::UNAUTHORIZED;
    // A missing account is an answer that the caller acts on, not a failure to deliver.
    case http::kNotFound:
        return mResponseData.find(kUserNotFoundCode) != std::string::npos ? State::OK : State::ERROR;
    default: return State::ERROR;
    }
}

void RestClient::forgetReply() {
    mResponseCode = http::kNoReply;
    mContentLength = 0;
    mResponseData.clear();
    mResponseHeaders.clear();
}

void RestClient::logFailure(const NetContext& context) const {
    if (mResponseCode == http::kNoReply) {
        return;
    }
    Logger::info(context.getData());
    Logger::info(fmt::format("reponse: {}, {}, {}", mResponseCode, mResponseData.size(), mContentLength));
    Logger::info(mResponseData);
    Logger::error(context.getPath(), context.toString());
}

// Fails the requests for now. The writes among them go out again ahead of the account's next request.
// A write that the game thread put in the queue after this turn's went there while this one was under way,
// and stays behind it.
void RestClient::postpone(std::span<const Context> contexts, Turn turn) {
    for (const Context& context : contexts) {
        saveToCache(context,
                    [this, turn](const RestCache::Item& item) { return isKeptAfter(item.id, turn); });
        report(onRequestError, context);
    }
}

void RestClient::report(sigc::signal<void(NetContext*)>& outcome, const Context& context) {
    sendToMainThread([&outcome, context] {
        outcome.emit(context.get());
        // The completion may hold game objects, which must not be released by the network thread.
        context->setCallback(nullptr);
    });
}

void RestClient::sendToMainThread(std::function<void()> task) {
    engine::runOnGameThread([stop = mStopped.get_token(), task = std::move(task)] {
        if (!stop.stop_requested()) {
            task();
        }
    });
}

size_t RestClient::write_callback(char* data, size_t size, size_t count, void* client) {
    static_cast<RestClient*>(client)->receiveData(data, size * count);
    return size * count;
}

size_t RestClient::header_callback(char* data, size_t size, size_t count, void* client) {
    static_cast<RestClient*>(client)->receiveHeader(data, size * count);
    return size * count;
}

void RestClient::receiveData(const char* data, size_t length) {
    if (mContentLength != 0) {
        mResponseData.append(data, length);
        sendToMainThread([context = mContext, received = mResponseData.size(), expected = mContentLength] {
            onRequestProgress.emit(context.get(), received, expected);
        });
        return;
    }
    mResponseCode = mTransfer->getResponseCode();
    if (mResponseCode == http::kUnauthorized) {
        return;
    }
    mResponseData.append(data, length);
    if (mResponseCode == http::kOk) {
        mContentLength = mTransfer->getContentLength();
        mResponseData.reserve(std::min(mContentLength, kMaxReservedBytes));
    } else if (mResponseCode == http::kServerError) {
        print(fmt::format("Http 500 -> {}\n{}\n", mContext->getPath(), mContext->getData()));
    }
}

void RestClient::receiveHeader(const char* data, size_t length) {
    mResponseHeaders.append(data, length);
}

HttpHeaders RestClient::parseHeaders(const std::string& text) {
    HttpHeaders headers;
    for (const std::string& line : splitAny(text, "\r\n")) {
        if (const size_t colon = line.find(':'); colon != std::string::npos) {
            headers[toLowerAscii(trimLeft(line.substr(0, colon)))] = trim(line.substr(colon + 1));
        }
    }
    return headers;
}

// The writes that were let go before this turn, or in it, and those of earlier runs, which come first. A
// kept write goes as itself, with its completion.
void RestClient::loadFromCache(const std::string& userId, Turn turn, std::vector<Context>& list) {
    for (const RestCache::Item& item : RestCache::getCache(userId)->getItems()) {
        {
            const std::lock_guard lock{mKeptGuard};
            if (const auto kept = mKept.find(item.id); kept != mKept.end()) {
                if (kept->second.isLaterThan(turn)) {
                    return;
                }
                list.push_back(kept->second.context);
                continue;
            }
        }
        const Context& context = list.emplace_back(std::make_shared<NetContext>(item.method));
        context->setId(item.id);
        context->setTime(item.time);
        context->setTimeout(item.timeout);
        context->setUserId(item.user);
        context->setPath(item.path);
        context->setData(item.data);
        context->setHeaders(item.headers);
    }
}

bool RestClient::isKeptAfter(uint64_t id, Turn turn) {
    const std::lock_guard lock{mKeptGuard};
    const auto kept = mKept.find(id);
    return kept != mKept.end() && kept->second.isLaterThan(turn);
}

bool RestClient::isKept(const NetContext& context) {
    return context.isCacheEnabled() && isSafeAccountId(context.getUserId());
}

// A replayed request is not marked for the queue, because it is still in there.
void RestClient::saveToCache(const Context& context,
                             const std::function<bool(const RestCache::Item&)>& isLater) {
    if (!context->isCacheEnabled() || !isSafeAccountId(context->getUserId())) {
        return;
    }
    const RestCache::Item item{.id = context->getId(),
                               .time = context->getTime(),
                               .timeout = context->getTimeout(),
                               .method = context->getMethod(),
                               .user = context->getUserId(),
                               .path = context->getPath(),
                               .data = context->getData(),
                               .headers = context->getHeaders()};
    RestCache::getCache(item.user)->push(item, true, isLater);
}

void RestClient::removeFromCache(const Context& context) {
    RestCache::getCache(context->getUserId())->remove(context->getId(), true);
    const std::lock_guard lock{mKeptGuard};
    mKept.erase(context->getId());
}

} // namespace vyr
