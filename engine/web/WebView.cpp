/*
 * Hangs a WebPage under the view as a scaled child and scrolls by moving that child. loadHtml only
 * stores the text; finishLoading builds the page later, and before the first one `page` is null,
 * so touches are refused and reveal finds nothing. getScroll reads the scroll from the page's
 * position, and getPagePosition turns a scroll back into one. A touch becomes a drag or a tap, and
 * a link or form in the page comes back by signal to navigate, which picks what reaches the script
 * callback.
 */
#include "engine/web/WebView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/web/WebPage.h"

#include <litehtml/url.h>

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// The very first priority is left to debugging overlays.
constexpr int kTouchPriority = std::numeric_limits<int>::min() + 1;
// In world points: a finger that moves less is tapping.
constexpr float kDragThreshold = 10;
constexpr float kOverscrollShare = 0.3f;
constexpr float kSettleSeconds = 0.2f;

constexpr float kScrollBarPixels = 5;
constexpr uint8_t kScrollBarOpacity = 90;

} // namespace

WebView* WebView::create() {
    return engine::create<WebView>();
}

WebView::WebView() = default;
WebView::~WebView() = default;

bool WebView::init() {
    setContentSize({});
    setIgnoreAnchorPointForPosition(false);
    listenForTouches(kTouchPriority, true);
    return true;
}

void WebView::loadHtml(const std::string& html, const std::string& baseAddress) {
    pendingHtml = html;
    base = baseAddress;
    scheduleOnce(&WebView::finishLoading, Director::kFrameInterval);
}

std::optional<Rect> WebView::reveal(const std::string& selector) {
    const auto box = page ? page->findBox(selector) : std::nullopt;
    if (!box) {
        return std::nullopt;
    }
    scrollIntoSight(*box);
    return page->getNodeToWorldTransform().apply(*box);
}

bool WebView::onTouchBegan(const Touch& touch) {
    if (!page) {
        return false;
    }
    if (!isShown() || !Rect{{0, 0}, getContentSize()}.contains(convertToNodeSpace(touch.getLocation()))) {
        page->blur();
        return false;
    }
    // The page may still be easing back from beyond an end; the drag then starts from that end.
    scrollAtTouch = std::clamp(getScroll(), 0.0f, getMaxScroll());
    dragging = false;
    return true;
}

void WebView::onTouchMoved(const Touch& touch) {
    // Stays set for the rest of the touch, so a finger that returns to its start does not tap.
    dragging = dragging || glm::distance(touch.getLocation(), touch.getStartLocation()) > kDragThreshold;
    if (!dragging) {
        return;
    }
    const float pull =
        convertToNodeSpace(touch.getLocation()).y - convertToNodeSpace(touch.getStartLocation()).y;
    const float wanted = scrollAtTouch + pull;
    const float allowed = std::clamp(wanted, 0.0f, getMaxScroll());
    // An easing still under way would go on moving the page against the finger.
    page->stopAllActions();
    // With a scroll of 0 and the finger 40 points down, `wanted` is -40 and `allowed` 0: the page
    // goes to -12, or stays at 0 without bouncing.
    page->setPosition(getPagePosition(bounces ? std::lerp(allowed, wanted, kOverscrollShare) : allowed));
}

void WebView::onTouchEnded(const Touch& touch) {
    if (dragging) {
        settle();
    } else {
        const Rect inSight = page->getNodeToParentTransform().inverse().apply(Rect{{0, 0}, getContentSize()});
        page->tap(touch.getLocation(), inSight);
    }
}

void WebView::onTouchCancelled(const Touch&) {
    settle();
}

void WebView::draw() {
    if (!transparent) {
        Renderer::getInstance().fillRect({{0, 0}, getContentSize()}, kWhite);
    }
}

void WebView::drawWithChildren() {
    Renderer& renderer = Renderer::getInstance();
    renderer.pushScissor(renderer.getTransform().apply(Rect{{0, 0}, getContentSize()}));
    Layer::drawWithChildren();
    drawScrollBar();
    renderer.popScissor();
}

void WebView::finishLoading() {
    if (page) {
        page->removeFromParent();
    }
    const Size viewPixels = getContentSize() * contentScale();
    page = WebPage::create(std::exchange(pendingHtml, {}), viewPixels, scalesPageToFit);
    // A view 320 points wide at a content scale of 2 asks for 640 pixels, and a page that wide is
    // scaled by 0.5; one laid out 700 wide is scaled by 320/700.
    page->setScale(getContentSize().width / page->getContentSize().width);
    page->setAnchorPoint(anchor::kTopLeft);
    page->setPosition(getPagePosition(0));
    page->navigated.connect(sigc::mem_fun(*this, &WebView::navigate));
    page->wantsSeen.connect(sigc::mem_fun(*this, &WebView::scrollIntoSight));
    addChild(page);

    // A copy, since the handler may replace itself.
    if (const Handler handler = onFinishedLoading) {
        // `base` is copied too, as a loadHtml within the handler changes it.
        handler(this, std::string{base});
    }
}

void WebView::navigate(const std::string& target) {
    const bool isAbsolute = litehtml::url{target}.has_scheme();
    const std::string address =
        isAbsolute ? target : litehtml::resolve(litehtml::url{base}, litehtml::url{target}).string();
    // With the colon, the scheme "http" does not match an address that starts with "https:".
    const std::string prefix = scriptScheme + ":";
    const Handler handler = onScriptCallback;
    if (handler && g_ascii_strncasecmp(address.c_str(), prefix.c_str(), prefix.size()) == 0) {
        handler(this, address);
    }
}

void WebView::scrollIntoSight(const Rect& pageBox) {
    const Rect box = page->getNodeToParentTransform().apply(pageBox);
    // In a view 400 high, a box from -60 to -20 gives 60, and one from 380 to 430 gives -30. The
    // smaller value wins, so a box taller than the view is lined up by its top.
    const float shift = std::min(std::max(0.0f, -box.minY()), getContentSize().height - box.maxY());
    page->stopAllActions();
    page->setPosition(getPagePosition(std::clamp(getScroll() + shift, 0.0f, getMaxScroll())));
}

void WebView::drawScrollBar() const {
    if (!page || getMaxScroll() < 1) {
        return;
    }
    const Size size = getContentSize();
    // The divisor is the scaled page's height. A view of 400 with 600 left to scroll gives 0.4: a
    // bar 160 high, whose lower end runs from 240 down to 0.
    const float share = size.height / (size.height + getMaxScroll());
    const float width = kScrollBarPixels / contentScale();
    const Rect bar{size.width - width, (getMaxScroll() - getScroll()) * share, width, size.height * share};
    Renderer::getInstance().fillRect(bar, kBlack, kScrollBarOpacity * page->getDisplayedOpacity() / kOpaque);
}

float WebView::getScroll() const {
    return page->getPositionY() - getContentSize().height;
}

float WebView::getMaxScroll() const {
    return std::max(0.0f, page->getBoundingBox().size.height - getContentSize().height);
}

Vec2 WebView::getPagePosition(float scroll) const {
    return {0, getContentSize().height + scroll};
}

void WebView::settle() {
    const float scroll = std::clamp(getScroll(), 0.0f, getMaxScroll());
    if (scroll != getScroll()) {
        page->runAction(act::ease(Ease::SineOut, act::moveTo(kSettleSeconds, getPagePosition(scroll))));
    }
}

} // namespace engine
