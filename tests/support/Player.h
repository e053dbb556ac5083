#pragma once

#include "server/Books.h"
#include "state/shop/BusterType.h"
#include "tests/support/Driver.h"

namespace test {

// Somebody who has played before: adult, consenting, and past the intro.
struct Player {
    // Every level of the main map up to this one is won, with the same result.
    int lastLevel = 0;
    int keysPerLevel = 3;
    int pointsPerLevel = 12000;
    // Without a number, every location up to that of the next level.
    std::optional<int> unlockedLocations;
    int coins = 5000;
    int crystals = 5;
    // Without a number, all of them.
    std::optional<int> lives;
    // Owned, one of each.
    std::vector<BusterType> boosters;
    // Signed in with Facebook, and so among the demo friends.
    bool signedIn = false;
    // The daily challenge and the chests are on, as the backend's content has it, unless this is false.
    bool events = true;
    // The special offers open windows by themselves, so the backend keeps them back unless this is true.
    bool offers = false;
    // Further values of the profile, such as {"paidUser", "1"}. They replace those that the above stand for.
    server::Fields fields;
};

// The setup of a game in which that player is ready to play:
//
//     Driver game{returning({.lastLevel = 40, .coins = 100, .boosters = {BusterType::Bomb}})};
//
// The player is entered in the backend's books when the device first calls, so a later phase of the test
// goes on with a plain setup. What `base` asks for is done too, after the player has been furnished.
Setup returning(Player player, Setup base = {.boot = Boot::BlankScene});

// The backend's id of the current user.
std::string currentAccount();

} // namespace test
