#pragma once

#include "engine/platform/Guarded.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MissingAssets.h"

#include <sigc++/trackable.h>

#include <set>
#include <string>
#include <vector>

namespace test {

// Notes what the game does that cannot be seen on the screen. It is the part of the Driver that listens.
class Recorder : public sigc::trackable {
public:
    // The files that were started, oldest first.
    const std::vector<std::string>& soundsPlayed() const { return effects; }
    const std::vector<std::string>& musicPlayed() const { return music; }
    // The calls of one Java method, oldest first.
    std::vector<engine::JavaCall> javaCalls(std::string_view method);
    // The pages that a browser would have shown.
    std::vector<std::string> linksOpened() { return *links.lock(); }
    // Empties the four lists above.
    void clearRecords();

    // Keeps a miss, past or future, from failing the test. The name may be a shell pattern, such as "Maps/*".
    void expectMissing(engine::AssetKind kind, std::string name);
    // Whether the game has asked for this and not found it.
    bool wasMissing(engine::AssetKind kind, const std::string& name);

protected:
    Recorder();
    // Fails the test for each miss that was not expected.
    ~Recorder();

    void noteCall(const engine::JavaCall& call) { calls.lock()->push_back(call); }
    void noteLink(const std::string& url) { links.lock()->push_back(url); }

private:
    using Asset = std::pair<engine::AssetKind, std::string>;

    void noteEffect(const std::string& file) { effects.push_back(file); }
    void noteMusic(const std::string& file) { music.push_back(file); }
    bool isExpected(const Asset& miss) const;

    std::vector<std::string> effects;
    std::vector<std::string> music;
    std::vector<Asset> expectedMisses;
    engine::Guarded<std::set<Asset>> misses;
    engine::Guarded<std::vector<engine::JavaCall>> calls;
    engine::Guarded<std::vector<std::string>> links;
};

} // namespace test
