/*
 * Builds the waiting picture as a ball sprite with the turning spinner as its child, so moving or
 * scaling the ball carries the spinner along.
 */
#include "utils/LoadingBall.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace {

// Half a turn each second, so a full turn takes two seconds.
constexpr float kDegreesPerSecond = -180;
constexpr int kAboveBall = 1;

} // namespace

engine::Sprite* createLoadingBall(const std::string& folder, float height) {
    auto* ball = engine::Sprite::create(folder + "loading_bubble.png");
    if (!ball) {
        return nullptr;
    }
    ball->setScale(height / ball->getContentSize().height);

    if (auto* spinner = engine::Sprite::create(folder + "loading.png")) {
        spinner->setPosition(ball->getContentSize().center());
        spinner->runAction(engine::act::forever(engine::act::rotateBy(1, kDegreesPerSecond)));
        ball->addChild(spinner, kAboveBall);
    }
    return ball;
}
