#pragma once

#include "tests/support/Driver.h"

#include <initializer_list>

namespace gallery {

// One picture of the gallery. It is taken in a process of its own, with a fresh data folder.
struct Screen {
    // The file's name without ".png", such as "shop-boosters".
    std::string name;
    // Brings the screen up. The picture is taken when this returns.
    std::function<void(test::Driver& game)> show;
    // The command line may override its size and language.
    test::Setup setup{.boot = test::Boot::BlankScene};
};

// Each file of the folder "screens" registers its own:
//
//     const gallery::Screens screens{
//         {"shop-boosters", showBoosterShop},
//         {"start", showStart, {.boot = test::Boot::Game}},
//     };
class Screens {
public:
    Screens(std::initializer_list<Screen> screens) { registered().insert(registered().end(), screens); }

    static const std::vector<Screen>& all() { return registered(); }

private:
    static std::vector<Screen>& registered() {
        static std::vector<Screen> screens;
        return screens;
    }
};

} // namespace gallery
