/*
 * Shows a request to rate the game and turns the pressed button into a booking for the next
 * request. The three buttons share one callback, and each carries its choice as a tag, which the
 * handler reads back. The time it stores in the player's profile is what checkCanShow later
 * compares with the clock, so the two must agree on UTC seconds.
 */
#include "windows/settings/TZWindowVote.h"

#include "com/analytics/Analytics.h"
#include "dialogs/Kit.h"
#include "engine/platform/Deployment.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "utils/SystemUtils.h"
#include "utils/TimeUtils.h"

using namespace engine;

namespace {

constexpr int kFirstLevel = 16;
constexpr std::int64_t kDay = std::int64_t{24} * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;
// In July 2034.
constexpr std::int64_t kNeverAgain = 2035689600;

constexpr char kOrnament[] = "Dialogs/Interface/pattern_for-buttom.png";
constexpr kit::Ink kOnRed{kWhite, {90, 31, 0}};
// The girl in the screen's corner stands over the whole window.
constexpr int kCornerZ = 100;

// A button tagged with the choice that it makes.
kit::Look choice(TZWindowVote::Result result) {
    return {.z = kit::kFront, .tag = static_cast<int>(result)};
}

} // namespace

// The stored time must lie strictly in the past. If Later is pressed at 1000000, the booking is
// 1086400, and the check first passes at 1086401.
bool TZWindowVote::checkCanShow() {
    const UserProfile* player = UserProfile::getInstance();
    return GState::getInstance()->isOnline() && player->getLastLevel() >= kFirstLevel &&
           player->getShowVote() < TimeUtils::getUTCTime();
}

bool TZWindowVote::init(Callback onClosed) {
    const Texts texts = kit::windowTexts("vote");
    initFrame({650, 580}, std::move(onClosed));
    removeCloseButton();
    setTitle(texts["title"]);

    add(kit::darkLabel(texts["message"], 36, {.box = {550, 210}, .fit = {500, 200}}), {0, 135},
        kit::kAbovePlate);
    const Callback onVote{this, &TZWindowVote::onClickVote};
    auto* rate =
        add(kit::button(kit::kGreenSimple, {450, 95}, {texts["button_1"], 46, kit::kOnGreen}, onVote), {0, 0},
            choice(Result::Rated));
    place(rate, kit::sprite(kOrnament), {-240, 0});
    place(rate, kit::flippedX(kit::sprite(kOrnament)), {240, 0});

    // Positions inside the group shrink with its scale, so the button at 60 stands 54 above the
    // group's centre.
    auto* lower = add(kit::group(), {0, -150}, {.scale = 0.9f});
    place(lower, kit::button(kit::kGreen, {410, 85}, {texts["button_2"], 42}, onVote), {0, 60},
          choice(Result::Later));
    place(lower, kit::sprite("Dialogs/Shop/title_delimiter.png"), {0, -5});
    place(lower, kit::button(kit::kRedSimple, {400, 75}, {texts["button_3"], 42, kOnRed}, onVote), {0, -60},
          choice(Result::Refused));
    return true;
}

void TZWindowVote::open() {
    TZDialogWindow::open();
    auto* corner = place(this, kit::group(), {0, 0}, kCornerZ);
    // Converts the screen's origin into the window's own space, so the picture sits in the
    // screen's corner wherever the window stands.
    corner->setPosition(convertToNodeSpace({0, 0}));
    if (Sprite* girl = kit::sprite("Dialogs/Vote/vote_girl.png")) {
        place(corner, girl, {0, 0}, {.opacity = 0, .anchor = anchor::kBottomLeft});
        girl->runAction(act::sequence(act::delay(0.5f), act::fadeTo(0.5f, kOpaque)));
    }
}

void TZWindowVote::onClickVote(Node* button) {
    const auto choice = static_cast<Result>(button->getTag());
    setTag(button->getTag());
    kit::playClick();
    UserProfile* player = UserProfile::getInstance();
    if (choice != Result::Rated) {
        player->setShowVote(TimeUtils::getUTCTime() + (choice == Result::Later ? kDay : kWeek));
    } else if (GState::getInstance()->isOnline()) {
        player->setShowVote(kNeverAgain);
        SystemUtils::getInstance()->goToUrl(deployment().storePageUrl);
    } else {
        // Without a connection nothing is booked, no event is sent and the window stays open, so
        // the player can choose again.
        return kit::showNoNetwork();
    }
    // The event's value is the tag copied from the button above, 1 to 3.
    Analytics::getInstance()->event("appVote", {{"v", std::to_string(getTag())}, {"st1", "useract"}});
    close();
}
