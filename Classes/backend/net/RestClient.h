#pragma once

#include "backend/net/Http.h"
#include "backend/net/RestCache.h"
#include "backend/net/RestToken.h"
#include "backend/records/Provider.h"

#include <sigc++/signal.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

class NetworkIO;

class Transfer;

namespace vyr {

// Carries requests to the REST service, one at a time on its own thread, and reports each outcome on the game
// thread. An account's queued writes always go out ahead of its next request. A write that is to be queued
// when it cannot be delivered, and that is made while the game thread saves files together, goes into the
// queue with those files and out once they are on the disk, with the account's later requests behind it: the
// server never carries out such a write while a kill could still take it and its files from the device. A
// disk that refuses the queue cannot keep the write anyway, and does not hold it up.
class RestClient {
public:
    class NetContext;
    class CallbackHolder;
    template <class... Arguments>
    class CallbackDelegate;

    enum class State { NONE = 0, OK = 1, ERROR = 2, ABORTED = 3, UNAUTHORIZED = 4 };

    // How often one request is sent again after a 401 or an unfinished transfer.
    static constexpr int kMaxRepeats = 2;

    // Every request ends in exactly one of the first two, unless the client is stopped.
    static sigc::signal<void(NetContext*)> onRequestSuccess;
    static sigc::signal<void(NetContext*)> onRequestError;
    static sigc::signal<void(NetContext*, unsigned long received, unsigned long expected)> onRequestProgress;
    static sigc::signal<void(NetContext*)> onRequestAborted;

    static RestClient* getInstance();

    // Takes the request over and returns at once.
    void send(std::unique_ptr<NetContext>& context);
    // Asks for an identity's tokens in turn with the requests, and hands them over on the game thread.
    void requestToken(const std::string& id, const Provider& provider,
                      std::function<void(const RestToken&)> done);

    // Cuts the running exchange short, queues the writes that are still unsent and ends the thread.
    // From then on nothing is sent or reported.
    void cleanup();

    // A later line replaces an earlier one of the same name.
    static HttpHeaders parseHeaders(const std::string& text);

private:
    using Context = std::shared_ptr<NetContext>;
    // Requests are counted from 1 as the game thread lets them go to the network thread.
    using Turn = uint64_t;
    // A write that the game thread put in its queue, which stands for it there until the server has it.
    struct Kept {
        Context context;
        bool stored = false;
        // 0 until it is let go.
        Turn turn = 0;

        // Let go after that turn, or not yet.
        bool isLaterThan(Turn other) const { return turn == 0 || turn > other; }
    };

    RestClient();
    ~RestClient();

    // All that follows runs on the network thread.
    void process(const Context& context, Turn turn, bool kept);
    State runWithRepeats(const Context& context);
    State exchange(const Context& context, bool refreshToken);
    void prepareTransfer(const NetContext& context, const std::string& accessToken);
    State classifyReply() const;
    void forgetReply();
    void logFailure(const NetContext& context) const;
    void postpone(std::span<const Context> contexts, Turn turn);
    void report(sigc::signal<void(NetContext*)>& outcome, const Context& context);
    void sendToMainThread(std::function<void()> task);

    static size_t write_callback(char* data, size_t size, size_t count, void* client);
    static size_t header_callback(char* data, size_t size, size_t count, void* client);
    void receiveData(const char* data, size_t length);
    void receiveHeader(const char* data, size_t length);

    void keep(const Context& context);
    void sendWaiting(const std::string& userId);
    bool isSettled(const NetContext& context);
    void loadFromCache(const std::string& userId, Turn turn, std::vector<Context>& list);
    static bool isKept(const NetContext& context);
    bool isKeptAfter(uint64_t id, Turn turn);
    static void saveToCache(const Context& context,
                            const std::function<bool(const RestCache::Item&)>& isLater = {});
    void removeFromCache(const Context& context);

    const std::string mUrl;
    std::stop_source mStopped;
    std::unique_ptr<Transfer> mTransfer;

    // The exchange in progress.
    Context mContext;
    uint16_t mResponseCode = http::kNoReply;
    uint64_t mContentLength = 0;
    std::string mResponseData;
    std::string mResponseHeaders;

    std::unique_ptr<NetworkIO> mNetworkIO;

    // By id; the game thread adds, and the network thread takes away.
    std::map<uint64_t, Kept> mKept;
    std::mutex mKeptGuard;
    // Game thread only: by account, the requests that wait for a write before them to be on the disk.
    std::map<std::string, std::deque<Context>> mWaiting;
    Turn mTurns = 0;
};

} // namespace vyr
