/*
 * Draws sprites, nine-slices, progress bars, sheet frames and animations, and compares the pixels
 * that come out with what small pictures of known colours should give. A test writes its picture
 * with addPicture, puts a node on stage with place or game.show, and reads the result back through
 * litBox, colorsAt or game.pixel. Screen coordinates grow upwards, while image rows and texture
 * rectangles count from the top. In the quartered pictures red is upper left, green upper right,
 * blue lower left and white lower right; a dot in a string of colours marks a spot where nothing
 * was drawn. The frame and texture caches are singletons that the fixture and the tests share.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/render/RenderTest.h"

namespace engine {
namespace {

// The frames match the quarters of a 40-pixel page, so a frame's name is also the colour it must
// show. Green has spaces in its rectangle and no rotated key, both of which must be accepted; the
// rectangle of broken stops midway and must yield no frame.
constexpr char kSheet[] = R"(<plist version="1.0"><dict>
    <key>frames</key><dict>
        <key>red</key><dict><key>frame</key><string>{{0,0},{20,20}}</string><key>rotated</key><false/></dict>
        <key>green</key><dict><key>frame</key><string>{{20, 0}, {20, 20}}</string></dict>
        <key>blue</key><dict><key>frame</key><string>{{0,20},{20,20}}</string></dict>
        <key>broken</key><dict><key>frame</key><string>{{0,20},{20</string></dict>
    </dict>
    <key>metadata</key><dict><key>textureFileName</key><string>page.png</string></dict>
</dict></plist>)";

class Sheets : public DenseRenderTest {
protected:
    // The references declared below are bound before this body runs, so frames can be used here.
    // The sheet has to be on disk before addSheet asks for it by name, and the sheet in turn names
    // the page.
    Sheets() {
        addPicture("page.png", quarters(40));
        test::writeFile(assets / "sheet.plist", kSheet);
        frames.addSheet("sheet.plist");
    }

    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    TextureCache& textures = TextureCache::getInstance();
};

using Sprites = RenderTest;

TEST_F(Sprites, AreDrawnPixelForPixelAndCanBeMirroredOrCut) {
    Sprite* sprite = Sprite::create(addPicture("a.png", quarters(4)));
    // This is the sprite's centre: 4 by 4 pixels around (102, 52) reach from 100 to 104 and from
    // 50 to 54.
    sprite->setPosition({102, 52});
    game.show(sprite);
    // Takes one pixel of each quarter, in reading order from the upper left. A horizontal flip
    // therefore swaps the letters within each pair, and a vertical one swaps the two pairs.
    const auto innerPixels = [&] { return colorsAt({{101, 52}, {102, 52}, {101, 51}, {102, 51}}); };
    EXPECT_EQ(litBox(), Rect(100, 50, 4, 4));
    EXPECT_EQ(innerPixels(), "rgbw");
    sprite->setFlipX(true);
    EXPECT_EQ(innerPixels(), "grwb");
    sprite->setFlipY(true);
    EXPECT_EQ(innerPixels(), "wbgr");

    // The rectangle counts from the top left of the picture, so it cuts out the green quarter. The
    // sprite shrinks around its centre, which moves its left edge to 102 - 1 = 101.
    sprite->setTextureRect({2, 0, 2, 2});
    EXPECT_EQ(litBox(), Rect(101, 51, 2, 2));
    EXPECT_EQ(innerPixels(), "gggg");
}

TEST_F(Sprites, RepeatTheirTextureOnRequest) {
    Sprite* sprite = place(Sprite::create(addPicture("a.png", quarters(20)), {-10, 0, 50, 10}), {0, 0});
    // The rectangle starts 10 pixels left of the picture, so screen x 5, 15, 25 and 35 sample
    // columns -5, 5, 15 and 25. Without repeating, the outer two take the nearest edge colour;
    // with it they wrap to columns 15 and 5, which are green and red.
    EXPECT_EQ(colorsAt({{5, 5}, {15, 5}, {25, 5}, {35, 5}}), "rrgg");
    // Repeating is a property of the texture, so the sprite that was made beforehand changes as
    // well.
    sprite->getTexture()->setRepeating(true);
    EXPECT_EQ(colorsAt({{5, 5}, {15, 5}, {25, 5}, {35, 5}}), "grgr");
}

TEST_F(Sprites, BlendByTheirAlphaTintAndOpacity) {
    struct Case {
        uint8_t pictureAlpha;
        uint8_t opacity;
        Color tint;
        std::optional<BlendFunc> blendFunc;
        Color overBlue;
    };
    // Picture alpha and opacity multiply: 128 * 128 / 255 is 64, which leaves 191 of the blue.
    // Colours are multiplied by their alpha before blending, so adding half-transparent red gives
    // 128 of red over an untouched blue, and replacing with a fully transparent picture gives
    // black instead of white.
    const Case cases[]{
        {255, 255, kRed, {}, kRed},
        {255, 128, kRed, {}, {128, 0, 127}},
        {128, 255, kWhite, {}, {128, 128, 255}},
        {128, 128, kGreen, {}, {0, 64, 191}},
        {128, 0, kWhite, {}, kBlue},
        {128, 255, kRed, blend::kOneOne, {128, 0, 255}},
        {255, 128, kRed, blend::kAdditive, {128, 0, 255}},
        {0, 255, kWhite, blend::kReplace, kBlack},
    };
    game.show(ColorLayer::create(kBlue));
    for (const Case& row : cases) {
        const std::string name = fmt::format("{}.png", row.pictureAlpha);
        Sprite* sprite =
            place(Sprite::create(addPicture(name, filled(8, 8, kWhite, row.pictureAlpha))), {0, 0});
        sprite->setOpacity(row.opacity);
        sprite->setColor(row.tint);
        if (row.blendFunc) {
            sprite->setBlendFunc(*row.blendFunc);
        }
        // Subtraction binds tighter than the stream operator, so this prints the index of the row.
        EXPECT_THAT(game.pixel({4, 4}), HasColor(row.overBlue)) << "case " << &row - cases;
        // Left on stage, this sprite would lie under the next one, which would then blend with it
        // and not with plain blue.
        sprite->removeFromParent();
    }
}

TEST_F(Sprites, KeepTheirPlaceWhenTheirMarginsAreTransparent) {
    Image image{40, 40};
    // The two pixels span columns 5 to 8 and rows 10 to 12 from the top, a box of 4 by 3. Its
    // lower edge is 40 - 13 = 27 above that of the picture, hence 127. Mirrored, the left edge is
    // 40 - 9 = 31 and the lower edge 10, so the flips must turn the whole picture, margins
    // included, and not just the lit part.
    image.at(5, 10) = image.at(8, 12) = Rgba::straight(kWhite, kOpaque);
    Sprite* sprite = place(Sprite::create(addPicture("a.png", image)), {100, 100});
    EXPECT_EQ(litBox(), Rect(105, 127, 4, 3));
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_EQ(litBox(), Rect(131, 110, 4, 3));
}

TEST_F(Sprites, AreNullWithoutAPicture) {
    game.expectMissing(AssetKind::Picture, "absent.png");
    game.expectMissing(AssetKind::Frame, "absent");
    // The signature is that of a real PNG, so a check of the first bytes is not enough to reject
    // this file.
    test::writeFile(assets / "garbled.png", "\x89PNG\r\n\x1a\n and then nothing of use");
    test::writeFile(assets / "empty.png", "");

    for (const char* file : {"absent.png", "garbled.png", "empty.png"}) {
        EXPECT_EQ(Sprite::create(file), nullptr) << file;
    }
    EXPECT_EQ(NineSlice::createWithFrame("absent", {10, 10}), nullptr);
    EXPECT_TRUE(game.wasMissing(AssetKind::Picture, "absent.png"));
    EXPECT_TRUE(game.wasMissing(AssetKind::Frame, "absent"));
}

// From a quarter of a megapixel, pictures are decoded on other threads, and waited for when first drawn.
TEST_F(Sprites, BigPicturesLookAsSmallOnesDo) {
    // 600 * 600 is 360,000 pixels, which is above the limit of a quarter of a megapixel.
    constexpr int kSide = 600;
    const auto addJpeg = [&](const std::string& name, Image image) {
        // The surface borrows the image's pixels and does not copy them, so image has to live
        // until the file is saved. Freeing the surface leaves the pixels to their owner.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            image.pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
        IMG_SaveJPG(surface, (assets / name).c_str(), 100);
        SDL_FreeSurface(surface);
        return name;
    };
    constexpr Color kGrey{128, 128, 128};
    struct Case {
        std::string file;
        bool opaque;
        Color lowerLeft;
        Color upperRight;
    };
    const Case cases[]{
        {addPicture("quarters.png", quarters(kSide)), true, kBlue, kGreen},
        {addPicture("veil.png", filled(kSide, kSide, kWhite, 128)), false, kGrey, kGrey},
        {addJpeg("red.jpg", filled(kSide, kSide, kRed)), true, kRed, kRed},
    };
    game.show(ColorLayer::create(kBlack));
    for (const Case& row : cases) {
        Sprite* sprite = place(Sprite::create(row.file), {0, 0});
        ASSERT_NE(sprite, nullptr) << row.file;
        // At a quarter of its size the picture covers 150 by 150 pixels, so (37, 37) and (112,
        // 112) are the middles of its lower left and upper right quarters. The content size stays
        // unscaled.
        sprite->setScale(0.25f);
        EXPECT_EQ(sprite->getContentSize(), Size(kSide, kSide)) << row.file;
        EXPECT_THAT(game.pixel({37, 37}), HasColor(row.lowerLeft)) << row.file;
        EXPECT_THAT(game.pixel({112, 112}), HasColor(row.upperRight)) << row.file;
        EXPECT_EQ(sprite->getTexture()->isOpaque(), row.opaque) << row.file;
        sprite->removeFromParent();
    }
}

// Loaded pictures can go to GL before they are first drawn, within a given time, and look the same for it.
TEST_F(Sprites, CanGoToGlAheadOfTheirFirstDrawing) {
    using Clock = std::chrono::steady_clock;
    TextureCache& cache = TextureCache::getInstance();
    const Ref<Texture> big = cache.load(addPicture("big.png", quarters(600)));
    const Ref<Texture> small = cache.load(addPicture("small.png", filled(40, 40, kWhite, 128)));
    const Ref<Texture> dropped = cache.load(addPicture("dropped.png", quarters(40)));
    // The cache lets go of this texture while the test still holds a reference to it, so it lives
    // on without being uploaded.
    cache.remove("dropped.png");

    // The result tells whether nothing is left to upload. A deadline that has already come leaves
    // the work undone, yet the last call below succeeds with no time at all, because nothing is
    // waiting by then.
    EXPECT_FALSE(cache.uploadAhead(Clock::now())) << "nothing is done once the time is up";
    EXPECT_TRUE(big->awaitsFirstUpload());
    EXPECT_TRUE(cache.uploadAhead(Clock::now() + std::chrono::minutes{1}));
    EXPECT_FALSE(big->awaitsFirstUpload());
    EXPECT_FALSE(small->awaitsFirstUpload());
    EXPECT_TRUE(dropped->awaitsFirstUpload()) << "a removed picture is left to whoever holds it";
    EXPECT_TRUE(cache.uploadAhead(Clock::now()));

    game.show(ColorLayer::create(kBlack));
    Sprite* quarter = place(Sprite::create("big.png"), {0, 0});
    quarter->setScale(0.25f);
    place(Sprite::create("small.png"), {200, 0});
    EXPECT_THAT(game.pixel({37, 37}), HasColor(kBlue));
    EXPECT_THAT(game.pixel({112, 112}), HasColor(kGreen));
    EXPECT_THAT(game.pixel({220, 20}), HasColor({128, 128, 128}));
}

// The pictures kept for an early upload are only those still loaded, however often a picture fails to load
// or is removed and loaded again in between.
TEST_F(Sprites, KeepNoPictureForAnEarlyUploadThatIsNoLongerLoaded) {
    TextureCache& cache = TextureCache::getInstance();
    test::writeFile(assets / "garbled.png", "not a picture");
    const std::string again = addPicture("again.png", quarters(40));
    // The cache is shared, so the count is compared with what it was here and not with zero.
    const std::size_t before = cache.awaitingUpload();
    for (int round = 0; round < 100; ++round) {
        EXPECT_EQ(cache.load("garbled.png"), nullptr);
        // A load that succeeds joins the waiting pictures and the removal must take it out again.
        // One entry left behind per round would add up to 100.
        ASSERT_NE(cache.load(again), nullptr);
        cache.remove(again);
    }
    EXPECT_EQ(cache.awaitingUpload(), before);

    const Ref<Texture> kept = cache.load(again);
    EXPECT_EQ(cache.awaitingUpload(), before + 1);
    EXPECT_TRUE(cache.uploadAhead(std::chrono::steady_clock::now() + std::chrono::minutes{1}));
    EXPECT_FALSE(kept->awaitsFirstUpload());
}

// Its header is read at once, and the rest only later; what cannot be decoded is drawn as nothing.
TEST_F(Sprites, ABigPictureWithABrokenBodyIsTransparent) {
    // Half of the file keeps the header, which is why the sprite exists and knows its size of 600
    // by 600, but not enough data for the whole picture.
    std::string bytes = test::readFile(assets / addPicture("whole.png", quarters(600)));
    bytes.resize(bytes.size() / 2);
    test::writeFile(assets / "broken.png", bytes);

    Sprite* sprite = place(Sprite::create("broken.png"), {0, 0});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(600, 600));
    EXPECT_EQ(litBox(), Rect{});
}

TEST(PictureHeaders, GiveTheSizeWithoutDecoding) {
    const test::TempFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, (folder / "a.png").c_str());
    IMG_SaveJPG(surface, (folder / "a.jpg").c_str(), 90);
    SDL_FreeSurface(surface);
    const std::string png = test::readFile(folder / "a.png");
    const std::string jpeg = test::readFile(folder / "a.jpg");

    for (const std::string& bytes : {png, jpeg}) {
        const auto size = Image::measure(bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 30);
        EXPECT_EQ(size->height, 20);
    }
    // The first 20 bytes of a PNG hold its signature, the start of its header chunk and the width,
    // but not yet the height. The other inputs likewise end, or turn to nonsense, before a size is
    // given, and each has to produce an empty result.
    for (const std::string& bytes :
         {std::string{}, png.substr(0, 20), jpeg.substr(0, 40), std::string{"\xff\xd8"},
          std::string{"\x89PNG\r\n\x1a\n and then nothing of use"}}) {
        EXPECT_FALSE(Image::measure(bytes)) << bytes.size();
    }
}

TEST_F(Sprites, NineSlicesStretchOnlyTheirMiddle) {
    Image image = filled(30, 30, kRed);
    // Paints a green square of 10 by 10 into the red; fill_n works because the pixels of a row lie
    // next to each other.
    for (int y = 10; y < 20; ++y) {
        std::fill_n(&image.at(10, y), 10, Rgba::straight(kGreen, kOpaque));
    }
    NineSlice* slice = place(NineSlice::create(addPicture("a.png", image), {50, 40}), {0, 0});
    EXPECT_EQ(litBox(), Rect(0, 0, 50, 40));
    // The borders stay 10 wide, so green spans 10 to 40 across and 10 to 30 upwards. Were the
    // picture stretched evenly, green would start at about 17, and x = 13 would be red.
    EXPECT_EQ(colorsAt({{8, 20}, {13, 20}, {37, 20}, {41, 20}, {25, 8}, {25, 12}, {25, 28}, {25, 31}}),
              "rggrrggr");
    EXPECT_EQ(drawCalls(), 1);

    // A width of 8 is less than the two borders of 10 together; the slice must still fill exactly
    // the size it was given.
    slice->setContentSize({8, 40});
    EXPECT_EQ(litBox(), Rect(0, 0, 8, 40));
}

TEST_F(Sprites, ProgressBarsUncoverTheirPictureFromOneEdge) {
    using enum ProgressBar::Direction;
    ProgressBar* bar = place(ProgressBar::create(addPicture("a.png", quarters(40))), {0, 0});
    EXPECT_EQ(litBox(), Rect{});

    bar->setPercentage(50);
    // The four spots surround the middle of the picture, so at 50 percent each direction shows the
    // two on its starting side and leaves the other two empty.
    const std::pair<ProgressBar::Direction, const char*> cases[]{
        {LeftToRight, "r.b."}, {RightToLeft, ".g.w"}, {BottomToTop, "..bw"}, {TopToBottom, "rg.."}};
    for (const auto& [direction, seen] : cases) {
        bar->setDirection(direction);
        EXPECT_EQ(colorsAt({{19, 20}, {20, 20}, {19, 19}, {20, 19}}), seen);
    }
    // Percentages over 100 count as 100.
    bar->setPercentage(250);
    EXPECT_EQ(litBox(), Rect(0, 0, 40, 40));
}

TEST_F(Sheets, FramesAreMeasuredInPoints) {
    place(Sprite::createWithFrame("green"), {0, 0});
    place(Sprite::createWithFrame("blue"), {10, 0});
    // The dense screen has two pixels to a point, so a frame of 20 pixels is 10 points wide and
    // the two sprites side by side make 20.
    EXPECT_EQ(litBox(), Rect(0, 0, 20, 10));
    EXPECT_EQ(colorsAt({{5, 5}, {15, 5}}), "gb");
    EXPECT_EQ(frames.find("broken"), nullptr);
}

TEST_F(Sheets, APurgeSparesWhatIsInUseAndCanBeUndone) {
    Sprite* sprite = place(Sprite::createWithFrame("red"), {0, 0});
    textures.load(addPicture("idle.png", quarters(4)));
    const auto purge = [&] {
        game.step();
        frames.removeUnused();
        textures.removeUnused();
    };

    purge();
    // Red survives because the sprite shows it, and the page because the sprite draws from it.
    // Green and the idle picture have no user left; the reference that load returned was dropped
    // at once.
    EXPECT_NE(frames.find("red"), nullptr);
    EXPECT_EQ(frames.find("green"), nullptr);
    EXPECT_NE(textures.find("page.png"), nullptr);
    EXPECT_EQ(textures.find("idle.png"), nullptr);

    frames.addSheet("sheet.plist");
    EXPECT_NE(frames.find("green"), nullptr);
    // Unlike removeUnused, this takes out frames in use too. The sprite keeps what it needs and
    // goes on drawing red.
    frames.removeSheet("sheet.plist");
    EXPECT_EQ(frames.find("red"), nullptr);
    EXPECT_EQ(colorsAt({{5, 5}}), "r");

    sprite->removeFromParent();
    purge();
    EXPECT_EQ(textures.size(), 0U);
}

TEST_F(Sheets, AnimationsShowEachFrameForItsTime) {
    // Records the colour after each of 11 steps, with every frame lasting two. Sprites of earlier
    // runs stay on stage under the new one, which hides them because the frames are opaque.
    const auto play = [&](int loops, bool restores) {
        Animation* animation = Animation::create(2 * Director::kFrameInterval, loops);
        animation->addFrame("red");
        // This adds a null frame, which must be skipped without taking up any time: green follows
        // red directly in the results.
        animation->addFrame(frames.find("absent"));
        animation->addFrame("green");
        animation->setRestoreOriginalFrame(restores);
        Sprite* sprite = place(Sprite::createWithFrame("blue"), {0, 0});
        sprite->runAction(act::animate(animation));
        std::string seen;
        for (int i = 0; i < 11; ++i) {
            game.step();
            seen += colorsAt({{5, 5}});
        }
        return seen;
    };
    // One loop takes 4 steps and two take 8. Afterwards the sprite keeps its last frame, or
    // returns to blue if the original is to be restored; an endless animation gets to neither.
    EXPECT_EQ(play(1, false), "rrggggggggg");
    EXPECT_EQ(play(2, true), "rrggrrggbbb");
    EXPECT_EQ(play(Animation::kForever, true), "rrggrrggrrg");
}

} // namespace
} // namespace engine
