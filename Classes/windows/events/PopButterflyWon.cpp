/*
 * Builds the window shown after a won stage and runs the coins up from zero, with a tagged
 * repeating action on the label that calls back into the window until the full sum shows.
 */
#include "windows/events/PopButterflyWon.h"

#include "state/GState.h"

using namespace engine;

namespace {

constexpr int kCountUpTag = 8956;
constexpr std::uint32_t kCountUpSteps = 11;
constexpr kit::Ink kCoinsInk{kWhite, {128, 64, 0}};

} // namespace

PopButterflyWon* PopButterflyWon::create(std::uint16_t map, std::uint16_t number) {
    return engine::create<PopButterflyWon>(map, number);
}

bool PopButterflyWon::init(std::uint16_t map, std::uint16_t number) {
    const Texts texts = kit::popupTexts("pop_butterfly_won");
    initStage(map, number, texts, Mark::Active);
    addMessage(texts["message"]);
    addCoins();
    addButton(kit::kNextLevel, 6, closing(Result::Play));
    return true;
}

void PopButterflyWon::addCoins() {
    coins = GState::getInstance()->getPlayData()->coins;
    Sprite* plate = add(kit::sprite("Dialogs/BeginEndLevel/coins_bg.png"), {0, -100});
    if (!plate) {
        return;
    }
    const Size fit{0.7f * kit::designSize(plate).width, 47};
    coinsLabel = place(plate, kit::label("0", 42, kCoinsInk, {.fit = fit}), kit::fraction(0.5f, 0.15f));
    coinsLabel->runAction(act::tagged(
        kCountUpTag, act::forever(act::sequence(act::call([this] { countUp(); }), act::delay(0.05f)))));
}

// With 500 coins the step is 500 / 11 = 45, so the twelfth call passes the total at 540, is cut
// back to 500 and ends the action. Below 11 coins the step is held at 1, as a step of zero would
// never finish. With no coins the first call ends it.
void PopButterflyWon::countUp() {
    coinsShown += std::max(coins / kCountUpSteps, 1u);
    if (coinsShown > coins) {
        coinsShown = coins;
        coinsLabel->stopActionByTag(kCountUpTag);
        coinsLabel->runAction(kit::pop());
    }
    coinsLabel->setString(std::to_string(coinsShown));
}
