/*
 * Shows the loading scene and the busy overlay with just the engine booted; the overlay lies on
 * plain white and gets a quarter second to appear.
 */
#include "engine/render/ColorLayer.h"
#include "tools/gallery/Gallery.h"
#include "utils/Preloader.h"
#include "utils/ScreenLocker.h"

namespace {

void showLoadingScene(test::Driver& game) {
    game.showScene(Preloader::create());
}

void showBusyOverlay(test::Driver& game) {
    game.show(engine::ColorLayer::create(engine::kWhite));
    ScreenLocker::create()->show();
    game.wait(0.25);
}

const gallery::Screens screens{
    {"loading", showLoadingScene, {.boot = test::Boot::Engine}},
    {"busy-overlay", showBusyOverlay, {.boot = test::Boot::Engine}},
};

} // namespace
