/*
 * Lays a mark, turning 30 degrees every 0.2 seconds, over a bubble; cascading opacity lets one
 * fade of the node reach both.
 */
#include "splash/SplashLoadingBall.h"

#include "dialogs/Kit.h"

using namespace engine;

bool SplashLoadingBall::init() {
    setContentSize({0, 0});
    setCascadeOpacityEnabled(true);
    place(this, kit::sprite("Splash/loading_bubble.png"), {0, 0}, kit::kFront);
    // The turning mark lies on the ball.
    if (auto* mark = place(this, kit::sprite("Splash/loading.png"), {0, 0}, kit::kFront + 1)) {
        mark->runAction(act::forever(act::ease(Ease::SineIn, act::rotateBy(0.2f, -30))));
    }
    return true;
}
