#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class WebPage;

// Shows a page of HTML that the game hands it, clipped to its size and scrolled by dragging. It is anchored
// at its centre and, like a system's own view, gets the touches within it before any window does.
//
// It runs no script and fetches nothing, pictures included. A page may have links, and forms that are sent
// by GET, made of:
//   - <input> of the types text, email, hidden, checkbox and submit, <textarea>, <select>, <button>, <label>;
//   - the attributes name, value, checked, selected, placeholder, maxlength and required;
//   - onchange="this.form.submit()", in just these words, on a check box or a choice.
// A font-family may be the asset name of a .ttf file, in quotes.
class WebView : public Layer {
public:
    // The view may be removed from within either callback.
    using Handler = std::function<void(WebView* view, const std::string& address)>;

    static WebView* create();

    WebView();
    ~WebView() override;
    bool init();

    // The page appears on a later frame, once the view is on stage, laid out for the size it then has.
    void loadHtml(const std::string& html, const std::string& baseAddress = {});
    void setOnFinishedLoading(Handler handler) { onFinishedLoading = std::move(handler); }

    // Navigations to this scheme, such as "https", go to the script callback. Any other goes nowhere.
    void setScriptScheme(const std::string& scheme) { scriptScheme = scheme; }
    void setOnScriptCallback(Handler handler) { onScriptCallback = std::move(handler); }

    // Else the page lies on white.
    void setBackgroundTransparent() { transparent = true; }
    // When set, a page with <meta name="viewport" content="width=700"> is laid out that wide and scaled to
    // the view. Otherwise a pixel of the page is a pixel of the game's pictures.
    void setScalesPageToFit(bool value) { scalesPageToFit = value; }
    // Whether the page can be pulled a little beyond its ends. On at first.
    void setBounces(bool value) { bounces = value; }

    // Scrolls the first element that matches a CSS selector into sight, and gives its box in the world.
    std::optional<Rect> reveal(const std::string& selector);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void draw() override;

protected:
    void drawWithChildren() override;

private:
    void finishLoading();
    void navigate(const std::string& target);
    void scrollIntoSight(const Rect& pageBox);
    void drawScrollBar() const;

    // How far the page's top lies above the view's, in the view's points.
    float getScroll() const;
    float getMaxScroll() const;
    Vec2 getPagePosition(float scroll) const;
    void settle();

    std::string pendingHtml;
    std::string base;
    std::string scriptScheme;
    Handler onFinishedLoading;
    Handler onScriptCallback;
    Ref<WebPage> page;
    bool transparent = false;
    bool scalesPageToFit = false;
    bool bounces = true;
    float scrollAtTouch = 0;
    bool dragging = false;
};

} // namespace engine
