#pragma once

#include "dialogs/Kit.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

namespace test {

// A blank scene of 1280 by 720 at content scale 2, and a callback that counts.
class Stage : public testing::Test {
protected:
    static constexpr engine::Vec2 kMiddle{640, 360};

    template <typename T>
    T* show(T* node, engine::Vec2 position = kMiddle) {
        node->setPosition(position);
        return game.show(node);
    }

    engine::Callback counting() {
        return [this] { ++calls; };
    }

    // How often the counting callback was called since this was last asked, once delayed reports are in.
    int takeCalls() {
        game.step(3);
        return std::exchange(calls, 0);
    }

    Driver game{{.boot = Boot::Engine}};
    int calls = 0;
};

} // namespace test
