/*
 * Gives labels their contour by drawing the text texture through a shader into a new texture,
 * which then takes its place. Jobs wait in one list until their label shows, move to a work list,
 * and are drawn in the same update unless that frame is skipped. They share one framebuffer, so
 * they are drawn one after another, each with its own target texture.
 */
#include "ui/KXPostProcessing.h"

#include "engine/core/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "ui/KXShaderCache.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::size_t kExpectedJobs = 50;

} // namespace

KXPostProcessing* KXPostProcessing::sharedPostProcessing() {
    // Never freed: labels call on it for as long as any of them lives.
    static KXPostProcessing* const instance = [] {
        auto* pass = new KXPostProcessing;
        pass->init();
        return pass;
    }();
    return instance;
}

bool KXPostProcessing::init() {
    pendingJobs.reserve(kExpectedJobs);
    workList.reserve(kExpectedJobs);
    keptTextures.reserve(kExpectedJobs);
    NotificationCenter& center = NotificationCenter::getInstance();
    center.addObserver(this, kEventComeToBackground, &KXPostProcessing::listenToBackground);
    center.addObserver(this, kEventComeToForeground, &KXPostProcessing::listenToForeground);
    return true;
}

void KXPostProcessing::removeNode(const Node* label) {
    const auto job = std::ranges::find_if(pendingJobs, [&](const auto& job) { return job.label == label; });
    if (job != pendingJobs.end()) {
        pendingJobs.erase(job);
    }
}

void KXPostProcessing::update(float) {
    // Comes first, so the plain textures that process() sets aside in this update are kept at
    // least until a later one.
    removeUnusedTextures();
    process();
}

void KXPostProcessing::process() {
    updateNodeList();
    if (std::exchange(skipFrame, false)) {
        // The work list is not cleared here, so its jobs are drawn in the next frame together with
        // those that join them.
        return;
    }
    for (const PostProcessingNode& job : workList) {
        drawContour(job);
    }
    workList.clear();
}

void KXPostProcessing::listenToBackground() {
    framebuffer.reset();
    removeUnusedTextures();
    skipFrame = true;
}

// A job waits until its label can be seen.
void KXPostProcessing::updateNodeList() {
    std::erase_if(pendingJobs, [this](const PostProcessingNode& job) {
        if (!job.label || !job.label->isVisible() || job.label->getOpacity() == 0) {
            return false;
        }
        workList.push_back(job);
        return true;
    });
}

void KXPostProcessing::drawContour(const PostProcessingNode& job) {
    Label* text = job.label->getLabel();
    if (!text || !text->getTexture()) {
        return;
    }
    const Ref<Texture> plain = text->getTexture();
    // Has the pixel size of the plain texture, so the contour can spread only into the margin
    // around the glyphs.
    const Ref<Texture> contoured = Texture::blank(plain->getPixelWidth(), plain->getPixelHeight());
    setFramebufferTexture(contoured);
    if (!checkFramebufferStatus()) {
        // Nothing of the label has changed yet, so it goes on showing its plain text.
        return;
    }

    const bool hard = job.mode == KXLabelTTF::ContourMode::AddAlpha;
    // Automatic takes the Gaussian program too.
    ShaderProgram* program = KXShaderCache::sharedShaderCache()->programForKey(
        hard ? KXShaderCache::kContourAddAlpha : KXShaderCache::kContourGaussian);
    const Color outline = job.label->getShadowColor();
    program->setUniform("v_stepSize", job.label->getShadowSizeForShader());
    program->setUniform("u_contourColor", glm::vec4{Vec3{outline.r, outline.g, outline.b} / 255.0f,
                                                    job.label->getShadowOpacity()});

    begin();
    // The colour is painted at full opacity whatever the label's own is, so that a fade is not
    // fixed into the texture.
    Renderer::getInstance().drawQuad({.texture = plain, .program = program, .blend = blend::kReplace},
                                     {{0, 0}, plain->getContentSize()}, {0, 0, 1, 1},
                                     Rgba::straight(job.label->getColor(), kOpaque));
    end();

    // The new texture has its colours painted in, and not multiplied by their alpha.
    text->setTexture(contoured);
    // Any other tint would colour the text twice: a channel of 128, already painted in, would come
    // out near 64.
    text->setColor(kWhite);
    text->setBlendFunc(blend::kStraight);
    keptTextures.push_back(plain);
}

void KXPostProcessing::begin() {
    Renderer::getInstance().pushTarget(*framebuffer);
    Renderer::getInstance().clear({});
}

void KXPostProcessing::end() {
    Renderer::getInstance().popTarget();
}
