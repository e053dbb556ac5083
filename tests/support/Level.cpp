/*
 * Turns a sketch of rows into a level file, loads it through the game's level manager and plays it
 * on the real scene. A sketch passes through the body text and the XML into a map, and the
 * constructor then builds the scene from the map's id. Loading, shooting and settling all step the
 * game through one waiting loop, which gives up after a fixed number of frames. The grid can be
 * read back in the notation of the sketch.
 */
#include "tests/support/Level.h"

#include "game/bubble/BubbleUtils.h"
#include "tests/support/TempFolder.h"
#include "utils/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace test {

namespace {

constexpr int kPatienceFrames = 60 * Driver::kFramesPerSecond;

// Spare rows are added as empty strings and then padded like the others, so each becomes a full
// row of '0'.
std::string bodyOf(const LevelSketch& sketch) {
    Rows rows = sketch.rows;
    rows.resize(rows.size() + sketch.spareRows);
    std::string body;
    for (std::string& row : rows) {
        std::ranges::replace(row, '.', '0');
        // Cells are counted by the game's parser and not by characters, because one cell may take
        // several, such as "(i1)". A row "7.." becomes "700" and is padded by kColumns - 3 zeros.
        // A row must not hold more than kColumns cells.
        body += row + std::string(GPMatrix::kColumns - GPCore::parseBody(row).size(), '0');
    }
    return body;
}

// The counter lasts for the whole process and starts at map 1, so a new sketch does not overwrite
// the one before.
std::uint16_t installOnNewMap(const LevelSketch& sketch) {
    static std::uint16_t lastMapId = 0;
    installLevel(++lastMapId, sketch);
    return lastMapId;
}

char symbolOf(const Bubble& bubble) {
    if (bubble.hasType(BubbleType::Simple)) {
        return static_cast<char>(BubbleUtils::getTypeByColor(bubble.getColor(), BubbleType::Simple));
    }
    return bubble.isEmpty() ? '.' : static_cast<char>(bubble.getType());
}

} // namespace

void installLevel(std::uint16_t mapId, const LevelSketch& sketch) {
    // The folder is shared by all calls and stays until the process exits. A second install on the
    // same map rewrites that map's file.
    static const TempFolder folder;
    const std::filesystem::path file = folder / fmt::format("{}.xml", mapId);
    writeFile(file,
              fmt::format(R"(<container><levels><level level="{}" killer_count="{}" scores="{}" )"
                          R"(coins="10:20:30:4" tutorial="{}">{}</level></levels></container>)",
                          sketch.levelId, sketch.shots, sketch.keyScores, sketch.tutorials, bodyOf(sketch)));
    LevelManager::getInstance()->loadLevels(mapId, file, 10);
}

Setup seasoned(Player player, Setup base) {
    player.events = false;
    for (const char* lesson :
         {"tut_multiplier", "tut_pandora_hit", "tut_collect_multipliers", "tut_lose_multipliers"}) {
        player.fields.emplace(lesson, "0");
    }
    player.fields.emplace("HelpIsShowLostLife", "1");
    return returning(std::move(player), std::move(base));
}

Level::Level(Driver& game, const LevelSketch& sketch)
    : Level(game, installOnNewMap(sketch), sketch.levelId) {}

Level::Level(Driver& game, std::uint16_t mapId, std::uint16_t levelId) : game(game) {
    // As between any two screens of the game, the old level is gone before the new one is built.
    game.showScene();
    game.step();
    engine::Scene* scene = TZGame::scene(mapId, levelId);
    if (!scene) {
        throw std::runtime_error{"The level does not load"};
    }
    // The layer must be set before the wait below, as both the condition and the error text read
    // it.
    layer = GetGameApp();
    game.showScene(scene);
    playUntil([this] { return layer->hasState(GPState::Playing) || layer->hasState(GPState::Tutorial); });
}

Rows Level::rows() const {
    Rows picture;
    for (int row = 0; row < grid().getTilesHeight(); ++row) {
        std::string& line = picture.emplace_back();
        for (const Bubble* cell : grid().getNeighboursColomn(0, row)) {
            line += symbolOf(*cell);
        }
        // For a row of dots only, the search gives npos, and npos + 1 is 0, so the whole line
        // goes. For "7.." it gives 0, and the erasing starts at 1.
        line.erase(line.find_last_not_of('.') + 1);
    }
    // Only empty rows at the end are dropped; one between filled rows stays as an empty string.
    while (!picture.empty() && picture.back().empty()) {
        picture.pop_back();
    }
    return picture;
}

void Level::load(BubbleColor color) {
    playUntil([this] { return field().getCurrentBubble()->getRunningActionCount() == 0; });
    field().setCurrentBubbleType(BubbleType::Simple, color);
}

void Level::shoot(float angle) {
    field().shootBubble(angle);
    // Only launched bubbles are waited for, so others may still be in the air; settle() waits for
    // those too.
    playUntil([this] { return field().getFlightBubbles(StateId::Launched).empty(); });
}

void Level::shoot(BubbleColor color, float angle) {
    load(color);
    shoot(angle);
}

void Level::settle() {
    playUntil([this] { return field().getFlightBubbles().empty(); });
}

void Level::playUntil(const Driver::Condition& condition) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kPatienceFrames) {
            throw std::runtime_error{fmt::format("The level is stuck in state {} with the grid\n{}",
                                                 static_cast<int>(layer->getState()),
                                                 fmt::join(rows(), "\n"))};
        }
        game.step();
    }
}

} // namespace test
