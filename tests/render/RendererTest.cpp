/*
 * Draws small scenes and checks them by sampled colours, by the box of lit pixels, or by the
 * number of draw calls. Sketch runs a test's own renderer commands as part of a frame; other tests
 * use real nodes. Points count from the lower left corner, and each capture draws the scene
 * afresh, so a test can change a node or a captured variable and look again. The RenderTextures
 * tests run at content scale 2, where points and pixels differ.
 */
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/render/RenderTest.h"

namespace engine {
namespace {

// A node that draws whatever a test likes.
class Sketch : public Node {
public:
    // The function runs on each draw, so whatever it captures by reference must outlive the node's
    // last frame.
    explicit Sketch(std::function<void(Renderer&)> drawing) : drawing(std::move(drawing)) {}
    void draw() override { drawing(Renderer::getInstance()); }

private:
    std::function<void(Renderer&)> drawing;
};

// Takes colour from the sprite's texture and alpha from the mask's red channel, then multiplies
// both by u_tint. A red or white mask pixel therefore shows the sprite, a green or blue one hides
// it.
Ref<ShaderProgram> maskedProgram() {
    return makeRef<ShaderProgram>(ShaderProgram::kSpriteVertexSource, R"(
        uniform sampler2D u_texture;
        uniform sampler2D u_mask;
        uniform vec4 u_tint;
        varying mediump vec2 v_texCoord;
        void main() {
            gl_FragColor = u_tint * vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_mask, v_texCoord).r);
        })");
}

using Rendering = RenderTest;
using RenderTextures = DenseRenderTest;

TEST_F(Rendering, NeighboursOfOneMaterialShareACallAndWhatIsOffScreenCostsNone) {
    addPicture("a.png", filled(2, 2, kRed));
    addPicture("b.png", filled(2, 2, kGreen));
    for (int i = 0; i < 100; ++i) {
        place(Sprite::create("a.png"), {i * 2, 0});
        // Two points high and placed at -2, these lie just below the frame. Were they not skipped,
        // their other texture would break up the run of a.png sprites.
        place(Sprite::create("b.png"), {i * 2, -2});
    }
    EXPECT_EQ(drawCalls(), 1);

    // Now a visible b.png follows the run and an a.png follows that. Paint order forbids joining
    // the two a.png groups, so there are three calls.
    place(Sprite::create("b.png"), {0, 0});
    place(Sprite::create("a.png"), {1, 0});
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_EQ(colorsAt({{0, 0}, {1, 0}}), "gr");
}

TEST_F(Rendering, ABatchThatOutgrowsItsIndicesIsSplit) {
    game.show(make<Sketch>([](Renderer& renderer) {
        // Four corners each make 80000 vertices, more than the 65536 that a 16-bit index can
        // reach, so two calls are needed. The rectangles fill 100 rows of 200 points, and a gap at
        // the split would show in the box.
        for (int i = 0; i < 20000; ++i) {
            renderer.fillRect({i % 200, i / 200, 1, 1}, kWhite);
        }
    }));
    EXPECT_EQ(litBox(), Rect(0, 0, 200, 100));
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Rendering, MeshesGrowFromTheMiddleAsTheyNearTheEye) {
    float z = 0;
    // z is captured by reference, so the assignment below changes the next capture without a new
    // scene.
    game.show(make<Sketch>([&z](Renderer& renderer) {
        const Vertex corners[]{{{190, 140, z}}, {{220, 140, z}}, {{190, 160, z}}, {{220, 160, z}}};
        renderer.drawMesh({}, corners, std::array<uint16_t, 6>{0, 1, 2, 2, 1, 3});
    }));
    EXPECT_EQ(litBox(), Rect(190, 140, 30, 20));
    z = 130; // Half way to the eye.
    // Half the distance doubles the size about the frame's centre at (200, 150): the left edge
    // goes from 10 points off centre to 20, from 190 to 180.
    EXPECT_EQ(litBox(), Rect(180, 130, 60, 40));
}

TEST_F(Rendering, LinesHaveTheirWidthAndEachItsColour) {
    game.show(make<Sketch>([](Renderer& renderer) {
        // The repeated point makes a segment of no length, which has no direction and must not
        // spoil its neighbours. A width of 4 around y = 10 covers rows 8 to 11.
        renderer.drawLineStrip(std::array{Vec2{10, 10}, Vec2{50, 10}, Vec2{50, 10}, Vec2{50, 40}}, 4, kRed);
        renderer.drawLineStrip(std::array{Vec2{10, 30}, Vec2{30, 30}}, 2, kBlue);
    }));
    EXPECT_EQ(colorsAt({{20, 7}, {20, 8}, {20, 11}, {20, 12}, {51, 30}, {20, 30}}), ".rr.rb");
}

TEST_F(Rendering, ScissorsNestAndEnd) {
    game.show(make<Sketch>([](Renderer& renderer) {
        renderer.pushScissor({10, 10, 40, 40});
        renderer.fillRect({0, 0, 99, 99}, kRed);
        // The inner area is cut by the outer one, leaving x 30 to 49 and y 10 to 29 for green. Red
        // stays at (30, 30), and blue at x = 70 appears only if both scissors have ended.
        renderer.pushScissor({30, 0, 99, 30});
        renderer.fillRect({0, 0, 99, 99}, kGreen);
        renderer.popScissor();
        renderer.popScissor();
        renderer.fillRect({70, 0, 9, 30}, kBlue);
    }));
    EXPECT_EQ(colorsAt({{9, 20}, {10, 20}, {30, 20}, {50, 20}, {30, 9}, {30, 30}, {70, 20}}), ".rg..rb");
}

TEST_F(Rendering, StencilsClipByShapeOrAlphaAndNest) {
    Image leftHalf{40, 40};
    for (int y = 0; y < 40; ++y) {
        // An alpha of 100 out of 255 is about 0.39: below the threshold of 0.5, above that of
        // 0.05. The right half stays fully transparent.
        std::fill_n(&leftHalf.at(0, y), 20, Rgba::straight(kWhite, 100));
    }
    Sprite* shape = Sprite::create(addPicture("shape.png", leftHalf));
    shape->setPosition({20, 20});
    ClippingNode* clipper = game.show(ClippingNode::create(shape));
    clipper->addChild(ColorLayer::create(kRed));
    // Stands outside the clipper, so it shows in every row whether the stencil leaks into later
    // nodes.
    place(ColorLayer::create(kBlue, kOpaque, {10, 40}), {70, 0});
    const auto row = [&] { return colorsAt({{5, 5}, {15, 5}, {30, 5}, {50, 5}, {75, 5}}); };

    EXPECT_TRUE(shape->isRunning());
    // Without a threshold the sprite's whole 40-point square is the shape, its transparent half
    // included.
    EXPECT_EQ(row(), "rrr.b");
    clipper->setAlphaThreshold(0.5f);
    EXPECT_EQ(row(), "....b");
    clipper->setAlphaThreshold(0.05f);
    EXPECT_EQ(row(), "rr..b");
    clipper->setInverted(true);
    EXPECT_EQ(row(), "..rrb");

    ClippingNode* inner = ClippingNode::create(ColorLayer::create(kWhite, kOpaque, {40, 40}));
    inner->addChild(ColorLayer::create(kGreen));
    clipper->addChild(inner);
    // The inner square reaches to x = 40 and the inverted outer shape starts at 20, so green
    // appears at 30 alone; 50 keeps the outer red.
    EXPECT_EQ(row(), "..grb");
}

TEST_F(Rendering, ABatchLendsItsProgramAndMaskToNestedSpritesOfItsTexture) {
    SpriteBatch* batch = game.show(SpriteBatch::create(addPicture("a.png", filled(20, 20, kWhite))));
    batch->setShaderProgram(maskedProgram());
    batch->getShaderProgram()->setUniform("u_tint", glm::vec4{0, 1, 0, 1});
    batch->setMaskTexture(TextureCache::getInstance().load(addPicture("mask.png", quarters(20))));
    // The plain node between batch and sprite checks that the program and mask reach deeper than
    // direct children.
    place(Sprite::create("a.png"), {0, 0}, place(Node::create(), {0, 0}, batch));
    // A sprite of another texture keeps its own look, so it stays blue and unmasked, as does the
    // white one outside the batch.
    place(Sprite::create(addPicture("other.png", filled(20, 20, kBlue))), {20, 0}, batch);
    place(Sprite::create("a.png"), {40, 0});

    EXPECT_EQ(colorsAt({{5, 15}, {15, 15}, {35, 15}, {55, 15}}), "g.bw");
}

TEST_F(Rendering, AProgramThatDoesNotCompileDrawsNothing) {
    Sprite* sprite = place(Sprite::create(addPicture("a.png", quarters(20))), {0, 0});
    sprite->setShaderProgram(makeRef<ShaderProgram>(ShaderProgram::kSpriteVertexSource, "nonsense"));
    EXPECT_EQ(litBox(), Rect{});
    // A null program brings back the normal drawing, which shows that the failed one left no
    // lasting harm.
    sprite->setShaderProgram(nullptr);
    EXPECT_EQ(litBox(), Rect(0, 0, 20, 20));
}

TEST_F(Rendering, EverythingComesBackAfterALostContext) {
    // The region is three times as wide as the texture, so it needs the repeat setting. That
    // setting, the mask made from memory, the uniform and the label's glyphs must all be restored.
    Sprite* shaded = place(Sprite::create(addPicture("a.png", quarters(20)), {0, 0, 60, 20}), {0, 0});
    shaded->getTexture()->setRepeating(true);
    shaded->setMaskTexture(Texture::fromImage(filled(2, 2, kRed)));
    shaded->setShaderProgram(maskedProgram());
    shaded->getShaderProgram()->setUniform("u_tint", glm::vec4{1, 1, 0, 1});
    place(Label::create("Again", "Sans", 30), {0, 50});
    const Image before = game.capture();
    // Guards the comparison: x = 45 is 5 points into the third repeat, in the red quarter. Two
    // blank frames would otherwise count as equal.
    ASSERT_EQ(colorsAt({{45, 15}}), "r");

    game.loseContext();
    EXPECT_TRUE(game.capture().pixels == before.pixels);
}

// Much of the game counts updates, so a second must hold sixty of them whatever the display's rate. A display
// of 60 Hz that is a little early or late must still get one update a frame, never none and then two.
TEST_F(Rendering, EveryDisplayGetsSixtyUpdatesASecondAndAStallOnlyAFew) {
    Director& director = Director::getInstance();
    const auto updatesIn = [&](double seconds, double rate, double jitter) {
        const uint64_t start = director.getUpdateCount();
        for (int frame = 0; frame < seconds * rate; ++frame) {
            // Early and late frames alternate and cancel out in pairs, so the total time stays the
            // same.
            const double late = frame % 2 ? jitter : -jitter;
            const uint64_t before = director.getUpdateCount();
            const bool drawn = director.runFrame(1 / rate + late);
            // One update a frame can be demanded at this rate alone; at 30 Hz a frame needs two,
            // and at 240 Hz most have none.
            if (rate == 60) {
                EXPECT_TRUE(drawn);
                EXPECT_EQ(director.getUpdateCount() - before, 1u) << "frame " << frame;
            }
        }
        return director.getUpdateCount() - start;
    };
    for (const double rate : {30.0, 60.0, 75.0, 144.0, 240.0}) {
        EXPECT_EQ(updatesIn(10, rate, 0), 600u) << rate << " Hz";
    }
    EXPECT_EQ(updatesIn(10, 60, 0.001), 600u);

    const uint64_t beforeStall = director.getUpdateCount();
    EXPECT_TRUE(director.runFrame(3));
    // Three seconds would be 180 updates, but the backlog has to be dropped instead of caught up.
    EXPECT_LE(director.getUpdateCount() - beforeStall, 5u);

    director.stopAnimation();
    EXPECT_FALSE(director.runFrame(1));
    // The director is shared, so it is started again for whatever runs next.
    director.startAnimation();
}

TEST_F(RenderTextures, HoldAnUprightPictureAtTheContentScale) {
    const Ref<Sprite> source = Sprite::create(addPicture("a.png", quarters(40)));
    source->setPosition({10, 10});
    // Neither node joins the scene, so the references keep them alive until they are visited by
    // hand.
    const Ref<ClippingNode> clipper = ClippingNode::create(ColorLayer::create(kWhite, kOpaque, {15, 20}));
    clipper->addChild(source);

    RenderTexture* picture = game.show(RenderTexture::create({20, 20}));
    picture->setPosition({110, 110});
    picture->render([&] {
        Renderer::getInstance().pushScissor({0, 5, 20, 15});
        clipper->visit();
        Renderer::getInstance().popScissor();
    });

    EXPECT_EQ(picture->getTexture()->getPixelSize(), Size(40, 40));
    // The picture's corner lies at (100, 100). The scissor cuts the lowest 5 points and the
    // clipper the right 5, leaving 15 by 15; an upside-down picture would move the box and swap
    // the colours.
    EXPECT_EQ(litBox(), Rect(100, 105, 15, 15));
    EXPECT_EQ(colorsAt({{105, 115}, {112, 115}, {105, 107}, {112, 107}}), "rgbw");
    EXPECT_EQ(RenderTexture::create({0, 20}), nullptr);
}

TEST_F(RenderTextures, CanBeMaskedInTheMiddleOfAFrame) {
    const Ref<RenderTexture> picture = RenderTexture::create({20, 20});
    // Rendering to the texture happens while the screen's frame is being drawn. The green square
    // must then land on the screen at the node's position, so target and transform have to be put
    // back.
    Node* sketch = make<Sketch>([&](Renderer& renderer) {
        picture->clear(Rgba::straight(kRed, kOpaque));
        picture->render([&] {
            renderer.setAlphaOnly(true);
            renderer.drawQuad({.blend = blend::kErase}, {0, 0, 10, 20}, {}, Rgba::straight(kWhite, kOpaque));
            renderer.setAlphaOnly(false);
        });
        renderer.fillRect({0, 0, 10, 10}, kGreen);
    });
    place(sketch, {300, 300});

    EXPECT_EQ(litBox(), Rect(300, 300, 10, 10));
    // Pixels count double here: the erased 10 points are columns 0 to 19, so column 5 lost its
    // alpha but kept its red, and column 35 is untouched.
    EXPECT_EQ(picture->readPixels().at(5, 5), Rgba::straight(kRed, 0));
    EXPECT_EQ(picture->readPixels().at(35, 5), Rgba::straight(kRed, kOpaque));
}

} // namespace
} // namespace engine
