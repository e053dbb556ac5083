/*
 * Checks how text is measured, drawn and edited, from labels and fonts to menus and edit boxes.
 * The label tests run on a dense screen, where two pixels make a point, and compare reported sizes
 * with the area that is really lit. The editing rules are tried on a bare TextEditor first. The
 * edit box tests then send taps, typing and keys through the game, and look at what the delegate
 * hears and what stays in sight.
 */
#include "engine/text/BitmapLabel.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/KXEditBox.h"
#include "engine/text/Label.h"
#include "engine/text/TextEditor.h"
#include "engine/text/TextMenu.h"
#include "tests/render/RenderTest.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr char kGameFont[] = "TZMobile-MediumCondensed.ttf";

using Labels = DenseRenderTest;
using EditBox = RenderTest;

TEST_F(Labels, AreMeasuredInPointsAndTinted) {
    Label* label = place(Label::create("HHH", kGameFont, 50), {100, 100});
    label->setColor(kGreen);
    const Size size = label->getContentSize();
    const Rect ink = litBox();
    // A font of size 50 gives a line of roughly 60 points; measured in pixels it would be about
    // 120 and miss the range.
    EXPECT_NEAR(size.height, 60, 10);
    EXPECT_NEAR(ink.size.width, size.width, 10);
    // The spot lies just inside the lower left corner of the ink, within the left stem of the
    // first H, where the tint has to show undiluted.
    EXPECT_THAT(game.pixel(ink.origin + Vec2{2, 5}), HasColor(kGreen));

    label->setString("HHHHHH");
    EXPECT_NEAR(label->getContentSize().width, 2 * size.width, 1);
    label->setString("");
    EXPECT_EQ(litBox(), Rect{});
}

TEST_F(Labels, AlignWithinTheirBox) {
    // Points count from the lower left, so text at the top of a box of height 200 has its middle
    // near 190, and text at the bottom near 10.
    const std::tuple<HAlign, VAlign, Vec2> cases[]{
        {HAlign::Left, VAlign::Top, {5, 190}},
        {HAlign::Center, VAlign::Center, {150, 100}},
        {HAlign::Right, VAlign::Bottom, {295, 10}},
    };
    for (const auto& [hAlign, vAlign, middle] : cases) {
        Label* label = place(Label::create("H", kGameFont, 20, {300, 200}, hAlign, vAlign), {0, 0});
        EXPECT_EQ(label->getContentSize(), Size(300, 200));
        EXPECT_LT(glm::distance(litBox().center(), middle), 5);
        label->removeFromParent();
    }
}

TEST_F(Labels, WrapAndGrowWithoutAHeight) {
    const float line = Label::create("one", kGameFont, 20)->getContentSize().height;
    // A height of 0 leaves the height open. The width stays exactly 60 whatever the words need,
    // and each word takes a line of its own.
    const Size wrapped = Label::create("three three three", kGameFont, 20, {60, 0})->getContentSize();
    EXPECT_EQ(wrapped.width, 60);
    EXPECT_NEAR(wrapped.height, 3 * line, 2);
}

TEST_F(Labels, UseTheirFontFileAndFallBackForWhatItLacks) {
    const auto widthOf = [](const std::string& text, const std::string& font) {
        return Label::create(text, font, 40)->getContentSize().width;
    };
    game.expectMissing(AssetKind::File, "absent.ttf");
    // The game font is condensed, so it must come out at least a tenth narrower than the font that
    // stands in for the absent file. If the file were not used, both widths would be equal.
    EXPECT_LT(widthOf("Bubbles", kGameFont), 0.9 * widthOf("Bubbles", "absent.ttf"));
    // Two weights of one family must differ in width, which shows that the file itself is picked
    // and not just its family.
    EXPECT_LT(widthOf("Bubbles", "fonts/NotoSans-Regular.ttf"),
              widthOf("Bubbles", "fonts/NotoSans-Bold.ttf"));
    EXPECT_TRUE(game.wasMissing(AssetKind::File, "absent.ttf"));
    // Ideographs are square; the boxes of missing glyphs are not.
    EXPECT_NEAR(widthOf("日本語", kGameFont), 120, 1);
    // Bytes that are not valid UTF-8 must take up some room, not vanish or spoil the rest of the
    // text.
    EXPECT_GT(widthOf("a\xff\xfe", kGameFont), widthOf("a", kGameFont));
}

// The text library matches faces on threads of its own, which go on reading a paragraph's fonts after it is
// set; so a font file that comes later must leave those fonts as they were.
TEST_F(Labels, AFontFileLeavesTheFontsOfEarlierParagraphsAlone) {
    FontLibrary& library = FontLibrary::getInstance();
    const FontDescription plain = library.describe("sans-serif", 20);
    const Paragraph earlier = library.createParagraph("Bubbles", plain.get());
    // Counts the fonts added from files in the configuration that the earlier paragraph's font map
    // uses. Fontconfig returns null if there is no such set, which counts as 0.
    const auto applicationFonts = [&earlier] {
        PangoFontMap* fontMap = pango_context_get_font_map(pango_layout_get_context(earlier.get()));
        const FcFontSet* fonts =
            FcConfigGetFonts(pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(fontMap)), FcSetApplication);
        return fonts ? fonts->nfont : 0;
    };
    const int before = applicationFonts();
    const FontDescription bold = library.describe("fonts/NotoSans-Bold.ttf", 20);
    EXPECT_EQ(applicationFonts(), before);
    // Without this the test would also pass if the bold file had not been loaded at all.
    EXPECT_GT(measure(library.createParagraph("Bubbles", bold.get())).width, measure(earlier).width);
}

TEST_F(Labels, BitmapLabelsSetGlyphsByTheirMetrics) {
    addPicture("digits.png", quarters(40));
    // In pixels, the 1 advances 40, kerning takes back 4 and the × advances 30, which makes 66, or
    // 33 points. The × is drawn at 36 + 4 = 40, or 20 points, and 20 pixels below the top of the
    // line, hence in the lower half. The question mark has no glyph and takes no room.
    test::writeFile(assets / "digits.fnt",
                    "info face=\"Digits\" size=20\r\n"
                    "common lineHeight=40 base=30\r\n"
                    "page id=0 file=\"digits.png\"\r\n"
                    "char id=49 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=40\r\n"
                    "char id=215 x=20 y=0 width=20 height=20 xoffset=4 yoffset=20 xadvance=30\r\n"
                    "kerning first=49 second=215 amount=-4\r\n");
    BitmapLabel* label = place(BitmapLabel::create("?1×", "digits.fnt"), {0, 0});
    EXPECT_EQ(label->getContentSize(), Size(33, 20));
    EXPECT_EQ(litBox(), Rect(0, 0, 30, 20));
    EXPECT_EQ(colorsAt({{5, 15}, {5, 5}, {25, 15}, {25, 5}}), "r..g");

    label->setString("1\n1");
    // The line height of 40 pixels is 20 points, so two lines make 40. Each 1 fills the upper half
    // of its line, which lights the heights from 10 to 20 and from 30 to 40.
    EXPECT_EQ(litBox(), Rect(0, 10, 10, 30));
}

TEST_F(Labels, AMenuFiresTheItemOnWhichTheFingerLifts) {
    std::string fired;
    TextMenu* menu = game.show(TextMenu::create("Sans", 30, 5, 0));
    menu->setPosition({200, 200});
    const Label* upper = menu->addItem("A", [&] { fired += 'A'; });
    const Label* lower = menu->addItem("B", [&] { fired += 'B'; });
    // The gap of 5 between the two items is centred on the menu's origin, so the upper one starts
    // 2.5 above it.
    EXPECT_FLOAT_EQ(upper->getBoundingBox().minY(), 2.5f);

    game.tap(upper);
    // The finger goes down on A and lifts on B, so B fires. Lifting outside the items, or tapping
    // a hidden menu, fires nothing.
    game.drag(test::centerOf(*upper), test::centerOf(*lower));
    game.drag(test::centerOf(*upper), {10, 10});
    menu->setVisible(false);
    game.tap(test::centerOf(*upper));
    EXPECT_EQ(fired, "AB");
}

TEST(TextEditing, WorksOnWholeCharacters) {
    using enum EditKey;
    struct Case {
        bool multiline;
        const char* text;
        std::vector<EditKey> keys;
        const char* typed;
        const char* result;
    };
    // The caret starts at the end of the text. The limit of 6 counts characters and not bytes:
    // between a and b there is room for four of the seven é. On a single line, Enter does nothing,
    // a pasted line break becomes one space and control characters are dropped. With several
    // lines, Home and End stay within the caret's line, and an invalid byte becomes U+FFFD.
    const Case cases[]{
        {false, "añ日", {Backspace, Backspace}, "é", "aé"},
        {false, "añ日", {Home, Backspace, Left, Right, Delete}, "-", "a-日"},
        {false, "ab", {Right, Delete, Left}, "ééééééé", "aééééb"},
        {false, "", {Enter}, "a\r\nb\x01", "a b"},
        {true, "a\nb", {Home, Enter}, "c", "a\n\ncb"},
        {true, "a\nb", {Left, Left, Home, End}, "\xff", "a\uFFFD\nb"},
    };
    for (const Case& row : cases) {
        TextEditor editor;
        editor.setMaxLength(6);
        editor.setMultiline(row.multiline);
        editor.setText(row.text);
        for (const EditKey key : row.keys) {
            editor.press(key);
        }
        editor.insert(row.typed);
        EXPECT_EQ(editor.getText(), row.result);
    }
}

struct Listener final : KXEditBoxDelegate {
    std::vector<std::string> heard;

    void editBoxEditingDidBegin(KXEditBox*) override { heard.emplace_back("begin"); }
    void editBoxEditingDidEnd(KXEditBox*) override { heard.emplace_back("end"); }
    void editBoxTextChanged(KXEditBox*, const std::string& text) override { heard.push_back(text); }
    void editBoxReturn(KXEditBox*) override { heard.emplace_back("return"); }
};

TEST_F(EditBox, TakesTheKeyboardOnATapAndTellsItsDelegate) {
    Listener listener;
    KXEditBox* box = place(KXEditBox::create({200, 40}, nullptr), {0, 0});
    box->setDelegate(&listener);
    box->setMaxLength(4);
    box->setText("Zo");

    game.type("unheard");
    game.tap(box);
    // Only two more characters fit after Zo, so the delegate hears the shortened text. The x that
    // follows changes nothing and is not reported.
    game.type("ë and more");
    game.type("x");
    game.pressKey(EditKey::Backspace);
    // A tap at the left edge of a box that is already being edited moves the caret to the start,
    // without another begin; that is why the next character lands before the Z.
    game.tap({5, 20});
    game.type("<");
    game.pressKey(EditKey::Enter);
    EXPECT_THAT(listener.heard, ElementsAre("begin", "Zoë ", "Zoë", "<Zoë", "end", "return"));

    listener.heard.clear();
    game.tap(box);
    game.tap({300, 200});
    game.tap(box);
    // Removing the box in the middle of editing must end the editing and release the keyboard,
    // just as a tap elsewhere does.
    box->removeFromParent();
    EXPECT_THAT(listener.heard, ElementsAre("begin", "end", "begin", "end"));
    EXPECT_FALSE(TextInput::getInstance().isActive());
}

TEST_F(EditBox, KeepsTheEndOfALongTextInSight) {
    KXEditBox* box = place(KXEditBox::create({200, 40}, nullptr), {0, 0});
    box->setFontColor(kWhite);
    game.tap(box);
    // The text is 98 spaces and then HH, much wider than the box. The letters can be seen only if
    // the text scrolls along with the caret, and they must end 10 short of the right edge.
    game.type(fmt::format("{:>100}", "HH"));
    EXPECT_GT(litBox().size.width, 25);
    EXPECT_NEAR(litBox().maxX(), 190, 1);
}

} // namespace
} // namespace engine
