#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {

// A running, empty scene that is stepped by hand and never drawn.
class Stage : public testing::Test {
protected:
    void SetUp() override {
        director.setFrameSize({1280, 720});
        scene = Scene::create();
        director.replaceScene(scene);
        step();
    }
    void TearDown() override { director.shutdown(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            director.update();
        }
    }

    template <typename T = Node>
    T* add() {
        T* node = make<T>();
        scene->addChild(node);
        return node;
    }

    auto note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    Director& director = Director::getInstance();
    Scene* scene = nullptr;
    std::vector<std::string> events;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2{x, y}) < 0.01f;
}

} // namespace engine
