#pragma once

#include "engine/scene/Node.h"
#include "game/bubble/BubbleTypes.h"
#include "game/field/CellData.h"

#include <unordered_set>

namespace engine {
class SpriteBatch;
}

struct GPMatrixContext;

// Conditions for GPMatrix::getBubbles, which may be combined. Empty cells never pass.
namespace BubbleFilter {
inline constexpr std::uint16_t kAny = 0;
inline constexpr std::uint16_t kColorless = 1;
inline constexpr std::uint16_t kColored = 2;
inline constexpr std::uint16_t kNoMultiplier = 4;
inline constexpr std::uint16_t kPlain = 8;
inline constexpr std::uint16_t kNoWeb = 16;
inline constexpr std::uint16_t kBelowTopRow = 32;
} // namespace BubbleFilter

// The hexagonal grid of a level: 16 columns, with every odd row shifted half a cell to the right.
//
// Every cell holds a bubble for the whole level; an empty cell holds one of no type. The grid takes shots in,
// finds matches, drops what no longer hangs from the top row, and scrolls to keep its lowest row in view.
class GPMatrix : public engine::Node {
public:
    // What the grid needs of the field around it.
    class Delegate {
    public:
        virtual void onFallBubble(Bubble* bubble, engine::Vec2 worldPoint) = 0;
        virtual void onMissMatch() = 0;
        virtual void onHitPandora() = 0;

    protected:
        ~Delegate() = default;
    };

    static constexpr int kColumns = 16;

    // The grid of the running level; null outside one.
    static GPMatrix* getInstance();
    static GPMatrix* create(Delegate* delegate);

    GPMatrix();
    ~GPMatrix() override;
    bool init(Delegate* fieldDelegate);

    // False, and no bubbles, unless the cells fill whole rows, name a colour and are all of known kinds.
    bool load(std::vector<CellData> cellData);

    // Geometry.
    int getTilesWidth() const { return kColumns; }
    int getTilesHeight() const { return rows; }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    static int tileToIndex(int column, int row) { return row * kColumns + column; }
    engine::Vec2 tileToPoint(int column, int row) const;
    engine::Vec2 tileToPoint(CellTile tile) const { return tileToPoint(tile.column, tile.row); }
    // A point beside or above the grid gives the nearest cell; one below it gives a row past the last.
    CellTile pointToTile(engine::Vec2 point) const;
    CellTile tileOf(const Bubble* bubble) const;
    bool contains(int column, int row) const {
        return column >= 0 && column < kColumns && row >= 0 && row < rows;
    }

    // Null outside the grid.
    Bubble* getBubble(int column, int row) const;
    Bubble* getUnsafeBubble(int column, int row) const { return cells[tileToIndex(column, row)]; }
    // In the world; empty outside the grid.
    engine::Rect getBubbleRect(int column, int row) const;
    // The bubble that the last shot touched, if any.
    Bubble* getHitBubble() const { return hitBubble; }
    engine::Node* getEffectLayer() const;

    // The colours that the level names, in the order of their first cells.
    const std::vector<BubbleColor>& getRandomColors() const { return colors; }
    BubbleColor getRandomColor() const;

    // Selections, row by row from the top. Only the first holds empty cells.
    Bubbles getBubbles(bool visibleOnly) const;
    Bubbles getBubbles(BubbleType type, bool visibleOnly) const;
    Bubbles getBubbles(BubbleColor color, bool visibleOnly) const;
    Bubbles getBubbles(std::uint16_t filter, bool visibleOnly) const;
    // Null when no bubble passes.
    Bubble* getRandomBubble(std::uint16_t filter, bool visibleOnly) const;
    // From the visible rows if they have one, else from all.
    Bubble* getRandomBubblePreferVisible(std::uint16_t filter) const;

    using Node::isVisible;
    bool isVisible(const Bubble* bubble) const;
    bool isVisible(int /*column*/, int row) const { return row >= firstVisibleRow; }
    // Unlike isVisible, false for a bubble that is not a cell.
    bool isBubbleVisible(const Bubble* bubble) const;

    // The bubbles that touch a cell: above, beside, below. This is the one shape that leaves out empty cells.
    Bubbles getNeighbours(int column, int row) const;
    Bubbles getNeighbours(const Bubble* bubble) const;
    // Despite its name, the whole of the cell's row.
    Bubbles getNeighboursColomn(int column, int row) const;
    Bubbles getNeighboursColomn(const Bubble* bubble) const;
    // Despite its name, the upright band through the cell.
    Bubbles getNeighboursRow(int column, int row) const;
    Bubbles getNeighboursRow(const Bubble* bubble) const;
    // These four reach `radius` cells out, and leave out the centre: along the row, all round, along the two
    // diagonals, and the outermost ring alone, clockwise from its top left.
    Bubbles getNeighboursLine(int column, int row, std::int16_t radius) const;
    Bubbles getNeighboursLine(const Bubble* bubble, std::int16_t radius) const;
    Bubbles getNeighboursCircle(int column, int row, std::int16_t radius) const;
    Bubbles getNeighboursCircle(const Bubble* bubble, std::int16_t radius) const;
    Bubbles getNeighboursCross(int column, int row, std::int16_t radius) const;
    Bubbles getNeighboursCross(const Bubble* bubble, std::int16_t radius) const;
    Bubbles getNeighboursWheel(int column, int row, std::int16_t radius) const;
    Bubbles getNeighboursWheel(const Bubble* bubble, std::int16_t radius) const;
    // Whether no empty cell touches this one.
    bool isClosed(int column, int row) const;
    bool isClosed(const Bubble* bubble) const;

    // The bubbles that the level keeps track of. Each check drops those that are gone from its list.
    const Bubbles& getPandoraBubbles() const { return pandoras; }
    const Bubbles& getTimerBubbles() const { return timers; }
    const Bubbles& getTornadoBubbles() const { return tornadoes; }
    int getPandoraCount() const { return static_cast<int>(pandoras.size()); }
    int getTimerCount() const { return static_cast<int>(timers.size()); }
    int getTornadoCount() const { return static_cast<int>(tornadoes.size()); }
    // Whether any is left.
    bool checkPandoraBubbles();
    bool checkTornadoBubbles();
    // Starts the timers that lie open and in view, and stops the others. Whether any runs.
    bool checkTimerBubbles();
    // The lowest running timer, or else the first of the list.
    Bubble* getTimerBubble() const;

    // Shots. With `probe` the test only records the flight path.
    bool checkCollision(Bubble* shot, engine::Vec2 worldPoint, bool probe);
    // The cell that took the shot, or null when the shot is lost.
    Bubble* parkBubble(Bubble* shot, CellTile tile);
    // Adds the start, and all that is joined to it by bubbles of the colour, to the group.
    void findMatch(Bubble* start, BubbleColor color, Bubbles& group) const;
    void removeNotConnected();
    void updateConnection(Bubble* bubble);
    // Lets a bubble that is not a cell fall from that point.
    void onFallBubble(Bubble* bubble, engine::Vec2 worldPoint);
    void onMissMatch();
    void onHitPandora();

    // To every bubble, from the bottom right.
    void fireEventToAll(BubbleEvent event, Bubble* other = nullptr);
    void swapBubbles(Bubble* a, Bubble* b);

    // Ask the next update to drop what hangs loose, and to scroll.
    void setShouldUpdateBubbles(bool value) { shouldUpdateBubbles = value; }
    void setShouldUpdatePosition(bool value) { shouldUpdatePosition = value; }
    void update(float dt) override;
    // Scrolls to the resting place: slowly for the `intro`, or at once with `jump`.
    void updatePosition(bool intro, bool jump);

    // Counts a match; every third one puts a multiplier on a bubble.
    void addMultiplier();
    // Takes the multipliers off the topmost count + 1 bubbles that have one, and starts counting anew.
    void remMultiplier(std::int16_t count);

    // A web is all the cells with one web id, and lasts as long as any of them holds a spider.
    void createSpider(std::int16_t webId);
    void removeSpider(std::int16_t webId);
    void rotateSpider(const Bubble* bubble);
    bool hasSpider(std::int16_t webId) const;

    // A picture of the whole grid, the rows out of view included.
    engine::Node* getTexture();

    // With `boostedOnly`, the records of the other cells stay as they are.
    void save(GPMatrixContext& context, bool boostedOnly) const;
    void restore(const GPMatrixContext& context);

private:
    void addTopFire();
    void addCell(const CellData& cell);
    void track(Bubble* bubble);
    void addIfInside(Bubbles& list, int column, int row) const;
    void addCircle(Bubbles& list, int column, int row, std::int16_t radius) const;
    Bubbles getWebCells(std::int16_t webId) const;
    int findLowestRow() const;
    void scrollTo(float y, bool intro);

    Bubble* findTouched(CellTile tile, engine::Vec2 point) const;
    void handleTouch(Bubble* shot, Bubble* touched, CellTile tile);
    Bubble* findFreeCell(const Bubble* shot, CellTile tile) const;
    Bubble* findRoomBeside(const Bubble* shot, CellTile tile) const;
    void addMatching(Bubble* start, BubbleColor color, Bubbles& group,
                     std::unordered_set<const Bubble*>& grouped) const;

    Delegate* delegate = nullptr;
    engine::SpriteBatch* itemsBatch = nullptr;
    engine::SpriteBatch* effectsBatch = nullptr;

    // The bubbles are the grid's children.
    Bubbles cells;
    int rows = 0;
    int firstVisibleRow = 0;
    std::vector<BubbleColor> colors;
    Bubbles pandoras;
    Bubbles timers;
    Bubbles tornadoes;
    Bubble* hitBubble = nullptr;

    std::int16_t multiplierCycle = 0;
    std::int16_t matchCounter = 0;
    bool shouldUpdateBubbles = false;
    bool shouldUpdatePosition = false;
};
