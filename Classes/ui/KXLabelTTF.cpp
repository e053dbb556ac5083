/*
 * Draws text through an inner engine label that is rendered larger than needed and scaled back
 * down. Changes to the text or the colour pair only mark the texture dirty; visit then rebuilds
 * the label, and getContentSize builds one early if none exists. makeTexture replaces the label,
 * fits it to the size limit and asks KXPostProcessing for a contour. The scale on the inner label
 * combines the caller's scale, the fit and the inverse of the overscale, so these have to be kept
 * in step.
 */
#include "ui/KXLabelTTF.h"

#include "engine/core/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "ui/DebugFrame.h"
#include "ui/KXPostProcessing.h"
#include "ui/ShaderSources.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kOverscale = 1.2f;
constexpr float kDenseOverscale = 1.5f;
constexpr std::string_view kStrokeProgram = "kxStrokeShaderProgram";

} // namespace

KXLabelTTF* KXLabelTTF::create() {
    return create("", "Helvetica", 12);
}

KXLabelTTF* KXLabelTTF::create(const std::string& text, const std::string& font, float fontSize,
                               bool manualUpdate) {
    return create(text, font, fontSize, kWhite, kBlack, manualUpdate);
}

KXLabelTTF* KXLabelTTF::create(const std::string& text, const std::string& font, float fontSize,
                               Color textColour, Color outlineColour, bool manualUpdate) {
    return create(text, Size{}, HAlign::Center, VAlign::Top, font, fontSize, textColour, outlineColour,
                  manualUpdate);
}

KXLabelTTF* KXLabelTTF::create(const std::string& text, Size dimensions, HAlign hAlign,
                               const std::string& font, float fontSize, bool manualUpdate) {
    return create(text, dimensions, hAlign, VAlign::Top, font, fontSize, manualUpdate);
}

KXLabelTTF* KXLabelTTF::create(const std::string& text, Size dimensions, HAlign hAlign, VAlign vAlign,
                               const std::string& font, float fontSize, bool manualUpdate) {
    return create(text, dimensions, hAlign, vAlign, font, fontSize, kWhite, kBlack, manualUpdate);
}

KXLabelTTF* KXLabelTTF::create(const std::string& text, Size dimensions, HAlign hAlign, VAlign vAlign,
                               const std::string& font, float fontSize, Color textColour, Color outlineColour,
                               bool manualUpdate) {
    return engine::create<KXLabelTTF>(text, dimensions, hAlign, vAlign, font, fontSize, textColour,
                                      outlineColour, manualUpdate);
}

KXLabelTTF::KXLabelTTF() = default;

KXLabelTTF::~KXLabelTTF() {
    // Pairs with the addObserver call in init, so that the notification centre does not call a
    // destroyed label.
    NotificationCenter::getInstance().removeAllObservers(this);
}

bool KXLabelTTF::init(const std::string& initialText, Size dimensions, HAlign hAlign, VAlign vAlign,
                      const std::string& font, float fontSize, Color textColour, Color outlineColour,
                      bool manual) {
    setContentSize({});
    text = initialText;
    style = {.font = font, .fontSize = fontSize, .box = dimensions, .hAlign = hAlign, .vAlign = vAlign};
    // The text must be set by now, because this marks the texture dirty only when there is some.
    setColor(textColour, outlineColour);
    manualUpdate = manual;
    overscale = contentScale() > 1 ? kDenseOverscale : kOverscale;
    NotificationCenter::getInstance().addObserver(this, kEventComeToForeground,
                                                  &KXLabelTTF::notificationComeToForeground);
    return true;
}

void KXLabelTTF::setString(const std::string& value) {
    if (text == value) {
        return;
    }
    text = value;
    // In manual mode the new text waits until the caller asks for updateTexture or something else
    // causes a rebuild.
    if (!manualUpdate) {
        updateTexture();
    }
}

void KXLabelTTF::updateTexture() {
    // Only a mark, so several changes before the next visit cost one rebuild.
    textureDirty = true;
    if (debugMode) {
        setDebugMode(true);
    }
}

void KXLabelTTF::setColor(Color textColour, Color outlineColour) {
    setColor(textColour);
    outline = outlineColour;
    if (!text.empty()) {
        updateTexture();
    }
}

void KXLabelTTF::fitTo(Size size) {
    fitSize = size;
    // Without a label yet, applyFitTo does nothing, and makeTexture applies the stored size later.
    if (followsChanges()) {
        applyFitTo();
    }
}

Size KXLabelTTF::getContentSize() {
    // Builds a label only if there is none; an existing one is measured as it stands. A label 150
    // wide at an overscale of 1.5 reports 100. If building fails, the size set last is returned.
    if (label || makeTexture()) {
        setContentSize(label->getContentSize() / overscale);
    }
    return Layer::getContentSize();
}

Size KXLabelTTF::getShownSize() {
    // Must come before the scales are read, since it may build the label, and that resets both of
    // them.
    const Size size = getContentSize();
    return {size.width * fitScale.x * textScale.x, size.height * fitScale.y * textScale.y};
}

void KXLabelTTF::setDebugMode(bool on) {
    debugMode = on;
    // Centred on the node's origin: a size of 100 by 40 gives a rectangle that starts at (-50,
    // -20).
    showDebugFrame(*this,
                   on ? std::optional{Rect{-getContentSize().center(), getContentSize()}} : std::nullopt);
}

std::string KXLabelTTF::description() const {
    return fmt::format("<KXLabelTTF | FontName = {}, FontSize = {:.1f}>", style.font, style.fontSize);
}

void KXLabelTTF::setScaleX(float value) {
    textScale.x = value;
    if (label) {
        // A scale of 3 with a fit of 0.5 and an overscale of 1.5 puts 3 * 0.5 / 1.5 = 1 on the
        // label.
        label->setScaleX(value * fitScale.x / overscale);
    }
}

void KXLabelTTF::setScaleY(float value) {
    textScale.y = value;
    if (label) {
        label->setScaleY(value * fitScale.y / overscale);
    }
}

void KXLabelTTF::setOpacity(uint8_t value) {
    // The layer keeps the value too, because makeTexture reads it from there for each new label.
    Layer::setOpacity(value);
    if (label) {
        label->setOpacity(value);
    }
}

uint8_t KXLabelTTF::getOpacity() const {
    return label ? label->getOpacity() : Layer::getOpacity();
}

Color KXLabelTTF::getDisplayedColor() const {
    return label ? label->getDisplayedColor() : getColor();
}

void KXLabelTTF::setCascadeOpacityEnabled(bool value) {
    if (label) {
        label->setCascadeOpacityEnabled(value);
    }
}

void KXLabelTTF::setCascadeColorEnabled(bool value) {
    if (label) {
        label->setCascadeColorEnabled(value);
    }
}

bool KXLabelTTF::isCascadeOpacityEnabled() const {
    return label && label->isCascadeOpacityEnabled();
}

bool KXLabelTTF::isCascadeColorEnabled() const {
    return label && label->isCascadeColorEnabled();
}

void KXLabelTTF::onExit() {
    // Takes the label off the list that requestContour put it on.
    KXPostProcessing::sharedPostProcessing()->removeNode(this);
    Layer::onExit();
}

void KXLabelTTF::visit() {
    Layer::visit();
    // makeTexture swaps a child, so it runs once the children have been visited, and the new label
    // first shows at the next visit. The mark is cleared even if the rebuild fails.
    if (std::exchange(textureDirty, false)) {
        makeTexture();
    }
}

Vec2 KXLabelTTF::getShadowSizeForShader() const {
    if (!label) {
        return {1, 1};
    }
    // The shadow as a share of the fitted label. At a content scale of 2, a shadow of 3 on a label
    // of 300 by 60 gives (0.01, 0.05); a horizontal fit of 0.5 doubles the first.
    return 2 / contentScale() * shadowSize / label->getContentSize().at(fitScale.x, fitScale.y);
}

ShaderProgram* KXLabelTTF::prepareShader() {
    ShaderCache& cache = ShaderCache::getInstance();
    // The program is added once under its name, and later calls from any label find it in the
    // cache.
    if (!cache.find(kStrokeProgram)) {
        cache.add(kStrokeProgram,
                  makeRef<ShaderProgram>(ShaderProgram::kSpriteVertexSource, glsl::kxStroke_frag));
    }
    return cache.find(kStrokeProgram);
}

void KXLabelTTF::beginRender(Texture* texture) {
    strokeTarget = std::make_unique<RenderTarget>(texture);
    Renderer::getInstance().pushTarget(*strokeTarget);
}

void KXLabelTTF::endRender() {
    if (strokeTarget) {
        // The renderer was given a reference to the target, so it is popped before it is
        // destroyed. Without a preceding beginRender, nothing happens.
        Renderer::getInstance().popTarget();
        strokeTarget.reset();
    }
}

bool KXLabelTTF::checkFramebufferStatus() const {
    // Also false outside a beginRender and endRender pair, when there is no target.
    return strokeTarget && strokeTarget->isComplete();
}

bool KXLabelTTF::makeTexture() {
    if (text.empty()) {
        // A space stands in for empty text, so there is something to render. It replaces the
        // stored text as well.
        text.push_back(' ');
    }
    removeChild(label);
    // Must precede the enlarged style below, which uses the capped value.
    capOverscale();
    // applyFitTo writes a fit only for an axis that is too long, so without this a short text
    // would keep the squeeze of a longer one before it.
    fitScale = {1, 1};

    TextStyle enlarged = style;
    enlarged.fontSize *= overscale;
    enlarged.box = style.box * overscale;
    label = Label::create(text, enlarged);
    // A label without a texture counts as a failure and is dropped, so the other methods see no
    // label at all.
    if (!label || !label->getTexture()) {
        label.reset();
        return false;
    }
    label->setColor(getColor());
    label->setOpacity(Layer::getOpacity());
    addChild(label);
    // A rebuild puts the caller's scale back to 1, and applyFitTo then writes the combined scale
    // to the new label.
    textScale = {1, 1};
    applyFitTo();
    requestContour();
    return true;
}

// Keeps a boxed label's texture within half of what GL accepts.
void KXLabelTTF::capOverscale() {
    const float longestSide = std::max(style.box.width, style.box.height) * contentScale();
    if (longestSide > 0) {
        // With a limit of 4096 and a box 1000 points wide at a content scale of 2, this gives 2048
        // / 2000 = 1.024. It can only lower the overscale. An empty box sets no cap.
        overscale = std::min(overscale, static_cast<float>(Texture::getMaxSize()) / 2 / longestSide);
    }
}

void KXLabelTTF::applyFitTo() {
    if (!label) {
        return;
    }
    const Size size = label->getContentSize() / overscale;
    // Zero means no limit, and text is shrunk but not enlarged. For a limit of 100, a width of 200
    // gives 0.5 and a width of 80 stays at 1. Each axis is fitted alone, so proportions may
    // change.
    if (fitSize.width != 0 && size.width > fitSize.width) {
        fitScale.x = fitSize.width / size.width;
    }
    if (fitSize.height != 0 && size.height > fitSize.height) {
        fitScale.y = fitSize.height / size.height;
    }
    // Setting the scales to their own values makes the setters pass the new fit on to the label.
    setScaleX(textScale.x);
    setScaleY(textScale.y);
}

void KXLabelTTF::requestContour() {
    const ContourMode bySize = shadowSize > 1 ? ContourMode::AddAlpha : ContourMode::Gaussian;
    // An explicit mode wins; the shadow size decides only for Automatic, where exactly 1 still
    // gives Gaussian.
    const ContourMode mode = contourMode == ContourMode::Automatic ? bySize : contourMode;
    KXPostProcessing::sharedPostProcessing()->addNode({this, mode});
}
