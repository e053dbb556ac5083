// The steps of GPTutorial that point at something, and the choice among all scripts.

#include "backend/storage/UserProfile.h"
#include "dialogs/Placement.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "game/tutorial/GPTutorial.h"
#include "game/tutorial/Steps.h"

#include <algorithm>
#include <optional>

using namespace engine;
using namespace lesson;

namespace {

// A step that points into the grid. A negative row counts from the bottom: -1 is the last.
struct CellScript {
    unsigned id;
    // Sets where the hole goes and how large a bubble is. It blinks only if it is also listed in
    // highlighted.
    CellTile target;
    // The hole's width and height, in bubbles.
    Size hole;
    std::vector<CellTile> highlighted;
    // Passed to liftPopup as a share of the popup's height. Left empty, the popup stays where it
    // is.
    std::optional<float> lift;
    Vec2 anchor = anchor::kCenter;
};

// The first entry with the step's number is used, so a number should appear once. Both
// kFirstLevelDone and kWheel open a hole without highlighting anything.
const CellScript kCellScripts[] = {
    {kMatch, {8, 4}, {2.7, 2.7}, {{7, 5}, {8, 5}, {8, 4}}, 0.3f, {0.5f, 0.7f}},
    {kFirstLevelDone, {8, 2}, {2.5, 2.5}},
    {kStone, {4, -8}, {3.5, 3}, {{3, -8}, {5, -8}, {4, -7}, {5, -7}}},
    {kMinus, {7, -6}, {2.5, 2.5}, {{7, -6}}, 0.05f},
    {kAbsorbing, {7, -7}, {3.5, 2.8}, {{7, -6}, {8, -6}, {6, -7}, {8, -7}}, 0.3f},
    {kIce, {7, -8}, {2.5, 2.5}, {{7, -8}, {7, -9}, {8, -9}}, 0.4f, {0.5f, 0.3f}},
    {kRadiusBomb, {3, -8}, {2.8, 2.8}, {{3, -8}}},
    {kBlackBomb, {6, -8}, {2.5, 2.5}, {{6, -8}}},
    {kGhosts, {7, -9}, {5, 2.5}, {{5, -9}, {6, -9}, {7, -9}, {8, -9}, {9, -9}}, 0.4f},
    {kBlot, {3, -6}, {2.5, 2.5}, {{3, -6}}},
    {kLightning, {7, -8}, {2.5, 2.5}, {{7, -8}}, 0.22f},
    {kTimer, {3, -8}, {2.5, 2.5}, {{3, -8}}},
    {kWeb, {7, -8}, {3, 3}, {{7, -8}, {8, -9}, {7, -9}, {7, -10}}, {}, {0.5f, 0.21f}},
    {kShields, {2, -8}, {3, 3}, {{3, -7}, {3, -9}, {3, -8}}, {}, {0.3f, 0.5f}},
    {kRubber, {3, -6}, {3, 3}, {{3, -6}, {4, -6}}},
    {kGerm, {2, -7}, {2.3, 2.3}, {{2, -7}}},
    {kFirefly, {1, -9}, {2.5, 2.5}, {{1, -9}}},
    {kTwoColors, {4, -7}, {2, 2}, {{4, -7}}},
    {kWheel, {5, -7}, {3, 3}},
    {kIceBomb, {3, -7}, {2.5, 2.5}, {{3, -7}}},
    {kTornado, {3, -7}, {2.5, 2.5}, {{3, -7}}},
    {kLadybug, {1, -5}, {2.5, 2.5}, {{1, -5}}},
};

// A step that points at a part of the panels.
struct PanelScript {
    unsigned id;
    GPNodeId target;
    // The hole's width and height, in widths of the target.
    Size hole;
};

// Sizes count in target widths in both directions: over a target 40 wide, {3, 10} makes a hole of
// 120 by 400.
constexpr PanelScript kPanelScripts[] = {
    {kMultiplierRaised, GPNodeId::Multimeter, {3, 10}},
    {kMultiplierDropped, GPNodeId::Multimeter, {3, 10}},
    {kNextBubble, GPNodeId::NextBubble, {2, 2}},
    {kLifeLost, GPNodeId::Lives, {1.2, 1.2}},
};

// Null for a cell that holds nothing, as well as outside the grid.
Bubble* filledCell(const GPMatrix& grid, int column, int row) {
    Bubble* bubble = grid.getBubble(column, row);
    return bubble && !bubble->isEmpty() ? bubble : nullptr;
}

// Runs as the step starts, not as it ends, so the flag is set even if the step is cut short.
void rememberLostLifeWasExplained() {
    auto* profile = vyr::UserProfile::getInstance();
    profile->put_Internal("HelpIsShowLostLife", true);
    profile->save_Internal();
}

} // namespace

// Cases that return look after the hole themselves. Those that break go on to the tables, and a
// step found in neither gets a hole fitted to holeRect.
void GPTutorial::runScript() {
    switch (tutorialId) {
    case kMultiplierBubble:
    case kLastHit:
    case kPandoraHit: return pointAtHitBubble();
    case kGoal: return pointAtGoal();
    case kWelcome: return hole->setVisible(false);
    case kBesideTarget: return stepAside();
    case kBounce: return showBounce();
    case kRewards:
    case kCollectRewards: return showRewards();
    case kSwap: return showSwap();
    case kCancelShot: return showDrag();
    case kAimAbove: return showAimAbove();
    case kAimBelow: return showAimBelow();
    case kTapToShoot: return showTapToShoot();
    // Raises the popup by two hole heights, then goes on so that the hole is still placed.
    case kAboveTarget: popup->setPositionY(popup->getPositionY() + 2 * holeRect.size.height); break;
    case kLifeLost: rememberLostLifeWasExplained(); break;
    default: break;
    }
    // Both calls place the hole as well as answer, so their order counts: the panels are tried
    // only when no cell script matches.
    if (!pointAtCell() && !pointAtPanel()) {
        fitHoleToRect();
    }
}

// The counterpart of runScript: a step that changes the grid, the bubbles' state or the aim needs
// its case here. Cases that return have no blink to clear; for the rest, clearing it does nothing
// if no bubble was highlighted.
void GPTutorial::undoScript() {
    switch (tutorialId) {
    case kMultiplierBubble:
    case kLastHit:
    // pointAtHitBubble may have pulled the grid down, so the grid is told to find its position
    // again.
    case kPandoraHit: running::grid().updatePosition(/*intro=*/false, /*jump=*/false); break;
    case kLifeLost: running::level().runAfter(0.5f, &GPTutorial::showEndLevelWindow); break;
    case kGhosts: return setBubbleState(StateId::Idle);
    case kCancelShot:
    case kAimAbove:
    case kAimBelow:
    case kTapToShoot: return returnAim();
    default: break;
    }
    setFadeEffectToBubbles(false);
}

bool GPTutorial::pointAtCell() {
    const auto* script = std::ranges::find(kCellScripts, tutorialId, &CellScript::id);
    if (script == std::end(kCellScripts)) {
        return false;
    }
    const GPMatrix& grid = running::grid();
    const auto rowOf = [&grid](CellTile cell) {
        // In a grid of 20 rows, -1 becomes row 19 and -8 becomes row 12.
        return cell.row < 0 ? grid.getTilesHeight() + cell.row : cell.row;
    };

    // Over an empty cell the hole closes to nothing at the origin.
    const Bubble* targetBubble = filledCell(grid, script->target.column, rowOf(script->target));
    const Rect target = targetBubble ? targetBubble->getWorldRect() : Rect{};
    placeHole(target.origin, script->hole * target.size.width, script->anchor);
    for (const CellTile cell : script->highlighted) {
        // Cells without a bubble are skipped, so the list holds no null and the loops over it need
        // no test. It must be filled before the state or the blink is set below.
        if (Bubble* bubble = filledCell(grid, cell.column, rowOf(cell))) {
            highlightedBubbles.push_back(bubble);
        }
    }
    // Ghosts are shown in their other form, which says more than a blink.
    if (tutorialId == kGhosts) {
        setBubbleState(StateId::Active);
    } else {
        setFadeEffectToBubbles(true);
    }
    if (script->lift) {
        liftPopup(*script->lift);
    }
    return true;
}

bool GPTutorial::pointAtPanel() {
    const auto* script = std::ranges::find(kPanelScripts, tutorialId, &PanelScript::id);
    if (script == std::end(kPanelScripts)) {
        return false;
    }
    const Rect target = running::level().getNodeWorldRect(script->target);
    placeHole(target.origin, script->hole * target.size.width);
    return true;
}

// With no hit bubble the step falls back on holeRect and highlights nothing.
void GPTutorial::pointAtHitBubble() {
    GPMatrix& grid = running::grid();
    Bubble* bubble = grid.getHitBubble();
    if (!bubble) {
        return fitHoleToRect();
    }
    highlightedBubbles.push_back(bubble);
    setFadeEffectToBubbles(true);
    const Rect target = bubble->getWorldRect();
    placeHole(target.origin, Size{2.5, 2.5} * target.size.width);
    liftPopup(0.3f);

    // The check below uses the point of the tile the bubble lies in, not the bubble's own
    // position, which may be off it.
    const CellTile tile = grid.pointToTile(bubble->getPosition());
    const Vec2 inField =
        running::field().convertToNodeSpace(grid.convertToWorldSpace(grid.tileToPoint(tile)));
    // The bubble's top edge counts, hence the radius: one whose centre is inside the field may
    // still stick out.
    if (inField.y + Bubble::RADIUS <= GPConfig::FIELD_HEIGTH) {
        return;
    }
    // The bubble is above the field. The grid comes down until it shows, with one more row above it.
    const int rowsBelowTop = grid.getTilesHeight() - tile.row + (tile.row == 0 ? 0 : 1);
    const float gridY = GPConfig::FIELD_HEIGTH - static_cast<float>(rowsBelowTop * Bubble::HEIGTH);
    const float drop = grid.getPositionY() - gridY;
    // The hole goes at once to where the bubble will be after the slide. This is worked out from
    // the grid's present position, so it has to come before the grid moves.
    hole->setPositionY(grid.convertToWorldSpace(bubble->getPosition() - Vec2{0, drop}).y);
    // An earlier action still moving the grid would pull against this slide and could leave the
    // bubble outside the hole.
    grid.stopAllActions();
    grid.runAction(act::moveTo(0.5f, {0, gridY}));
}

void GPTutorial::pointAtGoal() {
    const Rect panel = running::level().getNodeWorldRect(GPNodeId::Goal);
    placeHole(panel.center(), {panel.size.width * 1.5f, panel.size.height * 1.1f});
}

void GPTutorial::fitHoleToRect() {
    // The anchor is passed on because placeHole sets it on each call, and the hole's present one
    // has to stay.
    placeHole(holeRect.origin, holeRect.size, hole->getAnchorPoint());
}

// Makes room for a target that the sorceress or her words would hide.
void GPTutorial::stepAside() {
    const float width = holeRect.size.width;
    placeHole(holeRect.origin, {width, width}, hole->getAnchorPoint());
    girlBody->setPositionX(girlBody->getPositionX() - kit::toPoints(width));
    popup->setPositionX(popup->getPositionX() - width);
}

// Size is the size wanted, reached by scaling the picture: 200 from a picture 100 wide gives a
// scale of 2. Rotation is left alone, so showSwap turns the hole separately.
void GPTutorial::placeHole(Vec2 point, Size size, Vec2 anchor) {
    hole->setPosition(point);
    hole->setAnchorPoint(anchor);
    hole->setScaleX(size.width / hole->getContentSize().width);
    hole->setScaleY(size.height / hole->getContentSize().height);
}

void GPTutorial::liftPopup(float share) {
    // Measured from girlPoint and not from the present height, so repeated calls do not add up. A
    // share of 0.3 puts a popup 200 high at 60 above that point.
    popup->setPositionY(girlPoint.y + popupSize.height * share);
}

void GPTutorial::setFadeEffectToBubbles(bool on) {
    for (Bubble* bubble : highlightedBubbles) {
        bubble->setEffect(on);
    }
}

void GPTutorial::setBubbleState(StateId state) {
    for (Bubble* bubble : highlightedBubbles) {
        bubble->switchState(state);
    }
}
