#pragma once

#include "engine/scene/Node.h"

#include <string>

// The pictures of a level's keys. An adventure brings its own.
struct KeyPictures {
    static KeyPictures ofCurrentMap();

    std::string earned;
    std::string empty;
};

// The arch of three keys at the top of a level's window, into which the earned ones spring one by one.
// Its origin is the window's centre.
class KeysRow : public engine::Node {
public:
    static constexpr int kKeyCount = 3;

    static KeysRow* create(int earned, const KeyPictures& pictures);
    bool init(int earned, const KeyPictures& pictures);
};
