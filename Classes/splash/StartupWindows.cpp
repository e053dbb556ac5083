/*
 * Works out which greeting windows are due and shows them one at a time. init fills the queue
 * once, run adds the node to the running scene, and each window gets showNextWindow as its
 * callback, so the end of one brings up the next. When the queue is empty, the completion callback
 * runs and the node removes itself.
 */
#include "splash/StartupWindows.h"

#include "engine/render/Sprite.h"
#include "game/tutorial/GPTutorial.h"
#include "map/MainMap.h"
#include "map/MenuBottomBar.h"
#include "state/GState.h"
#include "state/events/ChestChallenge.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "windows/account/PopConnect.h"
#include "windows/events/PopChestChallengeBegin.h"
#include "windows/offers/TZDynamicSpecialOffer.h"
#include "windows/offers/TZWindowDynamicSpecialOffer.h"
#include "windows/offers/TZWindowSpecialOffer.h"
#include "windows/settings/TZWindowVote.h"
#include "windows/social/PopFriends.h"
#include "windows/social/PopInbox.h"

namespace {

constexpr std::uint32_t kUnlimitedLivesTutorial = 73;
constexpr int kSpecialOfferBooster = 1;

// Reports whether a window was opened. A null window gives false, which makes showNextWindow go
// straight on to the next entry.
bool open(KXDialog* window) {
    if (window) {
        window->open();
    }
    return window != nullptr;
}

bool explainUnlimitedLives(const engine::Callback& onEnd) {
    const MainMap* map = GState::getInstance()->getMapScene();
    const engine::Node* icon = map ? map->getMenuBottomBar()->getLivesIcon() : nullptr;
    // Without a map or its lives icon there is nothing to point at, so this turn is skipped.
    if (!icon) {
        return false;
    }
    const engine::Rect box = icon->getWorldBox();
    // The highlighted area is a fifth larger than the icon: 100 by 100 becomes 120 by 120 around
    // the same centre.
    auto* tutorial = GPTutorial::create({box.center(), box.size * 1.2f});
    tutorial->runTutorial(kUnlimitedLivesTutorial);
    tutorial->setTarget(onEnd);
    engine::runningScene()->addChild(tutorial, GPTutorial::kSceneZ);
    return true;
}

} // namespace

StartupWindows* StartupWindows::create(const std::function<void()>& onComplete) {
    return engine::create<StartupWindows>(onComplete);
}

bool StartupWindows::init(const std::function<void()>& completion) {
    onComplete = completion;
    const UserProfile* profile = UserProfile::getInstance();
    const auto* chests = ChestChallenge::getInstance();
    // The order of this list is the order on screen. The conditions are tested here and not again
    // when a window's turn comes.
    const std::pair<Window, bool> candidates[] = {
        {Window::Vote, TZWindowVote::checkCanShow()},
        {Window::Connect, GState::getInstance()->isAuthMode(AuthMode::Guest) && profile->isShowConnect()},
        {Window::DynamicOffer, TZDynamicSpecialOffer::getInstance()->isActive("show_map_startup")},
        {Window::UnlimitedLives, profile->getImmortalityTime() > 0 &&
                                     !UserShop::getInstance()->isPurchased(ProductId::IMMORTABILITY)},
        {Window::ChestChallenge, chests->isActive() && !chests->isComplete()},
    };
    for (const auto& [window, due] : candidates) {
        if (due) {
            queue.push_back(window);
        }
    }
    return true;
}

void StartupWindows::run() {
    // showNextWindow compares the parent with the running scene, so the node must be added before
    // the first call.
    engine::runningScene()->addChild(this);
    showNextWindow();
}

void StartupWindows::showNextWindow() {
    // A window may have led away from the map, as the sign-in invitation does. The rest is not shown then.
    if (getParent() != engine::runningScene()) {
        // Only the windows are dropped; the completion callback below still runs.
        queue.clear();
    }
    while (!queue.empty()) {
        const Window window = queue.front();
        // The entry is taken off before it is shown, so the window's callback finds the next one
        // in front. If Connect and ChestChallenge are queued and Connect has nothing to show,
        // ChestChallenge follows in the same call.
        queue.pop_front();
        if (show(window)) {
            return;
        }
    }
    if (onComplete) {
        onComplete();
    }
    // Comes last, since leaving the scene can end this node's life.
    removeFromParent();
}

bool StartupWindows::show(Window window) {
    const engine::Callback next{this, &StartupWindows::showNextWindow};
    switch (window) {
    case Window::Vote: return open(TZWindowVote::create(next));
    case Window::Inbox: return open(PopInbox::create(next));
    case Window::Connect: return open(PopConnect::create(next));
    case Window::Friends: return open(PopFriends::create(PopFriends::Mode::Plain, next));
    case Window::SpecialOffer: return open(TZWindowSpecialOffer::create(kSpecialOfferBooster, next));
    case Window::DynamicOffer: return open(TZWindowDynamicSpecialOffer::create(next));
    case Window::UnlimitedLives: return explainUnlimitedLives(next);
    case Window::ChestChallenge: return open(PopChestChallengeBegin::create(next));
    }
    return false;
}
