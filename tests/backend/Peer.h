#pragma once

#include "tests/backend/BackendTest.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace vyr {

// An HTTPS service on loopback that answers from a script and writes down what it was asked.
class Peer {
public:
    struct Reply {
        int status = 200;
        std::string body = R"({"class":"success"})";
        std::map<std::string, std::string> headers;
        // When above the body's size, the connection breaks after the body.
        size_t announcedLength = 0;
    };

    static Reply token(const std::string& account, const std::string& suffix, bool isNew = false);

    explicit Peer(const std::filesystem::path& folder);
    ~Peer();

    std::string address() const;
    const std::filesystem::path& caFile() const { return certificate; }

    // Once its script has run out, the REST service says "success" and the other gives account "acc" a token.
    void script(std::initializer_list<Reply> replies);
    void scriptTokens(std::initializer_list<Reply> replies);
    // While held, REST requests are written down but not answered.
    void hold(bool held);
    // Holds from the first REST request whose line holds this text on, that request included.
    void holdFrom(std::string text);

    // "METHOD path body" for each request since the last call, without the version in the path.
    Strings takeRequests();
    Strings takeTokenRequests();
    size_t requestCount();
    // That header's value in every request so far that had it.
    Strings headerValues(const std::string& name);

private:
    struct Service {
        std::deque<Reply> script;
        Strings requests;
    };

    Reply next(const httplib::Request& request);

    std::filesystem::path certificate;
    std::unique_ptr<httplib::SSLServer> http;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    bool isHeld = false;
    std::string holdingFrom;
    Service rest;
    Service auth;
    std::map<std::string, Strings> headers;
};

// A device whose backend is a scripted peer.
class PeerTest : public BackendTest {
protected:
    PeerTest() { useService(peer.address(), peer.caFile()); }
    ~PeerTest() override;

    Peer peer{folder};
};

} // namespace vyr
