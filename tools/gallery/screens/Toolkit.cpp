/*
 * Builds sample screens of the dialog and widget toolkit, with made-up content, and lists them by
 * name for the gallery. Functions that have a dialog at hand pass it to present, which puts a
 * plain coloured layer on the scene, opens the dialog over it and waits; the others set up that
 * layer and wait for themselves. The entries ask for the engine alone, except for the lists, which
 * use BusterManager and leave the boot option at its default.
 */
#include "dialogs/Kit.h"
#include "dialogs/TZDialogFullscreen.h"
#include "dialogs/TZDialogWindow.h"
#include "dialogs/TZFloatLabel.h"
#include "dialogs/TZPrice.h"
#include "dialogs/TZSelectorBlink.h"
#include "dialogs/TZShopItem.h"
#include "dialogs/TZUnlimitedLivesMark.h"
#include "engine/render/ColorLayer.h"
#include "state/shop/BusterManager.h"
#include "tools/gallery/Gallery.h"
#include "ui/CustomButton.h"
#include "ui/KXBlik.h"
#include "ui/KXCheckbox.h"
#include "ui/KXGridEffects.h"
#include "ui/KXLayerScrollHorizontal.h"
#include "ui/KXLayerScrollVertical.h"
#include "ui/KXLogScreen.h"
#include "ui/KXMask.h"
#include "ui/KXProfiler.h"
#include "ui/KXSlider.h"
#include "ui/KXSprite.h"
#include "ui/KXTabButtons.h"

#include <cmath>

using namespace engine;
using test::Driver;

namespace {

constexpr Color kSky{110, 160, 200};

// The window comes back unopened, so that the caller can fill it before present opens it.
TZDialogWindow* wideWindow(const std::string& title) {
    auto* window = make<TZDialogWindow>();
    window->initFrame({900, 720});
    window->setTitle(title);
    return window;
}

void present(Driver& game, KXDialog* dialog) {
    game.show(ColorLayer::create(kSky));
    dialog->open();
    game.wait(1);
}

void showControls(Driver& game) {
    TZDialogWindow* window = wideWindow("Controls");
    window->add(kit::plate("Dialogs/frame_bg.png", {800, 525}), {0, -50}, -1);
    kit::addTabs(window->getContentLayer(), {"Crystals", "Coins", "Bundles"}, {})->setSelectedByTag(2);

    window->add(kit::button(kit::kGreen, {230, 85}, {"Play", 44, kit::kOnGreen}, {}), {-250, 140});
    // The longest caption sits on a button no wider than its neighbours, so a change in how text
    // is fitted shows here first.
    window->add(kit::button(kit::kBlueSimple, {230, 75}, {"Ask all of your friends", 35, kit::kOnBlue}, {}),
                {0, 140});
    window->add(kit::button(kit::kRedSimple, {230, 75}, {"Leave", 40}, {}), {250, 140});
    window->add(kit::priced(kit::button(kit::kGreen, {230, 85}, {}), 12, "crystals"), {-250, 40});
    window->add(TZPrice::create(TZPriceType::Coins, "1500"), {0, 40});
    window->add(TZPrice::create(TZPriceType::Money, "$4.99"), {250, 40});

    auto* slider =
        KXSlider::create("Dialogs/Settings/slider_background.png", "Dialogs/Settings/slider_foreground.png",
                         "Dialogs/Settings/slider_slider.png", {});
    window->add(slider, {0, -70})->setValue(0.7f);

    // The unchecked box stands at x -330 and the checked one at -250. Since checked is a plain
    // field, setting it does not redraw the box; update has to follow.
    for (const bool checked : {false, true}) {
        auto* box = KXCheckbox::create("Dialogs/Interface/checkboxNormal.png",
                                       "Dialogs/Interface/checkboxSelected.png", {});
        window->add(box, {checked ? -250 : -330, -200})->checked = checked;
        box->update();
    }
    window->add(kit::sparkling(kit::button(kit::kHelp, {})), {-140, -200});
    window->add(TZUnlimitedLivesMark::create(86400), {-10, -200});
    auto* custom = CustomButton::create(kit::kGreenSimple.normal, kit::kGreenSimple.pressed,
                                        kit::size(220, 75), CustomButton::ButtonsType::SlicedFile);
    // The function gives the same 754 at each call, so the countdown stands still and the picture
    // does not depend on when it is taken.
    place(custom->getNodeOverlay(), kit::countdown(kit::darkLabel("", 40), [] { return 754; }));
    window->add(custom, {220, -200}, {.anchor = anchor::kBottomLeft});
    present(game, window);
}

void showLists(Driver& game) {
    constexpr int kCells = 12;
    constexpr int kPitch = 210;
    BusterManager::getInstance()->unlock(20);
    TZDialogWindow* window = wideWindow("Lists");
    // Twelve cells of 210 make 2520 units of content against views of 560 and 540, so both lists
    // have something to scroll.
    auto* column =
        window->add(KXLayerScrollVertical::create({220, 560}, {220, kCells * kPitch}), {-400, -310});
    auto* row =
        window->add(KXLayerScrollHorizontal::create({540, 240}, {kCells * kPitch, 240}), {-140, -120});
    // Shows the types with ids 2 to 13. Each needs two items, since a node has one parent. Down
    // the column y falls by 210 a cell, from -90 to -300 and on; along the row x grows from 100 to
    // 310, and that second cell is the selected one.
    for (int i = 0; i < kCells; ++i) {
        const BusterType type = BusterManager::getTypeById(i + 2);
        place(column->getContentLayer(), TZShopItem::create(type, {}), {110, -90 - i * kPitch});
        auto* cell = place(row->getContentLayer(), TZShopItem::create(type, {}), {100 + i * kPitch, 140});
        cell->setSelected(i == 1);
        cell->update();
    }
    // Two and a half cells are 525 units, so the column comes to rest between two whole steps, and
    // the picture shows how items are cut off at the edges of the view.
    column->scrollToPosY(kit::toPoints(2.5f * kPitch));
    present(game, window);
}

auto showWindowType(TZWindowType type, TZDialogButtons buttons = TZDialogButtons::None) {
    // Captured by value, as the table keeps this function long after the arguments of
    // showWindowType are gone.
    return [=](Driver& game) {
        present(game, TZDialogWindow::create(type, "The pandoras are safe, for now.", buttons, {}));
    };
}

void showNotice(Driver& game) {
    present(game, TZDialogWindow::create(TZWindowType::Notice, {}));
}

void showFullScreen(Driver& game) {
    present(game, TZDialogFullscreen::create(TZFullscreenType::Shop, {}));
}

// The kit opens this window itself and hands back no dialog here, so the steps of present are
// repeated around it.
void showNoNetwork(Driver& game) {
    game.show(ColorLayer::create(kSky));
    kit::showNoNetwork();
    game.wait(1);
}

void showFloatingMessage(Driver& game) {
    game.show(ColorLayer::create(kSky));
    TZFloatLabel::create("Not enough crystals")->open();
    game.wait(1.5);
}

void showEffects(Driver& game) {
    constexpr Size kGrid{24, 24};
    constexpr Vec2 kPictureMiddle{225, 225};
    // The grid effects last 4, longer than the wait of 1 at the end, so the picture catches them
    // in motion. Keep that margin when changing either number.
    const std::pair<const char*, ActionPtr> effects[] = {
        {"Ripple", KXRipple3D::create(4, kGrid, kPictureMiddle, 400, 1, 60)},
        {"Swell", KXWaves3D::create(4, kGrid, 1, 25)},
        {"Shake", KXShaky3D::create(4, kGrid, 50, 1, false)},
        {"Liquid", KXLiquid::create(4, kGrid, 1, 14)},
        {"Waves", KXWaves::create(4, kGrid, 1, 14, true, true)},
        {"Twirl", KXTwirl::create(4, kGrid, kPictureMiddle, 1, 0.3f)},
        {"Shine", KXBlik::create(1.25f, 0.05f)},
    };
    Node* board = game.show(ColorLayer::create(kSky));
    // Writes the name under a cell and returns the cell's middle. Four cells make a row: index 5
    // is the second of the lower one, at 0.14 + 0.24 = 0.38 of the width and 0.3 of the height.
    // There is room for eight; index 8 would land on top of index 4.
    const auto cellAt = [board](int index, const char* name) {
        kit::Spot spot =
            kit::fraction(0.14f + 0.24f * static_cast<float>(index % 4), index < 4 ? 0.76f : 0.3f);
        place(board, kit::darkLabel(name, 60), spot.moved(0, -290));
        return spot;
    };
    for (int index = 0; const auto& [name, effect] : effects) {
        place(board, KXSprite::create("Dialogs/background_big.png"), cellAt(index++, name))
            ->runAction(effect);
    }

    // The mask takes the eighth cell, after the seven effects. Its two sprites are not placed on
    // the board like the others, so they need the cell as a position, which in(*board) works out.
    const Vec2 last = cellAt(std::ssize(effects), "Mask").in(*board);
    Sprite* sheet = kit::sprite("Dialogs/background_big.png");
    Sprite* key = kit::sprite("ui/bottom_bar/large_key.png");
    sheet->setPosition(last);
    key->setPosition(last);
    game.show(KXMask::createMaskForObject(sheet, key))->maskWithClear(0, 0, 0, 0);
    game.wait(1);
}

void showDebugOverlays(Driver& game) {
    game.show(ColorLayer::create(kSky));
    KXLogScreen::sharedLogScreen()->setEnabled(true);
    KXProfiler::sharedProfiler()->drawEnabled = true;
    // Both overlays get one entry for each drawn frame, so that the log has lines to scroll and
    // the profiler a curve to plot. The timer swings between 6 and 18: frame 0 gives 12 and frame
    // 3 nearly 18.
    for (int frame = 0; frame < 30; ++frame) {
        KXLogScreen::sharedLogScreen()->addLine("Frame %d was drawn", frame);
        KXProfiler::sharedProfiler()->setTimer("frame", {0.6f, 0, 0, 1},
                                               12 + 6 * std::sin(static_cast<float>(frame) * 0.5f));
        game.draw();
    }
    game.wait(1.1);
}

constexpr test::Boot kEngine = test::Boot::Engine;

const gallery::Screens screens{
    {"toolkit-controls", showControls, {.boot = kEngine}},
    {"toolkit-lists", showLists},
    {"toolkit-effects", showEffects, {.boot = kEngine}},
    {"toolkit-overlays", showDebugOverlays, {.boot = kEngine}},
    {"window-message", showWindowType(TZWindowType::Message, TZDialogButtons::Confirm), {.boot = kEngine}},
    {"window-large", showWindowType(TZWindowType::Large), {.boot = kEngine}},
    {"window-square", showWindowType(TZWindowType::Square), {.boot = kEngine}},
    {"window-notice", showNotice, {.boot = kEngine}},
    {"window-full-screen", showFullScreen, {.boot = kEngine}},
    {"window-no-network", showNoNetwork, {.boot = kEngine}},
    {"window-floating-message", showFloatingMessage, {.boot = kEngine}},
};

} // namespace
