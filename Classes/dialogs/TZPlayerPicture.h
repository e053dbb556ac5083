#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class Sprite;
}

// A player's picture from the picture store. The store hands out its default avatar until the player's own
// picture has arrived, often while the window that shows it is open; this then puts in the player's own.
class TZPlayerPicture : public engine::Node {
public:
    // Sizes a picture, which may come in any size, to its place.
    using Fit = std::function<void(engine::Sprite& picture)>;

    static TZPlayerPicture* create(const std::string& userId, const std::string& url, Fit fit);
    bool init(const std::string& userId, const std::string& url, Fit fit);

    // In design pixels.
    static Fit toWidth(float width);
    static Fit toLongerSide(float side);

private:
    void onUpdatePicture(const std::string& arrived);
    void showPicture();

    std::string userId;
    std::string url;
    Fit fit;
    engine::Sprite* picture = nullptr;
};
