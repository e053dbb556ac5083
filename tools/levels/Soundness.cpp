/*
 * Tests a level's data against a set of rules and returns a phrase for each rule that it breaks.
 * faultsOf parses the body into one flat list of cells, row after row from the top, and goes no
 * further if the rows are not whole, since the helpers cut the list into rows. After that it tries
 * every rule, so one call can return several phrases.
 */
#include "tools/levels/Soundness.h"

#include "game/GPCore.h"
#include "tools/levels/bot/Hex.h"
#include "utils/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>

namespace levels {

namespace {

using Cells = std::vector<CellData>;

constexpr int kFewestSpareRows = 4;
constexpr int kMostSpareRows = 6;
// Play and the map bring these steps up when they are due.
constexpr std::array kUnlistedSteps{2u, 3u, 4u, 5u, 7u, 8u, 10u, 13u, 72u, 73u};

// A tutorial step shows a fixed cell, whatever it holds. A negative row counts back from the number of rows.
struct ShownCell {
    std::uint32_t step;
    CellTile tile;
    std::string_view codes;
};

// Tiles are given as column, then row. Where a step has several entries, as step 1 does, all of
// them must fit, but any one of an entry's codes will do: step 27 accepts 1 to 5. In a level of 20
// rows, {4, -8} means column 4 of row 12.
constexpr ShownCell kShownCells[] = {
    {1, {8, 4}, "1"},   {1, {7, 5}, "1"},   {1, {8, 5}, "1"},   {1, {8, 2}, "7"},       {6, {2, 5}, "1"},
    {6, {1, 5}, "0"},   {17, {4, -8}, "6"}, {18, {7, -6}, "-"}, {19, {7, -7}, "A"},     {20, {7, -8}, "i"},
    {21, {3, -8}, "B"}, {22, {6, -8}, "b"}, {23, {7, -9}, "t"}, {24, {3, -6}, "s"},     {25, {7, -8}, "L"},
    {26, {3, -8}, "c"}, {28, {3, -8}, "S"}, {29, {3, -6}, "y"}, {27, {7, -9}, "12345"}, {30, {2, -7}, "a"},
    {31, {1, -9}, "m"}, {32, {4, -7}, "x"}, {71, {5, -7}, "z"}, {74, {3, -7}, "w"},     {75, {3, -7}, "d"},
    {88, {1, -5}, "l"},
};

bool isOneOf(const CellData& cell, std::string_view codes) {
    return codes.find(static_cast<char>(cell.code)) != std::string_view::npos;
}

// Both 0 and ? count as empty, for the hanging test as well as for the spare rows.
bool isFilled(const CellData& cell) {
    return !isOneOf(cell, "0?");
}

bool holds(std::span<const CellData> cells, std::string_view codes) {
    return std::ranges::any_of(cells, [codes](const CellData& cell) { return isOneOf(cell, codes); });
}

int rowCount(const Cells& cells) {
    return static_cast<int>(cells.size()) / hex::kColumns;
}

// A view into cells, which must outlive it. The row has to be below rowCount.
std::span<const CellData> rowOf(const Cells& cells, int row) {
    return std::span{cells}.subspan(static_cast<std::size_t>(row) * hex::kColumns, hex::kColumns);
}

bool allHang(const Cells& cells) {
    // Only filled cells that are joined to the top row are marked, so the two counts agree just
    // when no filled cell is cut off.
    const auto hangs =
        hex::hanging(static_cast<int>(cells.size()), [&](int index) { return isFilled(cells[index]); });
    return std::ranges::count(hangs, true) == std::ranges::count_if(cells, isFilled);
}

bool endsInSpareRows(const Cells& cells) {
    // Counts the empty cells after the last filled one and rounds down to whole rows, so a row
    // with even one bubble in it is not spare.
    const auto spareRows =
        (std::find_if(cells.rbegin(), cells.rend(), isFilled) - cells.rbegin()) / hex::kColumns;
    return spareRows >= kFewestSpareRows && spareRows <= kMostSpareRows;
}

bool everyWebHasSpider(const Cells& cells) {
    std::map<int, bool> webs;
    for (const CellData& cell : cells) {
        // The first parameter is the number of the web, and a third one other than 0 means that a
        // spider sits here. Cells share a web by its number, so one spider among them is enough. A
        // level without webs passes.
        if (isOneOf(cell, "123457") && !cell.parameters.empty()) {
            webs[cell.parameters[0]] |= cell.parameters.size() > 2 && cell.parameters[2] != 0;
        }
    }
    return std::ranges::all_of(webs, [](const auto& web) { return web.second; });
}

// These two kinds strike their whole row, and to strike a pandora loses the level.
bool sparesPandoras(const Cells& cells) {
    for (int row = 0; row < rowCount(cells); ++row) {
        if (holds(rowOf(cells, row), "7") && holds(rowOf(cells, row), "qr")) {
            return false;
        }
    }
    return true;
}

// Entries of other steps are passed over, so a step with no entry suits any level, unless it is
// among the unlisted ones.
bool suits(const Cells& cells, std::uint32_t step) {
    const auto isInPlace = [&](const ShownCell& shown) {
        // A count from the end can still miss a short level: -8 in one of six rows gives -2, which
        // fails the range check before the cell is read.
        const int row = shown.tile.row < 0 ? rowCount(cells) + shown.tile.row : shown.tile.row;
        return shown.step != step || (row >= 0 && row < rowCount(cells) &&
                                      isOneOf(rowOf(cells, row)[shown.tile.column], shown.codes));
    };
    return std::ranges::count(kUnlistedSteps, step) == 0 && std::ranges::all_of(kShownCells, isInPlace);
}

} // namespace

std::vector<std::string> faultsOf(const LevelData& level) {
    const Cells cells = GPCore::parseBody(level.getValue());
    // This has to come first: the rules below read row 0, which an empty level does not have.
    if (cells.empty() || cells.size() % hex::kColumns != 0) {
        return {"its cells do not fill whole rows"};
    }
    std::vector<std::string> faults;
    const auto require = [&faults](bool holdsTrue, std::string fault) {
        if (!holdsTrue) {
            faults.push_back(std::move(fault));
        }
    };
    const auto& scores = level.getScores();
    require(level.getMoves() > 0, "it has no shots");
    // The size is checked before the scores are read. Equal neighbours fail too, such as 100, 100,
    // 300.
    require(scores.size() == 3 && 0 < scores[0] && scores[0] < scores[1] && scores[1] < scores[2],
            "it needs three ascending key scores");
    require(level.getCoins().size() == 4, "it needs four amounts of coins");
    require(holds(cells, "12345"), "it has no plain bubble");
    require(!holds(cells, "/"), "it has a plain bubble without a colour");
    require(holds(cells, "7"), "it has no pandora");
    require(!holds(rowOf(cells, 0), "7"), "a pandora is in the top row");
    require(allHang(cells), "some bubbles do not hang from the top row");
    require(endsInSpareRows(cells), "it must end in about five empty rows");
    require(everyWebHasSpider(cells), "a web has no spider");
    require(sparesPandoras(cells), "a pandora shares its row with a row bomb or a stone row");
    for (const std::uint32_t step : level.getTutorials()) {
        require(suits(cells, step), fmt::format("tutorial step {} does not suit it", step));
    }
    return faults;
}

} // namespace levels
