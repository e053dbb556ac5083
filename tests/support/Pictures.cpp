/*
 * Finds visible sprites by the name of their picture, which may be a texture file or a frame of a
 * sheet, and taps the topmost one.
 */
#include "tests/support/Pictures.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

namespace test {

std::vector<engine::Node*> picturesIn(engine::Node* root, const std::string& name) {
    const engine::Texture* file = engine::TextureCache::getInstance().find(name);
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().find(name);
    std::vector<engine::Node*> found;
    for (engine::Sprite* sprite : findAll<engine::Sprite>(root)) {
        // The null checks matter: a name without a frame would otherwise match sprites that have
        // no frame either.
        if ((file && sprite->getTexture() == file) || (frame && sprite->getFrame() == frame)) {
            found.push_back(sprite);
        }
    }
    return found;
}

void tapPicture(Driver& game, const std::string& name) {
    const std::vector<engine::Node*> pictures = picturesIn(game.scene(), name);
    // On failure this leaves only this function; the calling test runs on.
    ASSERT_FALSE(pictures.empty()) << name;
    game.tap(pictures.back());
    game.step(2);
}

} // namespace test
