/*
 * Registers three pictures that exercise the engine's own drawing: one board of sprites, texts and
 * edit boxes, and two of a web form. Each function first calls showBoard(), directly or through
 * showForm(), and then fills the board by way of put(), points() and label(), which turn design
 * pixels into the engine's units. Taps and typing come last, when the nodes they aim at are in
 * place, and the picture shows the state they leave.
 */
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/KXEditBox.h"
#include "engine/text/Label.h"
#include "engine/text/TextMenu.h"
#include "engine/web/WebView.h"
#include "tools/gallery/Gallery.h"

#include <fmt/format.h>

namespace {

using namespace engine;

constexpr char kFont[] = "TZMobile-MediumCondensed.ttf";
constexpr char kStar[] = "Dialogs/Interface/star.png";
constexpr char kAvatar[] = "Menu/Interface/guest_avatar.png";
constexpr Color kNight{24, 36, 64};
constexpr Color kGold{255, 200, 70};
constexpr Color kInk{60, 36, 20};

constexpr char kForm[] = R"(
    <meta name="viewport" content="width=700">
    <style>
        body { font: 26px "TZMobile-MediumCondensed.ttf"; color: #3c2414 }
        p { margin: 12px 0 }
        input, select, textarea { border: 2px solid #a07840; border-radius: 10px }
        .wide { display: block; width: 660px }
        button { padding: 10px 50px; color: white; background: #3a9a30; border: 2px solid #1e6018 }
    </style>
    <form action="http://game/">
        <p>Name <input class="wide" name="name" placeholder="Who is writing?"></p>
        <p>Subject <select class="wide"><option>Thanks</option><option>Levels</option><option>Orbs</option></select></p>
        <p>Message <textarea class="wide"></textarea></p>
        <p><label><input type="checkbox" checked> I have read the <a href="http://game/">small print</a></label></p>
        <center><button>Send</button></center>
    </form>)";

// Everything is placed in design pixels on a board that fills the screen.
Node* showBoard(test::Driver& game) {
    game.show(ColorLayer::create(kNight));
    Node* board = game.show(Node::create());
    board->setPosition(winSize().center());
    // Makes the board 720 design pixels high on any window. put() and points() divide by
    // contentScale() and this multiplies by it again, so in a window 360 high an offset of 260
    // from the centre ends up as 260 * 360 / 720 = 130.
    board->setScale(contentScale() * winSize().height / 720);
    return board;
}

// Returns the node in its own type, so that a caller can set further properties in the same
// expression. The position is relative to `parent`, not to the board.
template <typename T>
T* put(Node* parent, T* node, Vec2 designPixels) {
    node->setPosition(designPixels / contentScale());
    parent->addChild(node);
    return node;
}

Size points(float width, float height) {
    return Size{width, height} / contentScale();
}

Label* label(const std::string& text, float size, Size box = {}, HAlign align = HAlign::Center) {
    return Label::create(text, kFont, size / contentScale(), box, align);
}

void addSprites(Node* board) {
    // The sheet has to be loaded before orb() is first called, since orb() asks for frames by
    // name.
    SpriteFrameCache::getInstance().addSheet("game/FastOrbs/sprites_orbs_revolver.plist");
    const auto orb = [](int number) {
        return Sprite::createWithFrame(fmt::format("shop_sphere_{}.png", number));
    };
    // The batch takes its texture from one orb, and its children are orbs of the same sheet. Their
    // positions count from the batch: the one at 560 stands at -520 + 560 = 40 on the board.
    Node* batch = put(board, SpriteBatch::createWithTexture(orb(2)->getTexture()), {-520, 260});
    put(batch, orb(2), {0, 0});
    // From here each orb shows one feature against the plain first one: flipping, tinting, opacity
    // and additive blending.
    put(batch, orb(3), {140, 0})->setFlipY(true);
    put(batch, orb(4), {280, 0})->setColor(kGold);
    put(batch, orb(5), {420, 0})->setOpacity(110);
    put(batch, orb(6), {560, 0})->setBlendFunc(blend::kOneOne);
    put(board, ProgressBar::createWithFrame("shop_sphere_7.png"), {180, 260})->setPercentage(60);

    ClippingNode* clipper = put(board, ClippingNode::create(orb(2)), {320, 260});
    clipper->setAlphaThreshold(0.5f);
    clipper->addChild(Sprite::create(kAvatar));

    RenderTexture* stamps = put(board, RenderTexture::create(points(170, 128)), {500, 260});
    // One star serves for all six stamps: it gets no parent, and is moved and drawn again within
    // render(). The texture keeps each drawing, so the earlier stamps stay.
    Sprite* star = Sprite::create(kStar);
    stamps->clear(Rgba::premultiplied(kWhite, 40));
    stamps->render([star] {
        for (float i = 0; i < 6; ++i) {
            // at(1, 1) gives the far corner of the size as a point, so the stamps run up the
            // diagonal from (0, 0) to (170, 125), close to the far corner of the 170 by 128
            // texture.
            star->setPosition(points(34 * i, 25 * i).at(1, 1));
            star->visit();
        }
    });
}

void addTexts(Node* board) {
    put(board, NineSlice::create("Dialogs/background_big.png", points(700, 480)), {-250, -90});
    const std::string story =
        "A label wraps its words at the width of its box, and grows as far as it needs to.";
    // The box fixes the width alone; a height of 0 leaves the label to grow with its lines. The
    // same text follows with the other alignment, for comparison.
    put(board, label(story, 32, points(280, 0), HAlign::Left), {-400, 10})->setColor(kInk);
    put(board, label(story, 32, points(280, 0), HAlign::Right), {-100, 10})->setColor(kInk);
    // One label with six scripts, so that shaping and glyphs beyond the Latin alphabet are drawn
    // as well.
    put(board, label("Привет · Γεια · 你好 · こんにちは · 안녕 · สวัสดี", 30), {-250, -140})->setColor(kInk);

    put(board, BitmapLabel::create("+1234567890", "NumbersFont.fnt"), {370, 90});
    TextMenu* menu = put(board, TextMenu::create(kFont, 40 / contentScale(), 5, 0), {370, -130});
    for (const char* item : {"A small", "text", "menu"}) {
        menu->addItem(item, nullptr);
    }
}

KXEditBox* addEditBox(Node* board, Vec2 position) {
    KXEditBox* box = KXEditBox::create(points(260, 48), NineSlice::create("Dialogs/editBoxEmpty.png"));
    box->setPlaceholderFont(kFont, 34 / contentScale());
    box->setPlaceHolder("Search by name");
    return put(board, box, position);
}

void showDrawables(test::Driver& game) {
    Node* board = showBoard(game);
    addSprites(board);
    addTexts(board);
    addEditBox(board, {-400, -230});
    // The first box stays untouched and shows its placeholder. This one is tapped before the
    // typing, so that the text goes into it; the name includes a letter outside ASCII.
    game.tap(addEditBox(board, {-100, -230}));
    game.type("Zoë");
}

WebView* showForm(test::Driver& game) {
    Node* board = showBoard(game);
    put(board, NineSlice::create("Dialogs/background_big.png", points(840, 660)), {0, 0});
    WebView* view = put(board, WebView::create(), {0, 0});
    // The width equals the viewport's 700 in kForm, so the page's layout and the view agree;
    // change both together.
    view->setContentSize(points(700, 540));
    view->setBackgroundTransparent();
    view->setScalesPageToFit(true);
    view->loadHtml(kForm);
    // The page may not be laid out yet when loadHtml() returns. Waiting for the form also lets the
    // code below, and showOpenChoice(), use the results of reveal() without checking that they
    // hold a value.
    game.waitUntil([view] { return view->reveal("form").has_value(); });

    game.tap(view->reveal("textarea")->center());
    game.type("The words wrap when they reach the end of the line, as they would in any other text area.");
    return view;
}

void showOpenChoice(test::Driver& game) {
    // Starts from the finished form and needs the view that showForm() returns; the picture shows
    // what the tap on the select brings up.
    game.tap(showForm(game)->reveal("select")->center());
}

// The constructor adds these to the gallery's list during static initialisation, before main()
// looks at it, so nothing has to refer to this object by name. A new screen needs a name that no
// other file uses, since choose() refuses duplicates.
const gallery::Screens screens{
    {"engine-drawables", showDrawables, {.boot = test::Boot::Engine}},
    {"engine-web-form", showForm, {.boot = test::Boot::Engine}},
    {"engine-web-choice", showOpenChoice, {.boot = test::Boot::Engine}},
};

} // namespace
