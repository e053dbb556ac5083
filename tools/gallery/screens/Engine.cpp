/*
 * Draws one sheet of six cards that exercise the engine's transforms, blending, clipping, text
 * wrapping and mixed scripts. showSample walks a table of titles and fill functions, builds a card
 * for each entry and hands it to the function, which adds its own nodes. The fill functions work
 * in the card's 360 by 260 space, while the sheet node above the cards does the centring and
 * scaling for the window.
 */
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "tools/gallery/Gallery.h"

#include <array>

namespace {

using namespace engine;

constexpr char kFont[] = "Sans";
constexpr Color kNight{24, 36, 64};
constexpr Color kCard{44, 62, 102};
constexpr Color kGold{255, 200, 70};
constexpr Color kCoral{240, 96, 88};
constexpr Color kJade{60, 200, 150};
constexpr Color kSky{80, 160, 255};
constexpr Size kCardSize{360, 260};

Node* square(Color color, float side, Vec2 center, uint8_t opacity = kOpaque) {
    auto* layer = ColorLayer::create(color, opacity, {side, side});
    // With the anchor point in force the position means the centre. Without this call it would
    // mean the lower left corner, as it does for the stripes and the cards.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setPosition(center);
    return layer;
}

Node* text(const std::string& words, float size, Vec2 center, Size box = {}, HAlign align = HAlign::Center) {
    auto* label = Label::create(words, kFont, size, box, align);
    label->setPosition(center);
    return label;
}

void showTransforms(Node& card) {
    Node* turned = square(kCoral, 70, {75, 115});
    turned->setRotation(30);
    Node* skewed = square(kJade, 70, {180, 115});
    skewed->setSkew({20, 0});
    Node* stretched = square(kSky, 70, {290, 115});
    stretched->setScaleY(1.8f);
    for (Node* node : {turned, skewed, stretched}) {
        card.addChild(node);
    }
}

void showBlending(Node& card) {
    // Across, the squares span 80 to 190, 125 to 235 and 170 to 280, so the card shows pairs
    // blending and, between 170 and 190, all three at once.
    card.addChild(square(kCoral, 110, {135, 130}, 170));
    card.addChild(square(kJade, 110, {180, 85}, 170));
    card.addChild(square(kSky, 110, {225, 130}, 170));
}

void addStripes(ClippingNode& clip) {
    constexpr std::array kColors{kCoral, kGold, kJade, kSky};
    constexpr Size kStripe{280, 20};
    for (size_t row = 0; row < 8; ++row) {
        auto* stripe = ColorLayer::create(kColors[row % kColors.size()], kOpaque, kStripe);
        // The eight stripes cover 40 to 320 across and 30 to 190 up, a block centred on (180,
        // 110), which is where both stencils stand.
        stripe->setPosition({40, 30 + kStripe.height * static_cast<float>(row)});
        clip.addChild(stripe);
    }
}

void showStencil(Node& card) {
    auto* clip = ClippingNode::create(text("Tezmo", 86, {180, 110}));
    clip->setAlphaThreshold(0.5f);
    addStripes(*clip);
    card.addChild(clip);
}

void showInvertedStencil(Node& card) {
    Node* hole = square(kWhite, 90, {180, 110});
    hole->setRotation(45);
    auto* clip = ClippingNode::create(hole);
    clip->setInverted(true);
    addStripes(*clip);
    card.addChild(clip);
}

void showWrapping(Node& card) {
    constexpr Size kColumn{320, 0};
    card.addChild(text("Three or more bubbles of one colour burst.", 22, {180, 160}, kColumn, HAlign::Left));
    card.addChild(
        text("Those that hang from nothing fall to the ground.", 22, {180, 65}, kColumn, HAlign::Right));
}

void showScripts(Node& card) {
    card.addChild(text("Größe · Пузырь\nΦούσκα · فقاعة\nバブル · 거품 · 泡泡", 28, {180, 110}));
}

void showSample(test::Driver& game) {
    constexpr std::pair<const char*, void (*)(Node&)> kCards[] = {
        {"Transforms", showTransforms}, {"Blending", showBlending},
        {"Stencil", showStencil},       {"Inverted stencil", showInvertedStencil},
        {"Wrapping", showWrapping},     {"Scripts", showScripts},
    };
    constexpr int kColumns = 3;
    constexpr Size kDesignSize{1280, 720};

    game.show(ColorLayer::create(kNight));
    Node* sheet = game.show(Node::create());
    sheet->setPosition(winSize().center());
    // The smaller ratio keeps the whole design inside the window: at 1920 by 720 the ratios are
    // 1.5 and 1, so the scale is 1.
    sheet->setScale(std::min(winSize().width / kDesignSize.width, winSize().height / kDesignSize.height));
    for (int index = 0; const auto& [title, fill] : kCards) {
        auto* card = ColorLayer::create(kCard, kOpaque, kCardSize);
        // Lower left corner, measured from the sheet's centre. Index 4 is column 1, row 1, hence
        // (-180, -280).
        card->setPosition(Vec2(-580 + 400 * (index % kColumns), 20 - 300 * (index / kColumns)));
        Node* heading = text(title, 26, {180, 228});
        heading->setColor(kGold);
        card->addChild(heading);
        fill(*card);
        sheet->addChild(card);
        ++index;
    }
}

const gallery::Screens screens{
    {"engine-sample", showSample, {.boot = test::Boot::Engine}},
};

} // namespace
