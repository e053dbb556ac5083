/*
 * Draws a prize, hides it under a scratch layer and pays it out when the player claims it or
 * leaves. init settles the winnings first, as the cells, their pictures and the payment follow
 * from them. A touch goes through scratchWithin to scratch, which cuts a hole, strikes off the
 * check points nearby and uncovers a cell that has none left. When no cell has any left, reveal
 * enables the claim button, and from then on no new touch is taken.
 */
#include "windows/events/PopDailyChallengeReward.h"

#include "dialogs/Loop.h"
#include "engine/core/Random.h"
#include "engine/render/ClippingNode.h"
#include "state/player/UserProfile.h"
#include "windows/events/EventKit.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

using Prize = PopDailyChallengeReward::Prize;
using Winnings = PopDailyChallengeReward::Winnings;

constexpr int kCrystalsWon = 5;
constexpr int kUnlimitedLivesSeconds = 7200;
constexpr int kMostCoins = 10000;

struct Odds {
    int highestRoll;
    Winnings winnings;
};

// A row covers the rolls above the row before it, up to and including its own highestRoll. The
// rows have to ascend and end at kHighestRoll, as winningsFor searches them in order. Roll 500
// wins crystals, 501 unlimited lives, and 1501 to 3500, a fifth of the range, 2000 coins.
constexpr std::array<Odds, 6> kOdds{{
    {500, {Prize::Crystals}},
    {1000, {Prize::UnlimitedLives}},
    {1500, {Prize::Coins, kMostCoins}},
    {3500, {Prize::Coins, 2000}},
    {7500, {Prize::Coins, 1000}},
    {PopDailyChallengeReward::kHighestRoll, {Prize::Coins, 500}},
}};

constexpr Size kScratchSize{400, 300};
constexpr float kPressReach = 1.5f;
constexpr float kMoveReach = 1.2f;
// The square of the distance at which a check point counts as scratched, at content scale 1.
constexpr float kCheckDistanceSquared = 2025;
// The card's pictures are drawn at twice their size.
constexpr float kPictureScale = 0.5f;

enum Z { kCardZ, kHighlightZ, kCellZ, kScratchZ = 10 };

// The prize that the card shows once, as a near miss.
Prize neighbourOf(Prize kind) {
    // The three prizes that can be won form a ring, so the result never equals the argument and
    // the card can't show a fourth winning cell.
    switch (kind) {
    case Prize::Coins: return Prize::UnlimitedLives;
    case Prize::UnlimitedLives: return Prize::Crystals;
    default: return Prize::Coins;
    }
}

std::string pictureOf(Prize kind, int coins) {
    switch (kind) {
    // The amount is zero when another prize was won, and a near miss then shows the largest heap,
    // 10000. An amount added to kOdds needs a picture of that name.
    case Prize::Coins: return fmt::format("DailyEvent/{}.png", coins > 0 ? coins : kMostCoins);
    case Prize::UnlimitedLives: return "DailyEvent/infinite-lives.png";
    case Prize::Crystals: return "DailyEvent/crystals_5.png";
    case Prize::Crystals100: return "DailyEvent/crystals_100.png";
    case Prize::Crystals1000: return "DailyEvent/crystals_1000.png";
    }
    return {};
}

} // namespace

Winnings PopDailyChallengeReward::winningsFor(int roll) {
    // The limit keeps a high roll from running past the last row. Roll 1200 passes 500 and 1000
    // and stops at 1500, which is 10000 coins.
    return std::ranges::lower_bound(kOdds, std::min(roll, kHighestRoll), {}, &Odds::highestRoll)->winnings;
}

PopDailyChallengeReward* PopDailyChallengeReward::create(Callback onClosed) {
    return engine::create<PopDailyChallengeReward>(std::move(onClosed));
}

bool PopDailyChallengeReward::init(Callback onClosed) {
    winnings = winningsFor(randomInt(0, kHighestRoll));

    initFrame({750, 700}, std::move(onClosed));
    removeCloseButton();
    add(kit::sprite("DailyEvent/lucky_scratch_card_title.png"), {0, 230}, {.scale = kPictureScale});
    add(kit::lightLabel(kit::popupTexts("pop_daily_event")["scratch"], 42, {.fit = {420, 50}}), {0, 236},
        kit::kAbovePlate);
    add(kit::sprite("DailyEvent/card.png"), {0, -20}, {.z = kCardZ, .scale = kPictureScale});
    add(kit::sprite(eventkit::kButtonPlaque), {0, -250});

    const kit::Caption caption{kit::popupTexts("pop_daily_event")["button_claim"], 44};
    claimButton = add(kit::button(kit::kGreen, {200, 85}, caption, {this, [this] { claimPrize(); }}),
                      {0, -250}, {.z = kit::kFront, .opacity = 0});
    claimButton->setEnabled(false);
    addCells();
    addScratchLayer();
    return true;
}

void PopDailyChallengeReward::addCells() {
    const Prize won = winnings.kind;
    std::array kinds{won, won, won, neighbourOf(won), Prize::Crystals100, Prize::Crystals1000};
    std::ranges::shuffle(kinds, randomEngine());

    for (int i = 0; Cell & cell : cells) {
        cell.kind = kinds[i];
        // Cell 4, for example, lands in the middle of the lower row at 0, -92, with its check
        // points at heights -122 and -62.
        cell.spot = {152 - 152 * (i % 3), i < 3 ? 60 : -92};
        cell.checkPoints = {kit::toPoints(cell.spot.moved(0, -30).offset),
                            kit::toPoints(cell.spot.moved(0, 30).offset)};
        add(kit::sprite(pictureOf(cell.kind, winnings.coins)), cell.spot,
            {.z = kCellZ, .scale = kPictureScale});
        ++i;
    }
}

// Every stamp cuts a hole into the layer.
void PopDailyChallengeReward::addScratchLayer() {
    stamps = Node::create();
    ClippingNode* holes = ClippingNode::create(stamps);
    holes->setInverted(true);
    holes->setAlphaThreshold(0.1f);
    clipper = add(holes, kit::kOrigin, {.z = kScratchZ});
    scratchLayer = place(clipper, kit::sprite("DailyEvent/scratch.png"), {0, -20}, {.scale = kPictureScale});
}

void PopDailyChallengeReward::open() {
    PrizeWindow::open();
    listenForTouches(getDialogTouchPriority(), true);
}

bool PopDailyChallengeReward::onTouchBegan(const Touch& touch) {
    // The reach takes in the top of the claim button.
    return !claimButton->getEnabled() && scratchWithin(kPressReach, touch);
}

void PopDailyChallengeReward::onTouchMoved(const Touch& touch) {
    scratchWithin(kMoveReach, touch);
}

bool PopDailyChallengeReward::scratchWithin(float reach, const Touch& touch) {
    const Vec2 point = clipper->convertToNodeSpace(touch.getLocation());
    // Half the enlarged size, measured from the clipper's origin. In design pixels a press reaches
    // down to -225, past the claim button's top edge at -207.5, while a drag counts only to -180.
    const Vec2 corner = kit::toPoints(kScratchSize * reach).center();
    const bool within = Rect::between(-corner, corner).contains(point);
    if (within) {
        scratch(point);
    }
    return within;
}

void PopDailyChallengeReward::scratch(Vec2 point) {
    // The point is in node space while place counts in design pixels, hence the factor.
    place(stamps, kit::sprite("close@2x.png"), point * contentScale(), {.scale = 2});

    const auto isScratched = [&](Vec2 check) {
        return glm::dot(check - point, check - point) < kCheckDistanceSquared / contentScale();
    };
    for (Cell& cell : cells) {
        // Both tests are needed: a cell without check points would pass the second one at every
        // later stamp, and get another highlight each time. At content scale 1, a touch on the
        // cell's centre is 30 away from both points, within the 45 that count, and uncovers the
        // cell at once.
        if (std::erase_if(cell.checkPoints, isScratched) > 0 && cell.checkPoints.empty()) {
            uncover(cell);
        }
    }
    const bool done = std::ranges::all_of(cells, [](const Cell& cell) { return cell.checkPoints.empty(); });
    // A drag that began before the reveal goes on calling this, so the button's state keeps reveal
    // to a single run.
    if (done && !claimButton->getEnabled()) {
        reveal();
    }
}

void PopDailyChallengeReward::uncover(Cell& cell) {
    cell.highlight = add(kit::sprite("DailyEvent/win_mask.png"), cell.spot,
                         {.z = kHighlightZ, .scale = kPictureScale, .opacity = 0});
    if (cell.highlight) {
        cell.highlight->runAction(act::fadeIn(0.3f));
    }
}

void PopDailyChallengeReward::reveal() {
    constexpr float kWipeSeconds = 0.4f;
    if (scratchLayer) {
        scratchLayer->runAction(act::fadeOut(kWipeSeconds));
    }
    // The clipper is hidden only when the fade has run its time, as hiding it takes the layer
    // along.
    clipper->runAction(act::sequence(act::delay(kWipeSeconds), act::hide()));
    claimButton->setEnabled(true);
    claimButton->runAction(act::fadeIn(1));

    for (const Cell& cell : cells) {
        if (cell.highlight && cell.kind == winnings.kind) {
            celebrate(cell);
        } else if (cell.highlight) {
            cell.highlight->runAction(act::fadeTo(2, 220));
        }
    }
}

void PopDailyChallengeReward::celebrate(const Cell& cell) {
    kit::loop(cell.highlight, act::sequence(act::delay(0.2f), eventkit::swell(*cell.highlight, 1.3f)));
    Sprite* sparkle = add(eventkit::sparkle(), cell.spot, {.z = kCardZ});
    kit::loop(sparkle, act::rotateBy(5, 90));
    // Random times keep the three sparkles from pulsing in step.
    kit::loop(sparkle, act::sequence(act::fadeTo(randomReal(1, 2), 100), act::fadeTo(randomReal(1, 2), 150)));
}

void PopDailyChallengeReward::grantPrize() {
    UserProfile* player = UserProfile::getInstance();
    switch (winnings.kind) {
    case Prize::Crystals: return player->addMoney(kCrystalsWon, true);
    case Prize::UnlimitedLives: return player->addUnlimitedLivesTime(kUnlimitedLivesSeconds);
    // Only coins arrive here, as kOdds holds neither of the two heaps of crystals.
    default: return player->addCoins(winnings.coins, true);
    }
}
