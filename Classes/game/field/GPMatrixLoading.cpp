// From the cells of a level's body to the bubbles of the grid.
#include "engine/render/SpriteBatch.h"
#include "game/Dice.h"
#include "game/Media.h"
#include "game/brains/BrainDouble.h"
#include "game/brains/BrainTornado.h"
#include "game/brains/BrainUtils.h"
#include "game/bubble/Bubble.h"
#include "game/bubble/BubbleUtils.h"
#include "game/creatures/SpiderWeb.h"
#include "game/field/GPConfig.h"
#include "game/field/GPMatrix.h"

#include <algorithm>

using namespace engine;

namespace {

using Palette = std::vector<BubbleColor>;

// Stands for a plain bubble of a colour yet to be drawn; drawColors replaces it.
constexpr std::int16_t kAnyColorCode = '*';

// The code of a cell doubles as the value of its type. It may match no known type, which load
// checks before it builds anything.
BubbleType typeOf(const CellData& cell) {
    return static_cast<BubbleType>(cell.code);
}

void setType(CellData& cell, BubbleType type) {
    cell.code = static_cast<std::int16_t>(type);
}

// 0 for one that was not given.
std::int16_t parameterOf(const CellData& cell, std::size_t index) {
    return index < cell.parameters.size() ? cell.parameters[index] : std::int16_t{0};
}

// The kinds whose first parameter is their colour.
bool takesColor(BubbleType type) {
    using enum BubbleType;
    constexpr std::array kKinds{IceDouble, Shield, Electric, Foggy, Ice, Ladybug, Firefly, Blot, Ghost};
    return std::ranges::count(kKinds, type) > 0;
}

// Keeps the palette free of None and of repeats, in the order in which colours first appear.
void addTo(Palette& palette, BubbleColor color) {
    if (color != BubbleColor::None && std::ranges::count(palette, color) == 0) {
        palette.push_back(color);
    }
}

// Resolves the shorthands of the cell, and notes the colours that it names.
void readColors(CellData& cell, Palette& palette) {
    // A code that is itself a colour becomes a Simple bubble of that colour.
    cell.color = BubbleUtils::getColorByType(typeOf(cell), BubbleColor::None);
    if (cell.color != BubbleColor::None) {
        setType(cell, BubbleType::Simple);
    } else if (cell.code == '0' || cell.code == '?') {
        setType(cell, BubbleType::None);
    } else if (takesColor(typeOf(cell))) {
        // If this gives no colour, the cell stays at None and drawColors picks one.
        cell.color = toBubbleColor(parameterOf(cell, 0));
    } else if (typeOf(cell) == BubbleType::Double && cell.parameters.size() == 2) {
        // The halves count towards the level's colours, while the cell's own colour stays None.
        addTo(palette, toBubbleColor(cell.parameters[0]));
        addTo(palette, toBubbleColor(cell.parameters[1]));
    } else if (typeOf(cell) == BubbleType::Double) {
        // Without exactly two parameters a Double turns into a plain bubble of any colour. Later
        // code can therefore read both parameters of a Double without checking.
        cell = {.code = kAnyColorCode};
    }
    addTo(palette, cell.color);
}

// A half that names no colour gets one that the other half has not, if the level has such a colour.
void fillHalf(std::int16_t& half, std::int16_t otherHalf, const Palette& palette) {
    // With a palette of A and B and the other half A, this half becomes B. If the palette is A
    // alone, nothing is left after the erase and both halves are A.
    if (toBubbleColor(half) == BubbleColor::None) {
        Palette others = palette;
        std::erase(others, toBubbleColor(otherHalf));
        half = static_cast<std::int16_t>(dice::pick(others.empty() ? palette : others));
    }
}

// Settles what the level leaves to chance.
void drawColors(CellData& cell, const Palette& palette) {
    // Needs the finished palette, so load runs it in a second pass, after the colours of the whole
    // level are read.
    if (cell.code == kAnyColorCode) {
        setType(cell, BubbleType::Simple);
        cell.color = dice::pick(palette);
    } else if (takesColor(typeOf(cell)) && cell.color == BubbleColor::None) {
        cell.color = dice::pick(palette);
    } else if (typeOf(cell) == BubbleType::Double) {
        // If neither half names a colour, the first is drawn from the full palette, and the second
        // then avoids it.
        fillHalf(cell.parameters[0], cell.parameters[1], palette);
        fillHalf(cell.parameters[1], cell.parameters[0], palette);
    }
}

// The web's id, a parameter that is not read, and the kind of spider.
void spinWeb(Bubble& bubble, const CellData& cell) {
    // Reads the first parameter unchecked, because addCell skips cells without parameters. The
    // bubble must already have its colour, which the spider takes on. Another kind of spider, or
    // none given, leaves the web without one.
    SpiderWeb* web = SpiderWeb::create(cell.parameters[0]);
    const SpiderType spider{parameterOf(cell, 2)};
    if (spider == SpiderType::Little || spider == SpiderType::Generator) {
        web->setSpider(spider, bubble.getColor());
    }
    bubble.setSpiderWeb(web);
}

// The radius, a character that pictures the shape, and whether the shape changes.
void setUpTornado(BrainTornado& tornado, const CellData& cell) {
    tornado.setTornadoRadius(cell.parameters[0]);
    tornado.setTornadoRandom(parameterOf(cell, 2) != 0);
    // A missing or unknown character leaves the shape that the tornado already has.
    switch (parameterOf(cell, 1)) {
    case '*': return tornado.setTornadType(TornadoType::Circle);
    case 'x': return tornado.setTornadType(TornadoType::Cross);
    case '-': return tornado.setTornadType(TornadoType::Line);
    default: return;
    }
}

// The casts require that bubbles of these types were created with these brains. Parameters of
// other types are ignored here, even those of a cell that readColors emptied.
void applyParameters(Bubble& bubble, const CellData& cell) {
    switch (bubble.getType()) {
    case BubbleType::Simple:
    case BubbleType::Pandora: return spinWeb(bubble, cell);
    case BubbleType::Tornado: return setUpTornado(static_cast<BrainTornado&>(*bubble.getBrain()), cell);
    case BubbleType::Double:
        return static_cast<BrainDouble&>(*bubble.getBrain())
            .setColor(toBubbleColor(cell.parameters[0]), toBubbleColor(cell.parameters[1]));
    default: return;
    }
}

} // namespace

bool GPMatrix::load(std::vector<CellData> cellData) {
    Palette palette;
    for (CellData& cell : cellData) {
        readColors(cell, palette);
    }
    // 48 cells make 3 rows, while 40 are refused. An empty list is refused too, since it names no
    // colour.
    if (cellData.size() % kColumns != 0 || palette.empty()) {
        return false;
    }
    for (CellData& cell : cellData) {
        drawColors(cell, palette);
        // Tested after the draw, when the code for any colour has become a real type. No member
        // has been changed yet, so a refusal leaves the grid untouched.
        if (!BrainUtils::isKnown(typeOf(cell))) {
            return false;
        }
    }

    colors = std::move(palette);
    // The row count and the size must be set before the fire and the cells are added, because both
    // are placed by them.
    rows = static_cast<int>(cellData.size()) / kColumns;
    setContentSize({GPConfig::FIELD_WIDTH, rows * Bubble::HEIGTH});
    setPositionY(100);
    addTopFire();
    for (const CellData& cell : cellData) {
        addCell(cell);
    }
    return true;
}

void GPMatrix::addTopFire() {
    Sprite* fire = media::sprite("effects/top_fire_00.png");
    fire->setAnchorPoint(anchor::kTop);
    // The middle of the grid's top edge, so the fire scrolls along with the grid.
    fire->setPosition(getContentSize().at(0.5f, 1));
    fire->runAction(media::loop("effects/top_fire_%02d.png", 6, 0.03f));
    itemsBatch->addChild(fire);
}

void GPMatrix::addCell(const CellData& cell) {
    Bubble* bubble = Bubble::create(typeOf(cell), cell.color, itemsBatch);
    if (!cell.parameters.empty()) {
        applyParameters(*bubble, cell);
    }
    // The number of cells so far gives the place, so the cells have to come in row order: index 18
    // is column 2 of row 1.
    const int index = static_cast<int>(cells.size());
    bubble->setEffectLayer(effectsBatch);
    bubble->setPosition(tileToPoint(index % kColumns, index / kColumns));
    addChild(bubble);
    cells.push_back(bubble);
    track(bubble);
}
