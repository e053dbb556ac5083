/*
 * Plays a level turn by turn: a turn taps a waiting tutorial step, deals with an interruption or
 * makes one move of the bot's choice. It then runs frames until the level is over or can take
 * input again, so that the next turn finds something to act on.
 */
#include "tests/support/Autoplay.h"

#include "dialogs/KXDialog.h"
#include "game/TZGame.h"
#include "game/field/GPField.h"
#include "game/hud/GPBottomPanel.h"
#include "game/tutorial/GPTutorial.h"
#include "tools/levels/bot/Bot.h"

namespace test {

namespace {

// Bounds the loop, since the shots that makeMove hands out keep a level from running out of them.
// Tutorial taps, interruptions and swaps use up turns too.
constexpr int kMostTurns = 400;
// From the launcher to the finger: far enough for a flat aim to count, and still on the field.
constexpr float kReach = 280;
constexpr double kWindowSeconds = 0.6;

void makeMove(Driver& game, TZGame& level) {
    if (level.getLevelShoots() == 1) {
        level.addLevelShoots(1, /*effect=*/false);
    }
    const bot::Move move = bot::chooseMove(level);
    if (move.swap) {
        // With the colours changed over, the next turn finds the same shot.
        game.tap(level.getBottomPanel()->getShootsWorldPosition());
        return;
    }
    // Only the direction of the aim counts: a heading of (0.6, 0.8) puts the finger (168, 224)
    // from the launcher.
    const engine::Vec2 heading = glm::normalize(GPField::getCursorMotion(bot::aimFor(level, move)));
    game.tap(level.getField()->convertToWorldSpace(GPConfig::kLauncherPosition + heading * kReach));
}

bool awaitsTap(const Driver& game, const TZGame& level) {
    const auto* tutorial = level.hasState(GPState::Tutorial) ? game.find<GPTutorial>() : nullptr;
    return tutorial && tutorial->getStepState() == TutorialStepState::WAITING;
}

} // namespace

void winLevel(Driver& game) {
    // The Ref keeps the level alive for the checks below, even once it has left the scene.
    const engine::Ref<TZGame> level{game.waitFor<TZGame>()};
    const auto isOver = [&] {
        return level->getMessage() != GPMessage::None || level->getParent() != game.scene();
    };
    const auto isInterrupted = [&] { return !level->getField()->isActive(); };
    for (int turn = 0; turn < kMostTurns && !isOver(); ++turn) {
        if (awaitsTap(game, *level)) {
            game.tap(engine::winSize().at(0.5f, 0.9f));
        } else if (isInterrupted()) {
            // This is 36 frames. An interruption without a close button is simply waited out.
            game.wait(kWindowSeconds);
            if (const engine::Node* closeButton = game.findTag(KXDialog::kCloseButtonTag)) {
                game.tap(closeButton);
            }
            game.wait(kWindowSeconds);
        } else if (bot::canMove(*level)) {
            makeMove(game, *level);
        }
        game.waitUntil(
            [&] { return isOver() || awaitsTap(game, *level) || isInterrupted() || bot::canMove(*level); });
    }
    // The loop also ends on other messages, a change of scene or the last turn, so the field
    // itself tells whether the level was won.
    if (level->getField()->getMatrix()->getPandoraCount() > 0) {
        throw std::runtime_error("The bot did not win the level. On the screen:\n" + describe(game.scene()));
    }
}

} // namespace test
