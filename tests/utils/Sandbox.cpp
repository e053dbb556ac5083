/*
 * Points the engine at temporary folders, a scripted Java shell and a list of missing assets, so
 * that tests can run the utilities without a game. The constructor sets this up before the derived
 * fixture's own code runs. Tests then write files, step the director by frames and look at the
 * recorded calls.
 */
#include "tests/utils/Sandbox.h"

#include "engine/platform/Files.h"
#include "engine/platform/MissingAssets.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <filesystem>

engine::JavaValue ScriptedShell::invoke(const engine::JavaCall& call) {
    calls.push_back(call);
    // Answers go by method name alone, whatever the arguments. A method without one gets the empty
    // result that the call itself carries.
    return answers.contains(call.method) ? answers.at(call.method) : call.emptyResult;
}

std::vector<std::vector<engine::JavaValue>> ScriptedShell::callsOf(const std::string& method) const {
    std::vector<std::vector<engine::JavaValue>> arguments;
    for (const auto& call : calls) {
        if (call.method == method) {
            arguments.push_back(call.arguments);
        }
    }
    return arguments;
}

Sandbox::Sandbox() {
    std::filesystem::create_directory(data);
    engine::Files::setAssetRoot(assets);
    engine::Files::setWritablePath(data);
    engine::JavaBridge::setShell(shell);
    engine::setMissingAssetListener(
        [this](engine::AssetKind, std::string_view name) { misses.emplace_back(name); });
}

Sandbox::~Sandbox() {
    // The listener holds a pointer to this object and must go before the list it fills.
    engine::setMissingAssetListener(nullptr);
}

void Sandbox::write(const std::string& name, const std::string& text) const {
    // An absolute name replaces the asset folder when paths are joined, which is how tests write
    // into the data folder.
    test::writeFile(std::filesystem::path{assets} / name, text);
}

void Sandbox::step(float seconds) {
    // Rounding to the nearest count keeps a small float error from costing a frame.
    for (long frames = std::lround(seconds / engine::Director::kFrameInterval); frames > 0; --frames) {
        engine::Director::getInstance().update();
    }
}
