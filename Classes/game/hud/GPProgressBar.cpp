/*
 * Draws a fill with a glow above it and sets the keys' scores along them. setPercentage gives both
 * bars the same value and lets the glow flash. setKeysScores turns each score into a place along
 * the width, and the order in which it stores the labels is the index that the other key methods
 * take.
 */
#include "game/hud/GPProgressBar.h"

#include "dialogs/Kit.h"
#include "engine/render/ProgressBar.h"
#include "game/Media.h"
#include "game/hud/HudParts.h"

using namespace engine;

namespace {

constexpr Color kGold{255, 215, 0};

enum Z { kFillZ = 0, kDividerZ = 2, kTopZ = 3 };

ProgressBar* addBar(Node* parent, const char* frameName, int z) {
    auto* bar = make<ProgressBar>();
    bar->setFrame(frameName);
    return place(parent, bar, kit::kOrigin, {.z = z, .anchor = anchor::kBottomLeft});
}

} // namespace

GPProgressBar* GPProgressBar::create() {
    return engine::create<GPProgressBar>();
}

bool GPProgressBar::init() {
    fill = addBar(this, "bottom_bar/xp_bar_full.png", kFillZ);
    glow = addBar(this, "bottom_bar/xp_bar_full_glow.png", kTopZ);
    glow->setVisible(false);
    return true;
}

void GPProgressBar::setPercentage(float percentage) {
    fill->setPercentage(percentage);
    glow->setPercentage(percentage);
    glow->setVisible(true);
    glow->setOpacity(kOpaque);
    // The hiding at the end of an earlier flash would otherwise cut this one short.
    glow->stopAllActions();
    glow->runAction(act::sequence(act::fadeOut(0.4f), act::hide()));
}

float GPProgressBar::getPercentage() const {
    return fill->getPercentage();
}

void GPProgressBar::setKeysScores(const std::vector<std::uint32_t>& scores) {
    // The last score stands for the full width and is the divisor below.
    if (scores.empty() || scores.back() == 0) {
        return;
    }
    const Size size = getContentSize();
    for (const std::uint32_t& score : scores) {
        // Scores of 100, 250 and 500 on a width of 400 fall at 80, 200 and 400.
        float x = size.width * static_cast<float>(score) / static_cast<float>(scores.back());
        // Compared by address, so an earlier score equal to the last still gets its divider. The
        // loop must therefore go by reference.
        if (&score == &scores.back()) {
            x -= kit::toPoints(15);
        } else {
            place(this, media::sprite("bottom_bar/xp_bar_divider.png"), kit::kOrigin,
                  {.z = kDividerZ, .anchor = anchor::kBottom})
                ->setPositionX(x);
        }

        auto* label = KXLabelTTF::create(std::to_string(score), Fonts::DEFAULT, 15, kGold, kBlack);
        label->setPosition({x - 0.7f * label->getContentSize().width, 0.3f * size.height});
        // The list is still empty for the first label only; the rest stay hidden until
        // setKeyScoreVisible shows them.
        label->setVisible(keyLabels.empty());
        addChild(label, kTopZ);
        keyLabels.push_back(label);
    }
}

void GPProgressBar::setKeyScoreVisible(int index, bool on) {
    if (Node* label = findKeyLabel(index)) {
        label->setVisible(on);
    }
}

Vec2 GPProgressBar::getKeyPosition(int index) const {
    const Node* label = findKeyLabel(index);
    return label ? hud::worldPosition(*label) : convertToWorldSpace({0, 0});
}

Node* GPProgressBar::findKeyLabel(int index) const {
    return index >= 0 && index < std::ssize(keyLabels) ? keyLabels[index] : nullptr;
}
