/*
 * Collects a chest as soon as the window is built, lets the player open it, and pays out what it
 * holds. init fixes the tier, on which the chest's picture, the three prizes and the payment
 * depend. With a chest, the open button gives way to a claim button; without one, the claim button
 * is there at once. The payment runs through PrizeWindow, so a player who leaves without claiming
 * still gets it.
 */
#include "windows/events/PopChestChallengeReward.h"

#include "dialogs/Loop.h"
#include "engine/core/Random.h"
#include "state/events/ChestChallenge.h"
#include "state/player/UserProfile.h"
#include "windows/events/EventKit.h"

using namespace engine;

namespace {

constexpr char kSection[] = "pop_begin_challenge";
constexpr kit::Spot kChestSpot{0, 20};

struct TierPictures {
    const char* chest;
    const char* coins;
    const char* lives;
    const char* crystals;
};

// Tier 1 is the first row, so the index is the tier less one. The pictures only show amounts; what
// is granted comes from ChestChallenge::getReward, and the two have to agree.
constexpr std::array<TierPictures, 3> kTiers{{
    {"ChallengeEvent/blue_chest.png", "DailyEvent/2000.png", "DailyEvent/infinitive-lives-1-hr.png",
     "DailyEvent/crystals_5.png"},
    {"ChallengeEvent/pink_chest.png", "DailyEvent/5000.png", "DailyEvent/infinite-lives.png",
     "DailyEvent/crystals_10.png"},
    {"ChallengeEvent/red_chest.png", "DailyEvent/10000.png", "DailyEvent/infinitive-lives-6hr.png",
     "DailyEvent/crystals_20.png"},
}};

// The time is drawn at each call, so a prize's way up and its way down can differ in pace. The
// heights 5 and -5 cancel out, which brings the prize back to its spot.
ActionPtr drift(float height) {
    return act::ease(Ease::SineInOut, act::moveBy(randomReal(1, 1.4f), kit::point(0, height)));
}

} // namespace

PopChestChallengeReward* PopChestChallengeReward::create(Callback onClosed) {
    return engine::create<PopChestChallengeReward>(std::move(onClosed));
}

bool PopChestChallengeReward::init(Callback onClosed) {
    // Has to be read before onClosed is moved into the frame below. It stays null when the target
    // is not a Node, and a claim then sets no tag.
    opener = dynamic_cast<Node*>(onClosed.getTarget());
    tier = ChestChallenge::getInstance()->collectReward();

    initFrame({720, 760}, std::move(onClosed));
    removeCloseButton();
    setTitle(kit::popupTexts(kSection)["title"]);
    addLights();
    if (tier == 0) {
        addButton("button_claim", {this, &PopChestChallengeReward::onClickClaim});
    } else {
        addChest(kTiers.at(tier - 1).chest);
        addButton("button_open", {this, &PopChestChallengeReward::onClickOpen});
    }
    return true;
}

void PopChestChallengeReward::addLights() {
    constexpr char kShine[] = "ChallengeEvent/shine.png";
    kit::loop(add(kit::sprite("ChallengeEvent/rays.png"), kChestSpot), act::rotateBy(2, 90));
    // The two shines are a quarter turn apart and fade in opposite order, so that one grows bright
    // as the other dims.
    kit::loop(add(kit::sprite(kShine), kChestSpot, {.scale = 1.2f}),
              act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f)));
    kit::loop(add(kit::sprite(kShine), kChestSpot, {.scale = 1.2f, .rotation = 90}),
              act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f)));
}

void PopChestChallengeReward::addChest(const char* picture) {
    chest = add(kit::sprite(picture), kChestSpot, kit::kAbovePlate);
    kit::loop(chest, act::sequence(act::ease(Ease::ExponentialIn, act::scaleTo(0.8f, 1, 0.9f)),
                                   act::elasticOut(act::scaleTo(0.8f, 1, 1)), act::delay(1)));
}

void PopChestChallengeReward::addPrize(const char* picture, const kit::Spot& spot) {
    if (Sprite* prize = add(kit::sprite(picture), spot, {.z = kit::kFront, .opacity = 0})) {
        prize->runAction(act::fadeIn(1));
        kit::loop(prize, act::sequence(drift(5), drift(-5)));
    }
}

KXButton* PopChestChallengeReward::addButton(const char* textKey, Callback onClick) {
    KXButton* button =
        kit::button(kit::kGreen, {250, 85}, {kit::popupTexts(kSection)[textKey], 44}, std::move(onClick));
    return add(button, {0, -290}, eventkit::kButtonZ);
}

void PopChestChallengeReward::onClickOpen(Node* button) {
    button->removeFromParent();
    // Clears the member, since the node removes itself after a second and the pointer would
    // dangle. The endless bounce has to stop first, or it would fight the shrinking over the
    // scale.
    if (Node* opened = std::exchange(chest, nullptr)) {
        opened->stopAllActions();
        opened->runAction(act::sequence(
            act::spawn(act::rotateBy(1, -360), act::scaleTo(1, 0.2f), act::fadeOut(1)), act::removeSelf()));
    }
    const TierPictures& pictures = kTiers.at(tier - 1);
    addPrize(pictures.coins, {0, 140});
    addPrize(pictures.lives, {170, -80});
    addPrize(pictures.crystals, {-170, -80});
    addButton("button_claim", {this, &PopChestChallengeReward::onClickClaim});
}

void PopChestChallengeReward::onClickClaim() {
    // The tag is set first, because claimPrize goes on to close the window, and the opener has to
    // carry it by then.
    if (opener) {
        opener->setTag(kNextLevelTag);
    }
    claimPrize();
}

void PopChestChallengeReward::grantPrize() {
    if (tier != 0) {
        const ChestChallenge::Reward reward = ChestChallenge::getReward(tier);
        UserProfile::getInstance()->addCurrency(reward.coins, reward.crystals, true);
        UserProfile::getInstance()->addUnlimitedLivesTime(reward.unlimitedLivesSeconds);
    }
}
