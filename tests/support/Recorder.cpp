/*
 * Collects sounds, music, Java calls, opened links and missing assets while a test runs, and
 * judges the misses at the end. The lists for calls, links and misses are reached through a lock;
 * those for audio and expectations are not.
 */
#include "tests/support/Recorder.h"

#include "engine/audio/Audio.h"

#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sigc++/functors/mem_fun.h>

#include <algorithm>

namespace test {

Recorder::Recorder() {
    engine::Audio::instance().effectStarted.connect(sigc::mem_fun(*this, &Recorder::noteEffect));
    engine::Audio::instance().musicStarted.connect(sigc::mem_fun(*this, &Recorder::noteMusic));
    // Misses form a set, so an asset asked for repeatedly is reported once.
    engine::setMissingAssetListener(
        [this](engine::AssetKind kind, std::string_view name) { misses.lock()->emplace(kind, name); });
}

Recorder::~Recorder() {
    // The audio slots disconnect by themselves through sigc::trackable, but this listener holds a
    // bare pointer to the recorder and must be removed by hand.
    engine::setMissingAssetListener(nullptr);
    const auto all = misses.lock();
    for (const Asset& miss : *all) {
        if (!isExpected(miss)) {
            ADD_FAILURE() << "Missing " << toString(miss.first) << " \"" << miss.second << '"';
        }
    }
}

std::vector<engine::JavaCall> Recorder::javaCalls(std::string_view method) {
    std::vector<engine::JavaCall> found;
    std::ranges::copy_if(*calls.lock(), std::back_inserter(found),
                         [method](const engine::JavaCall& call) { return call.method == method; });
    return found;
}

// Misses and expectations stay, so clearing cannot hide a failure.
void Recorder::clearRecords() {
    effects.clear();
    music.clear();
    calls.lock()->clear();
    links.lock()->clear();
}

void Recorder::expectMissing(engine::AssetKind kind, std::string name) {
    expectedMisses.emplace_back(kind, std::move(name));
}

bool Recorder::wasMissing(engine::AssetKind kind, const std::string& name) {
    return misses.lock()->contains({kind, name});
}

bool Recorder::isExpected(const Asset& miss) const {
    return std::ranges::any_of(expectedMisses, [&miss](const Asset& expected) {
        return expected.first == miss.first && fnmatch(expected.second.c_str(), miss.second.c_str(), 0) == 0;
    });
}

} // namespace test
