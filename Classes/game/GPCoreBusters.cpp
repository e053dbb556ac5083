// What each booster does when it is used. Those that ride on a shot take effect later; see ShotBoosters.h.
#include "com/gcenter/Achivements.h"
#include "engine/scene/Director.h"
#include "game/Dice.h"
#include "game/GPCore.h"
#include "game/LevelEffects.h"
#include "game/Media.h"
#include "game/bubble/Bubble.h"
#include "game/field/GPField.h"
#include "game/hud/GPLeftPanel.h"
#include "game/hud/GPMatrixView.h"
#include "state/shop/BusterManager.h"

using namespace engine;

namespace {

constexpr std::int16_t kWealthShots = 5;
constexpr std::int16_t kSuperFloorShots = 6;
constexpr int kGhostsCrushed = 5;
constexpr int kPreviewTag = 177356;
constexpr int kPreviewZ = 10;

void scatterMultipliers(GPMatrix& grid) {
    using namespace BubbleFilter;
    // The filter is applied afresh for each value, so a bubble that has just received a multiplier
    // does not qualify for the next. A value that finds no carrier is left out.
    for (const Multiplier multiplier : {Multiplier{2}, Multiplier{3}, Multiplier{4}}) {
        if (Bubble* carrier = grid.getRandomBubblePreferVisible(kColored | kNoMultiplier | kNoWeb)) {
            carrier->setMultiplier(multiplier);
        }
    }
}

void harvestMultipliers(GPField& field) {
    int sum = 0;
    for (Bubble* bubble : field.getMatrix()->getBubbles(BubbleFilter::kColored, false)) {
        sum += bubble->takeMultiplier();
    }
    // The amounts taken reach the field as one addition: 2, 3 and 4 raise the multiplier by 9. If
    // nothing was collected, the field is left alone.
    if (sum > 0) {
        field.addMultiplier(static_cast<std::int16_t>(sum), false);
    }
}

void loadThirdColor(GPField& field, BubbleColor nextColor) {
    std::vector<BubbleColor> colors = field.getBubbleColors();
    // With red, green and blue in play, red loaded and green queued, only blue remains. If no
    // third colour exists, the launcher keeps its bubble.
    std::erase(colors, nextColor);
    std::erase(colors, field.getCurrBubbleColor());
    if (!colors.empty()) {
        field.setCurrentBubbleType(BubbleType::Simple, dice::pick(colors));
        field.resetBubbleTimer();
    }
}

void showWholeGrid(GPMatrix& grid) {
    // The tag keeps a second use from laying another view over one that is still open.
    if (!runningScene()->getChildByTag(kPreviewTag)) {
        runningScene()->addChild(GPMatrixView::create(grid.getTexture()), kPreviewZ, kPreviewTag);
    }
}

void stopOpenTimers(GPField& field) {
    const GPMatrix& grid = *field.getMatrix();
    for (Bubble* timer : grid.getTimerBubbles()) {
        // The list may still hold a cell whose timer has just gone.
        const bool isTimer = timer->hasType(BubbleType::Timer) || timer->hasType(BubbleType::TimerInver);
        if (isTimer && !grid.isClosed(timer)) {
            timer->setBuster(BusterType::StopTimer);
            timer->fireEvent(BubbleEvent::StopTimer);
        }
    }
    field.saveBuster();
    field.resetBubbleTimer();
    field.setCursorEnabled(false);
}

void protectPandoras(GPField& field) {
    // Only the pandoras on the grid at this moment are marked; the period is recorded separately
    // on the field.
    for (Bubble* pandora : field.getMatrix()->getBubbles(BubbleType::Pandora, false)) {
        pandora->setBuster(BusterType::PandoraProtection);
    }
    field.addBusterPeriod(BusterType::PandoraProtection, 1);
}

void crushGhosts(GPMatrix& grid) {
    Bubbles ghosts = grid.getBubbles(BubbleType::Ghost, false);
    for (int i = 0; i < kGhostsCrushed && !ghosts.empty(); ++i) {
        // Taking a ghost out of this local list keeps it from being chosen twice, and the loop
        // ends early when there are fewer than five.
        Bubble* ghost = dice::take(ghosts);
        // A ghost without a colour gets a random one, because it turns into a simple bubble.
        ghost->switchType(BubbleType::Simple, ghost->isColored() ? ghost->getColor() : grid.getRandomColor());
    }
}

// Shared by two boosters. The period and the picture are set separately, so both have to be
// cleared.
void groundFloor(GPField& field) {
    field.setElectricPeriod(0);
    field.showElectric(false);
}

} // namespace

bool GPCore::canUseBuster(BusterType type) const {
    const Bubble* launcher = field->getCurrentBubble();
    switch (type) {
    case BusterType::AlternativeColor:
    case BusterType::Bomb:
    case BusterType::Lightning:
    case BusterType::FireBall:
    case BusterType::SpectrumBall:
        // These act on the loaded bubble, so there must be one, and it must not be stone. Refusing
        // a boosted bubble keeps a second booster from replacing the first.
        return !launcher->isEmpty() && !launcher->hasType(BubbleType::Stone) && !launcher->isBoosted();
    case BusterType::Rewind:
        // A rewind must wait until no bubble is in flight and play is not paused by another state.
        return field->isFirstShoot() && hasState(GPState::Playing) && !launcher->isBoosted() &&
               field->getFlightBubbles().empty();
    default: return true;
    }
}

void GPCore::onActivateBuster(BusterType type) {
    BusterManager* boosters = BusterManager::getInstance();
    const BusterItem item = boosters->getItem(type);
    // A booster that fails any of these tests is merely left unused here; nothing tries it again
    // later.
    if (!item.empty() && item.isAutoUsed() && !item.isUsed() && canUseBuster(type)) {
        boosters->useNow(type, false);
    }
}

void GPCore::onApplyBuster(BusterType type, bool showEffect) {
    Achivements::getInstance()->activate(Feat::BoosterUsed, 0, true);
    // applyBuster does not ask canUseBuster, so that question belongs before the booster is used.
    applyBuster(type);

    // The view of the whole grid is announcement enough.
    if (showEffect && type != BusterType::None && type != BusterType::BubblesScroll) {
        field->addInfo(LevelEffects::boosterBanner(BusterManager::getInstance()->getItem(type)), true);
        media::play("Sounds/Orb_Activation_Sound.mp3");
    }
}

void GPCore::applyBuster(BusterType type) {
    GPMatrix& grid = *field->getMatrix();
    // There is no default case, so a compiler that checks switches over enums can point out a
    // booster added without an effect.
    switch (type) {
    case BusterType::Wealth: return addExtraShots(kWealthShots);
    case BusterType::ExtraMultipliers: return scatterMultipliers(grid);
    case BusterType::Detonator: return harvestMultipliers(*field);
    case BusterType::AlternativeColor: return loadThirdColor(*field, nextColor);
    case BusterType::BubblesScroll: return showWholeGrid(grid);
    case BusterType::Rewind: return field->restore();
    case BusterType::StopTimer: return stopOpenTimers(*field);
    case BusterType::PandoraProtection: return protectPandoras(*field);
    case BusterType::GhostCrushers: return crushGhosts(grid);
    case BusterType::Antielectricity: return groundFloor(*field);

    case BusterType::Bomb:
    case BusterType::SpectrumBall:
        // These two have no colour for a bottle to change.
        leftPanel->showBobbles(false);
        [[fallthrough]];
    case BusterType::Lightning:
    case BusterType::FireBall:
        // The booster stays on the loaded bubble until the shot, and meanwhile canUseBuster
        // refuses the others that need the launcher.
        field->setCurrentBubbleBuster(type);
        field->resetBubbleTimer();
        return;

    case BusterType::MultipliersProtection:
    case BusterType::LastRecount: field->addBusterPeriod(type, 1); return;

    case BusterType::SuperFloor:
        groundFloor(*field);
        // factorOf asks about this booster too, so bonus points and coins are doubled while it
        // runs.
        field->addBusterPeriod(type, kSuperFloorShots);
        field->showSuperFloor(true);
        return;

    case BusterType::Clearness:
        field->setFogPeriod(0);
        field->showFog(false);
        return;

    case BusterType::None:
    // Using these changes nothing on the field, though onApplyBuster still records the use and can
    // show the banner.
    case BusterType::Additional4Lives:
    case BusterType::Precision:
    case BusterType::EthernalLife: return;
    }
}

void GPCore::addExtraShots(std::int16_t count) {
    // With 3 shots left, a gain of 5 makes 8. From 0, this call also refills the queue and the
    // empty launcher.
    addLevelShoots(count, true);
    field->saveExtraBubble(count);
}
