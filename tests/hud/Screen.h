#pragma once

#include "backend/BackendDelegate.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/Level.h"
#include "ui/KXButton.h"

#include <gmock/gmock.h>

// What the tests of the level screen share.
namespace test {

// A level that no single shot ends.
inline const LevelSketch kPlainLevel{.rows = {"1122331122331122", "7233112233112233", "3311223311223311"}};

inline bool showsFrame(const engine::Sprite& sprite, const std::string& name) {
    return sprite.getFrame() == engine::SpriteFrameCache::getInstance().find(name);
}

// The visible button with this tag; null when there is none.
inline KXButton* findButton(engine::Node* root, auto tag) {
    const std::vector<KXButton*> buttons = findAll<KXButton>(root);
    const auto found = std::ranges::find(buttons, static_cast<int>(tag), &KXButton::getTag);
    return found == buttons.end() ? nullptr : *found;
}

// From now on the catalogue has no such product.
inline void withdrawProduct(const std::string& productId) {
    vyr::BackendDelegate::getProduct.connect([productId](const std::string& id, vyr::Product& product) {
        if (id == productId) {
            product = {};
        }
    });
}

// Taps, and gives the button the moment that it takes to report.
inline void click(Driver& game, const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    game.tap(node->convertToWorldSpace({0, 0}));
    game.step(2);
}

} // namespace test
