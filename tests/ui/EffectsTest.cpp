/*
 * Checks shader programs, masks, grid effects and frame animations by drawing into a scene and
 * reading back pixels, grid vertices, texture rectangles or frames. The effect tests place an
 * action at a chosen moment instead of letting time run, then look at what the sprite has become.
 * The half-and-half picture and its two sample points are shared between tests, so that a changed
 * colour tells which half was moved, hidden or lit.
 */
#include "engine/render/ColorLayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/Stage.h"
#include "ui/KXAnimation.h"
#include "ui/KXBlik.h"
#include "ui/KXGridEffects.h"
#include "ui/KXMask.h"
#include "ui/KXShaderCache.h"
#include "ui/KXSprite.h"
#include "ui/KXTextureActions.h"

using namespace engine;
using test::HasColor;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// 256 pixels square: 128 points.
Image halves(Color left, Color right) {
    Image image{256, 256};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.at(x, y) = Rgba::straight(x < 128 ? left : right, kOpaque);
        }
    }
    return image;
}

class Effects : public test::Stage {
protected:
    // The picture is 128 points wide around x = 640, so it spans 576 to 704; these points are the
    // middles of its left and right halves.
    static constexpr Vec2 kLeft{608, 360};
    static constexpr Vec2 kRight{672, 360};

    KXSprite* showPicture() { return show(create<KXSprite>(Texture::fromImage(halves(kRed, kBlue)).get())); }

    // Here t is the fraction of the duration that has passed, not seconds. The target has to be
    // set first, because the update works on it.
    static void pose(const ActionPtr& action, Node* target, float t) {
        action->startWithTarget(target);
        action->update(t);
    }
};

} // namespace

TEST_F(Effects, EveryProgramCompilesAndOutlastsAReload) {
    using Cache = KXShaderCache;
    Cache* cache = Cache::sharedShaderCache();
    for (const auto key :
         {Cache::kMaskColor, Cache::kMask, Cache::kMaskOffsetColor, Cache::kMaskOffset,
          Cache::kMaskOffsetBlend, Cache::kContourGaussian, Cache::kContourAddAlpha, Cache::kBlick}) {
        ShaderProgram* program = cache->programForKey(key);
        cache->reloadShaders();
        // The same pointer must come back after a reload, since whoever fetched the program
        // earlier still holds it.
        EXPECT_EQ(cache->programForKey(key), program);
        EXPECT_TRUE(program->isUsable()) << key;
    }
    EXPECT_TRUE(KXLabelTTF::prepareShader()->isUsable());
    EXPECT_EQ(cache->programForKey("unknown"), nullptr);
}

TEST_F(Effects, APictureSlidesUnderTheMaskBesideIt) {
    const test::TempFolder folder;
    const std::string file = folder.path() / "water.png";
    test::savePng(halves(kRed, kBlue), file);
    // The mask is found by its name alone: the picture's path with the suffix appended. White
    // shows the picture and black hides it, so the blue half starts out black.
    test::savePng(halves(kWhite, kBlack), file + kMaskFileSuffix);
    auto* sprite = show(KXSprite::create(file));
    EXPECT_THAT(game.pixel(kLeft), HasColor(kRed));
    EXPECT_THAT(game.pixel(kRight), HasColor(kBlack));

    pose(KXMoveTexture0By::create(1, {0.05f, 0}), sprite, 1);
    // This point lies a quarter of the way into the picture and turns blue only once the picture
    // has slid; the right point staying black shows that the mask did not slide along.
    EXPECT_THAT(game.pixel(kLeft), HasColor(kBlue));
    EXPECT_THAT(game.pixel(kRight), HasColor(kBlack));
}

TEST_F(Effects, AMaskCutsItsShapeOutOfANode) {
    auto* shape = Sprite::createWithTexture(Texture::fromImage(halves(kWhite, kWhite)));
    shape->setPosition({200, 500});
    game.show(KXMask::createMaskForObject(ColorLayer::create(kRed), shape))->maskWithClear(0, 0, 0, 0);
    EXPECT_THAT(game.pixel({200, 500}), HasColor(kBlack));
    // In a scene 720 high, y = 220 mirrors y = 500, so a mask applied upside down would fail both
    // checks.
    EXPECT_THAT(game.pixel({200, 220}), HasColor(kRed));
}

// With one wave at t = 0.25 the phase is a quarter turn, where sin(phase + a) equals cos(a); hence
// the cosines. Positions are computed in pixels and halved into points. In the twirl the vertex
// lies 32 points left of the centre and turns by one radian.
TEST_F(Effects, GridEffectsMoveAVertexByTheirFormula) {
    struct Case {
        const char* what;
        ActionPtr effect;
        Vec3 expected;
    };
    // The vertex lies at (64, 128) pixels, and a quarter of one wave has passed.
    const Size grid{4, 4};
    // The waves bend x first, and the vertical wave then starts from the bent x, not from 64.
    const float bentX = 64 + 10 * std::cos(1.28f);
    const Case cases[] = {
        {"ripple", KXRipple3D::create(1, grid, {64, 108}, 40, 1, 10), {32, 64, 2 * 10 * std::cos(2.0f) / 4}},
        {"no radius", KXRipple3D::create(1, grid, {64, 128}, 0, 1, 10), {32, 64, 0}},
        {"swell", KXWaves3D::create(1, grid, 1, 10), {32, 64, 2 * 10 * std::cos(1.92f)}},
        {"liquid", KXLiquid::create(1, grid, 1, 10), {32 + 5 * std::cos(0.64f), 64 + 5 * std::cos(1.28f), 0}},
        {"waves",
         KXWaves::create(1, grid, 1, 10, true, true),
         {bentX / 2, 64 + 5 * std::cos(bentX / 100), 0}},
        {"twirl",
         KXTwirl::create(1, grid, {128, 128}, 1, 10),
         {64 - 32 * std::cos(1.0f), 64 - 32 * std::sin(1.0f), 0}},
    };
    KXSprite* sprite = showPicture();
    for (const Case& c : cases) {
        pose(c.effect->clone(), sprite, 0.25f);
        // A vertex that became NaN fails here too, as no comparison with NaN holds. That matters
        // for the ripple of radius 0 centred on the vertex, where distance and radius are both
        // zero.
        EXPECT_LT(glm::distance(sprite->getGrid3D()->vertex({1, 2}), c.expected), 0.01f) << c.what;
    }
}

TEST_F(Effects, AGridOfAnotherSizeIsReplacedAndDrawsThePicture) {
    KXSprite* sprite = showPicture();
    pose(KXWaves3D::create(1, {2, 2}, 1, 5), sprite, 0.3f);
    pose(KXLiquid::create(1, {10, 10}, 1, 5), sprite, 0.3f);
    // Only the new grid has a vertex (10, 10). It is the far corner, which the liquid leaves in
    // place, and its zero depth shows that nothing of the earlier swell remains.
    EXPECT_EQ(sprite->getGrid3D()->vertex({10, 10}), Vec3(128, 128, 0));
    EXPECT_THAT(game.pixel(kLeft), HasColor(kRed));
    EXPECT_THAT(game.pixel(kRight), HasColor(kBlue));
}

TEST_F(Effects, UnusableGridsAndRangesAreRefused) {
    // A grid has one vertex more than cells along each side: 256 by 256 cells need 257 * 257 =
    // 66049, more than 16 bits can number, while the 254 by 255 below need 255 * 256 = 65280. NAN
    // is listed because it slips through checks written as "too small" or "too large".
    for (const Size size : {Size{0, 4}, Size{4, -1}, Size{256, 256}, Size{1e30f, 1}, Size{NAN, 4}}) {
        EXPECT_FALSE(KXLiquid::create(1, size, 1, 1)) << size.width << " by " << size.height;
    }
    EXPECT_FALSE(KXShaky3D::create(1, {4, 4}, 0, 0.5f, false));
    // The largest that is allowed must draw, and a node without a grid must come to no harm.
    pose(KXWaves3D::create(1, {254, 255}, 1, 0), showPicture(), 0.5f);
    pose(KXWaves3D::create(1, {4, 4}, 1, 1), Node::create(), 0.5f);
    EXPECT_THAT(game.pixel(kRight), HasColor(kBlue));
}

TEST_F(Effects, AShakeHoldsUntilItsIntervalHasPassed) {
    KXSprite* sprite = showPicture();
    const auto shape = [sprite] {
        return std::pair{sprite->getGrid3D()->vertex({0, 0}), sprite->getGrid3D()->vertex({1, 1})};
    };
    // The shake lasts 2 seconds with an interval of 0.5, so t = 0.2 is 0.4 seconds, still within
    // the interval, and t = 0.26 is 0.52, just past it. The huge range makes two equal random
    // shapes all but impossible.
    const ActionPtr shake = KXShaky3D::create(2, {1, 1}, 10000, 0.5f, true);
    pose(shake, sprite, 0);
    const auto first = shape();
    shake->update(0.2f);
    EXPECT_EQ(shape(), first);
    shake->update(0.26f);
    EXPECT_NE(shape(), first);
}

TEST_F(Effects, AShineBrightensItsBandAndGivesTheProgramBack) {
    KXSprite* sprite = showPicture();
    ShaderProgram* usual = sprite->getShaderProgram();
    const ActionPtr shine = KXBlik::create(1, 0.05f);
    // The sprite's right edge is at 704.
    pose(shine, sprite, 608.5f / (704 * 1.1f));
    EXPECT_THAT(game.pixel(kLeft), HasColor(kWhite, 8));
    EXPECT_THAT(game.pixel(kRight), HasColor(kBlue));
    shine->stop();
    EXPECT_EQ(sprite->getShaderProgram(), usual);
}

TEST_F(Effects, AScrollWrapsRoundAndSparesAnAxisWithoutSize) {
    KXSprite* sprite = showPicture();
    // The amount is in pixels: 384 are 192 points, and wrapping at the picture's 128 leaves 64.
    pose(KXTextureScrollBy::create(1, {256 + 128, 0}), sprite, 1);
    EXPECT_EQ(sprite->getTextureRect().origin, Vec2(64, 0));
    EXPECT_THAT(game.pixel(kRight), HasColor(kRed));

    // With no width there is nothing to wrap by, so x must be left alone while y still moves by
    // 100 pixels, or 50 points, downwards.
    sprite->setTextureRect({0, 0, 0, 128});
    pose(KXTextureScrollBy::create(1, {100, 100})->reverse(), sprite, 1);
    EXPECT_EQ(sprite->getTextureRect().minY(), -50);
}

TEST_F(Effects, AnAnimationSkipsMissingFrames) {
    kit::orb(2);
    game.expectMissing(AssetKind::Frame, "shop_sphere_[01].png");
    // A bare count numbers from 0, so 5 asks for frames 0 to 4, of which 0 and 1 are missing. The
    // form below takes a first and a last number, both included.
    EXPECT_EQ(KXAnimation::createWithFrames("shop_sphere_%d.png", 5, 0.1f, 1)->getFrames().size(), 3u);
    EXPECT_EQ(KXAnimation::createWithFrames("shop_sphere_%d.png", 4, 5, 0.1f, 1)->getFrames().size(), 2u);
}

TEST_F(Effects, AnAnimationTakesTheFramesThatTheCacheHoldsNow) {
    constexpr char kSheet[] = "game/FastOrbs/sprites_orbs_revolver.plist";
    constexpr char kFrame[] = "shop_sphere_2.png";
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    const auto firstFrame = [] {
        const auto& frames = KXAnimation::createWithFrames("shop_sphere_%d.png", 2, 2, 0.1f, 1)->getFrames();
        return frames.empty() ? nullptr : frames.front().get();
    };
    ASSERT_TRUE(cache.addSheet(kSheet));
    // The reference keeps the old frame alive after its sheet is removed. Otherwise the reloaded
    // frame could land at the same address and the comparison of pointers would prove nothing.
    const Ref<SpriteFrame> earlier{firstFrame()};
    EXPECT_EQ(earlier.get(), cache.find(kFrame));

    cache.removeSheet(kSheet);
    cache.addSheet(kSheet);
    ASSERT_NE(cache.find(kFrame), earlier.get());
    EXPECT_EQ(firstFrame(), cache.find(kFrame));

    cache.removeSheet(kSheet);
    game.expectMissing(AssetKind::Frame, kFrame);
    EXPECT_EQ(firstFrame(), nullptr);
}
