#pragma once

#include "engine/platform/JavaBridge.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// A Java shell that writes down each call and answers from a table.
struct ScriptedShell : engine::JavaShell {
    engine::JavaValue invoke(const engine::JavaCall& call) override;

    // The arguments of each call of the method so far.
    std::vector<std::vector<engine::JavaValue>> callsOf(const std::string& method) const;

    std::map<std::string, engine::JavaValue> answers;
    std::vector<engine::JavaCall> calls;
};

// The foundation without a game around it: empty asset and data folders, and a scripted shell.
class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    // Makes the file and its folders. A relative name is an asset.
    void write(const std::string& name, const std::string& text) const;
    static void step(float seconds);

    const test::TempFolder root;
    const std::string assets = root / "assets/";
    const std::string data = root / "data/";
    const std::shared_ptr<ScriptedShell> shell = std::make_shared<ScriptedShell>();
    // The assets that were reported missing.
    std::vector<std::string> misses;
};
