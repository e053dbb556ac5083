// The grid itself: its geometry, what it holds, its scrolling and its snapshot. Loading, the shapes around a
// cell and the handling of shots are in the files beside this one.
#include "game/field/GPMatrix.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Director.h"
#include "game/Dice.h"
#include "game/Lessons.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "game/creatures/SpiderWeb.h"
#include "game/field/GPMatrixContext.h"
#include "state/MapIds.h"
#include "utils/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

using namespace engine;

namespace {

// The constructor sets this and the destructor clears it. It does not own the grid.
GPMatrix* instance = nullptr;

constexpr float kRowHeight = Bubble::HEIGTH;
// The grid rests with the top of its lowest occupied row at this height of the field.
constexpr float kRestingHeight = 437;
// A grid this near to its resting place stays put, so small changes at the bottom do not make it
// creep.
constexpr float kScrollTolerance = 16;
// Longer ways take no longer than this one.
constexpr float kLongestScroll = 80;
// With the cap above, a scroll outside the intro takes at most 80 * 0.01 = 0.8 seconds.
constexpr float kScrollSecondsPerUnit = 0.01f;
constexpr float kFieldContentWidth = 640;

// On a kill the bubbles go off row by row from the bottom, each row this much later than the one
// below.
constexpr float kKillDelayPerRow = 0.025f;
constexpr int kMatchesPerMultiplier = 3;
constexpr int kFirstLevelWithMultipliers = 5;

// Copies the matching cells in grid order, starting at the given row. The skipped count is capped
// at the number of cells, so a first row past the end gives an empty list and not an iterator
// beyond the end.
template <typename Condition>
Bubbles select(const Bubbles& cells, int firstRow, Condition condition) {
    Bubbles chosen;
    const auto skipped = std::min(static_cast<std::size_t>(firstRow * GPMatrix::kColumns), cells.size());
    std::copy_if(cells.begin() + static_cast<std::ptrdiff_t>(skipped), cells.end(),
                 std::back_inserter(chosen), condition);
    return chosen;
}

// Each set bit adds a condition and an unset bit is met by any bubble, so kAny passes whatever is
// not empty. kPlain | kColored (10) asks for a Simple bubble that has a colour. kBelowTopRow is
// not tested here, since it concerns the place of a bubble; getBubbles turns it into a first row.
bool passes(const Bubble& bubble, std::uint16_t filter) {
    const auto meets = [filter](std::uint16_t condition, bool holds) {
        return !(filter & condition) || holds;
    };
    return !bubble.isEmpty() && meets(BubbleFilter::kColorless, !bubble.isColored()) &&
           meets(BubbleFilter::kColored, bubble.isColored()) &&
           meets(BubbleFilter::kNoMultiplier, bubble.hasMultiplier(0)) &&
           meets(BubbleFilter::kPlain, bubble.hasType(BubbleType::Simple)) &&
           meets(BubbleFilter::kNoWeb, !bubble.hasSpiderWeb());
}

// A timer with the StopTimer buster counts as gone although its type is unchanged.
bool isWorkingTimer(const Bubble* bubble) {
    return (bubble->hasType(BubbleType::Timer) || bubble->hasType(BubbleType::TimerInver)) &&
           !bubble->hasBuster(BusterType::StopTimer);
}

// The cell must have a web, as those from getWebCells do.
bool holdsSpider(const Bubble* webCell) {
    return webCell->getSpiderWeb()->hasSpider();
}

} // namespace

GPMatrix* GPMatrix::getInstance() {
    return instance;
}

GPMatrix* GPMatrix::create(Delegate* delegate) {
    return engine::create<GPMatrix>(delegate);
}

// The newest grid becomes the instance, even while an older one still exists.
GPMatrix::GPMatrix() {
    instance = this;
}

GPMatrix::~GPMatrix() {
    // If a newer grid has already taken over, the death of the old one must not clear its pointer.
    if (instance == this) {
        instance = nullptr;
    }
}

// The bubbles draw through the items batch; the effects batch has the higher z order, so effects
// appear over them.
bool GPMatrix::init(Delegate* fieldDelegate) {
    delegate = fieldDelegate;
    itemsBatch = media::batch("game/items.png");
    addChild(itemsBatch, 0);
    effectsBatch = media::batch("game/effects.png");
    addChild(effectsBatch, 1);
    return true;
}

Node* GPMatrix::getEffectLayer() const {
    return effectsBatch;
}

// Rows count down from the top while y grows upwards. In a grid of 10 rows, column 3 of row 1 lies
// at x = 3 * WIDTH + 2 * RADIUS and y = 9 * HEIGTH - RADIUS.
Vec2 GPMatrix::tileToPoint(int column, int row) const {
    return {column * Bubble::WIDTH + Bubble::RADIUS * (1 + row % 2),
            (rows - row) * Bubble::HEIGTH - Bubble::RADIUS};
}

// The reverse of tileToPoint. The row has to be found first, because it decides whether the
// columns are shifted. Only the column is clamped at both ends; a row past the last is left as it
// is, and getBubble answers it with null.
CellTile GPMatrix::pointToTile(Vec2 point) const {
    const int row =
        std::max(0, static_cast<int>(std::floor((getContentSize().height - point.y) / kRowHeight)));
    const auto shift = static_cast<float>(row % 2 * Bubble::RADIUS);
    const int column = static_cast<int>(std::floor((point.x - shift) / Bubble::WIDTH));
    return {std::clamp(column, 0, kColumns - 1), row};
}

// A bubble's cell is worked out from its position, not stored. Whatever moves a bubble to another
// slot of the cell list must therefore move its position too, as swapBubbles does.
CellTile GPMatrix::tileOf(const Bubble* bubble) const {
    return pointToTile(bubble->getPosition());
}

Bubble* GPMatrix::getBubble(int column, int row) const {
    return contains(column, row) ? getUnsafeBubble(column, row) : nullptr;
}

Rect GPMatrix::getBubbleRect(int column, int row) const {
    const Bubble* bubble = getBubble(column, row);
    return bubble ? bubble->getWorldRect() : Rect{};
}

BubbleColor GPMatrix::getRandomColor() const {
    return dice::pick(colors);
}

Bubbles GPMatrix::getBubbles(bool visibleOnly) const {
    return select(cells, visibleOnly ? firstVisibleRow : 0, [](const Bubble*) { return true; });
}

Bubbles GPMatrix::getBubbles(BubbleType type, bool visibleOnly) const {
    return select(cells, visibleOnly ? firstVisibleRow : 0,
                  [type](const Bubble* b) { return b->hasType(type); });
}

Bubbles GPMatrix::getBubbles(BubbleColor color, bool visibleOnly) const {
    return select(cells, visibleOnly ? firstVisibleRow : 0,
                  [color](const Bubble* b) { return b->hasColor(color); });
}

Bubbles GPMatrix::getBubbles(std::uint16_t filter, bool visibleOnly) const {
    // The later of the two rows wins: with kBelowTopRow, a first visible row of 0 becomes 1 and
    // one of 4 stays 4.
    const int firstRow =
        std::max(visibleOnly ? firstVisibleRow : 0, filter & BubbleFilter::kBelowTopRow ? 1 : 0);
    return select(cells, firstRow, [filter](const Bubble* b) { return passes(*b, filter); });
}

Bubble* GPMatrix::getRandomBubble(std::uint16_t filter, bool visibleOnly) const {
    return dice::pick(getBubbles(filter, visibleOnly));
}

Bubble* GPMatrix::getRandomBubblePreferVisible(std::uint16_t filter) const {
    Bubble* visible = getRandomBubble(filter, true);
    return visible ? visible : getRandomBubble(filter, false);
}

bool GPMatrix::isVisible(const Bubble* bubble) const {
    return tileOf(bubble).row >= firstVisibleRow;
}

// A bubble in flight also has a position over some cell, so the cell is looked up and compared
// with the bubble itself.
bool GPMatrix::isBubbleVisible(const Bubble* bubble) const {
    const auto [column, row] = tileOf(bubble);
    return getBubble(column, row) == bubble && isVisible(column, row);
}

// Sorts a bubble into its list by its present type. Loading and restoring call this from the top
// cell down, and getTimerBubble relies on that order to find the lowest timer.
void GPMatrix::track(Bubble* bubble) {
    switch (bubble->getType()) {
    case BubbleType::Pandora: return pandoras.push_back(bubble);
    case BubbleType::Timer:
    case BubbleType::TimerInver: return timers.push_back(bubble);
    case BubbleType::Tornado: return tornadoes.push_back(bubble);
    default: return;
    }
}

bool GPMatrix::checkPandoraBubbles() {
    // Cells stay in the grid when their bubble goes, so a changed type is the sign that a pandora
    // is gone. The sound is asked for once, however many went since the last check.
    if (std::erase_if(pandoras, [](const Bubble* b) { return !b->hasType(BubbleType::Pandora); }) > 0) {
        running::level().setPandoraFallSound(true);
    }
    return !pandoras.empty();
}

bool GPMatrix::checkTornadoBubbles() {
    std::erase_if(tornadoes, [](const Bubble* b) { return !b->hasType(BubbleType::Tornado); });
    return !tornadoes.empty();
}

bool GPMatrix::checkTimerBubbles() {
    // Stopped timers leave the list for good, unless a restore fills it again.
    std::erase_if(timers, std::not_fn(isWorkingTimer));
    bool anyRuns = false;
    // The loop does not end at the first running timer, since the others still need their state
    // set.
    for (Bubble* timer : timers) {
        const bool runs = isVisible(timer) && !isClosed(timer);
        timer->ensureState(runs ? StateId::Active : StateId::Idle);
        anyRuns |= runs;
    }
    return anyRuns;
}

Bubble* GPMatrix::getTimerBubble() const {
    // Searches from the end, where the lower timers are. The working test is repeated because the
    // list may hold stopped timers until the next checkTimerBubbles.
    const auto working = std::find_if(timers.rbegin(), timers.rend(), [this](Bubble* timer) {
        return isWorkingTimer(timer) && !timer->hasState(StateId::Idle) && !isClosed(timer);
    });
    if (working != timers.rend()) {
        return *working;
    }
    return timers.empty() ? nullptr : timers.front();
}

void GPMatrix::fireEventToAll(BubbleEvent event, Bubble* other) {
    // The list is a copy: a wheel moves its neighbours about, and each must still hear the event once.
    const Bubbles all = getBubbles(BubbleFilter::kAny, false);
    // Multipliers of falling bubbles are added up and handed to the field in one go after the
    // loop.
    int multiplierSum = 0;
    for (auto place = all.rbegin(); place != all.rend(); ++place) {
        Bubble* bubble = *place;
        if (event == BubbleEvent::Fall) {
            multiplierSum += bubble->takeMultiplier();
        } else if (event == BubbleEvent::Kill) {
            bubble->setMultiplier(0);
            bubble->remSpiderWeb();
            // The wave starts at the lowest bubble: if that is in row 9, a bubble in row 5 waits 4
            // * 0.025 = 0.1 seconds. The delay is set before the event is fired, so that it is in
            // place when the bubble reacts.
            const int rowsUp = tileOf(all.back()).row - tileOf(bubble).row;
            bubble->setEffectDelay(kKillDelayPerRow * static_cast<float>(rowsUp));
        }
        bubble->fireEvent(event, other);
    }
    if (multiplierSum > 0) {
        running::field().addMultiplier(static_cast<std::int16_t>(multiplierSum), false);
    }
}

// Exchanges both the slots in the list and the positions, which must agree for tileOf to work.
// Nothing happens if either bubble is not a cell.
void GPMatrix::swapBubbles(Bubble* a, Bubble* b) {
    const auto cellOfA = std::ranges::find(cells, a);
    const auto cellOfB = std::ranges::find(cells, b);
    if (cellOfA == cells.end() || cellOfB == cells.end()) {
        return;
    }
    std::iter_swap(cellOfA, cellOfB);
    const Vec2 placeOfA = a->getPosition();
    a->setPosition(b->getPosition());
    b->setPosition(placeOfA);
}

void GPMatrix::update(float /*dt*/) {
    // Each flag is cleared before its work starts, so a request to drop bubbles made during the
    // work waits for the next update. Dropping comes first because the scroll depends on which row
    // is then the lowest.
    if (std::exchange(shouldUpdateBubbles, false)) {
        shouldUpdatePosition = true;
        removeNotConnected();
    }
    if (std::exchange(shouldUpdatePosition, false)) {
        updatePosition(false, false);
    }
}

// The last row does not count: nothing is meant to stay there.
int GPMatrix::findLowestRow() const {
    // Starts at the last cell of the row before the last: with 10 rows that is index 9 * 16 - 1 =
    // 143, row 8. With a single row the index is -1 and the result is 0.
    for (int index = tileToIndex(0, rows - 1) - 1; index >= 0; --index) {
        if (!cells[index]->isEmpty()) {
            return index / kColumns;
        }
    }
    return 0;
}

void GPMatrix::updatePosition(bool intro, bool jump) {
    const float height = getContentSize().height;
    // Here the grid's top edge meets the top of the field, and it comes no lower.
    const float lowest = GPConfig::FIELD_HEIGTH - height;
    // The top of row r lies (rows - r) row heights above the grid's bottom edge, so this y brings
    // the top of the lowest occupied row to kRestingHeight.
    const float target =
        std::max(static_cast<float>(findLowestRow() - rows) * kRowHeight + kRestingHeight, lowest);

    // Within the tolerance the first visible row keeps its value as well, in step with the unmoved
    // grid.
    if (std::abs(getPositionY() - target) > kScrollTolerance) {
        if (jump) {
            setPosition({0, target});
        } else {
            scrollTo(target, intro);
        }
        // The number of whole rows pushed above the top of the field. The fraction is cut off, so
        // a row that is partly in view counts as visible. It is set for the target at once, while
        // the scroll may still be under way.
        firstVisibleRow = static_cast<int>((target - lowest) / kRowHeight);
    }
    // Shots bounce off the top of the field's content, which is thus the top of the grid.
    getParent()->setContentSize({kFieldContentWidth, target + height});
}

void GPMatrix::scrollTo(float y, bool intro) {
    const float way = std::abs(getPositionY() - y);
    // 50 units take 0.5 seconds; 300 units take 3 seconds for the intro and 0.8 otherwise.
    const float seconds = (intro ? way : std::min(way, kLongestScroll)) * kScrollSecondsPerUnit;
    const auto glide = [y](Ease curve, float duration) {
        return act::ease(curve, act::moveTo(duration, {0, y}));
    };

    // A new target replaces a movement under way. There is no delay here, and the curve starts
    // fast, so the grid does not halt between the two.
    if (getRunningActionCount() > 0) {
        stopAllActions();
        runAction(glide(Ease::SineOut, seconds));
    } else if (intro) {
        // The intro has its own pace of 0.15 seconds a row, up to 2 seconds: 10 rows take 1.5, and
        // 20 rows take 2.
        runAction(
            act::sequence(act::delay(0.3f), glide(Ease::SineOut, std::min(way / kRowHeight * 0.15f, 2.0f))));
    } else {
        runAction(act::sequence(act::delay(0.1f), glide(Ease::SineInOut, seconds)));
    }
}

void GPMatrix::addMultiplier() {
    GPCore& level = running::level();
    const LevelData* record = level.getLevel();
    // Matches in the first levels of the main map are not even counted.
    if (!record || (record->getMapId() == kMainMapId && record->getLevelId() < kFirstLevelWithMultipliers)) {
        return;
    }
    // Matches 1 and 2 end here and match 3 goes on. If no bubble can then carry a multiplier, that
    // turn is lost and the next comes at match 6.
    if (++matchCounter % kMatchesPerMultiplier != 0) {
        return;
    }
    using namespace BubbleFilter;
    Bubble* carrier = getRandomBubblePreferVisible(kPlain | kColored | kNoMultiplier | kNoWeb);
    if (!carrier) {
        return;
    }

    // Successive multipliers are 2, 3, 4 and then 2 again, with sounds 1, 2, 3. The cycle moves on
    // only when a carrier was found.
    const int step = multiplierCycle++ % 3;
    carrier->setMultiplier(static_cast<Multiplier>(2 + step));
    media::play(fmt::format("Sounds/game_multiplayer_{}.mp3", 1 + step));
    // The state is tested first, so the lesson is not taken outside play. The carrier becomes the
    // hit bubble before the tutorial opens, so getHitBubble already returns it there.
    if (level.hasState(GPState::Playing) && lesson::takeOnce("tut_multiplier")) {
        hitBubble = carrier;
        level.showTutorial(lesson::kMultiplierBubble);
    }
}

void GPMatrix::remMultiplier(std::int16_t count) {
    multiplierCycle = 0;
    matchCounter = 0;
    for (Bubble* cell : cells) {
        // The count is tested first, so once it falls below zero the remaining bubbles keep
        // theirs. A count of 1 strips two carriers; a negative one strips none and just resets the
        // counters.
        if (count >= 0 && cell->takeMultiplier() != 0) {
            --count;
        }
    }
}

Bubbles GPMatrix::getWebCells(std::int16_t webId) const {
    return select(cells, 0, [webId](const Bubble* b) {
        return b->hasSpiderWeb() && b->getSpiderWeb()->hasWebId(webId);
    });
}

void GPMatrix::createSpider(std::int16_t webId) {
    Bubbles vacant = getWebCells(webId);
    // A new spider needs a plain bubble in view that has no spider yet, and takes its colour. If
    // none is left, no spider is made.
    std::erase_if(vacant, [this](const Bubble* cell) {
        return !cell->hasType(BubbleType::Simple) || !isVisible(cell) || holdsSpider(cell);
    });
    if (const Bubble* cell = dice::pick(vacant)) {
        cell->getSpiderWeb()->setSpider(SpiderType::Little, cell->getColor());
    }
}

void GPMatrix::removeSpider(std::int16_t webId) {
    // The web goes from its cells only when the last spider has gone. An unknown id gives an empty
    // list, and nothing happens.
    if (const Bubbles web = getWebCells(webId); std::ranges::none_of(web, holdsSpider)) {
        std::ranges::for_each(web, &Bubble::remSpiderWeb);
    }
}

void GPMatrix::rotateSpider(const Bubble* bubble) {
    if (!bubble->hasSpiderWeb()) {
        return;
    }
    for (const Bubble* cell : getWebCells(bubble->getSpiderWeb()->getWebId())) {
        // The difference points from the given bubble to the cell, so spiders across the web turn
        // along the line away from it.
        cell->getSpiderWeb()->setSpiderRotation(
            media::headingOf(cell->getPosition() - bubble->getPosition()));
    }
}

// Looks for cells of the web, not for spiders, and so relies on removeSpider being called when a
// spider goes.
bool GPMatrix::hasSpider(std::int16_t webId) const {
    return !getWebCells(webId).empty();
}

Node* GPMatrix::getTexture() {
    const auto limit = static_cast<float>(Texture::getMaxSize());
    const float pixelHeight = getContentSize().height * contentScale();
    // A grid too tall for one texture is shrunk to 95% of the limit: with a limit of 4096, a
    // height of 5000 pixels gives a scale of about 0.78.
    const float fit = pixelHeight > limit ? limit * 0.95f / pixelHeight : 1;
    RenderTexture* picture = RenderTexture::create(getContentSize() * fit);
    if (!picture) {
        return nullptr;
    }

    // The grid itself is scaled and moved to the picture's origin for the drawing, then put back.
    // The early return above comes before these changes, so a failure leaves the grid as it was.
    const Vec2 place = getPosition();
    const float ownScale = getScale();
    setScale(fit);
    setPositionY(0);
    picture->clear();
    picture->render([this] { visit(); });
    setScale(ownScale);
    setPosition(place);

    picture->getTexture()->setSmooth(true);
    picture->setContentSize(picture->getSprite()->getContentSize());
    return picture;
}

// Records are matched to cells by index. The two counters are written even with boostedOnly.
void GPMatrix::save(GPMatrixContext& context, bool boostedOnly) const {
    context.multiplierCycle = multiplierCycle;
    context.matchCounter = matchCounter;
    context.cells.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!boostedOnly || cells[i]->isBoosted()) {
            cells[i]->save(context.cells[i]);
        }
    }
}

void GPMatrix::restore(const GPMatrixContext& context) {
    // The lists are rebuilt from the restored types. Without clearing them first, bubbles tracked
    // before would be listed twice.
    pandoras.clear();
    timers.clear();
    tornadoes.clear();
    multiplierCycle = context.multiplierCycle;
    matchCounter = context.matchCounter;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A tornado's pending swaps belong to the shot that is being taken back.
        cells[i]->stopAllActions();
        // The context needs a record for each cell. Tracking follows the restore because it reads
        // the type that the restore may change.
        cells[i]->restore(context.cells[i]);
        track(cells[i]);
    }
    // The restored bubbles may hang and reach down differently, so the next update checks the
    // connections and the scroll position.
    shouldUpdateBubbles = true;
}
