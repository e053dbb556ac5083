#pragma once

#include "engine/text/PaintedNode.h"
#include "engine/web/ChoiceList.h"
#include "engine/web/FormControl.h"
#include "engine/web/PagePainter.h"

namespace engine {

// The whole of one laid-out page, with its forms; a WebView shows part of it. Its units are the page's
// pixels.
class WebPage : public PaintedNode {
public:
    // The page is as wide as the view, or with `obeyViewport` as its viewport tag asks, and at least as high.
    static WebPage* create(const std::string& html, Size viewPixels, bool obeyViewport);

    bool init(const std::string& html, Size viewPixels, bool obeyViewport);

    // Boxes are in the node's own space.
    std::optional<Rect> findBox(const std::string& selector) const;
    void tap(Vec2 worldPoint, const Rect& inSight);
    // Ends any typing and choosing.
    void blur();

    // The address is as the page wrote it.
    sigc::signal<void(const std::string& address)> navigated;
    sigc::signal<void(const Rect& box)> wantsSeen;

protected:
    void paint(Canvas& canvas) override;

private:
    std::optional<float> readViewportWidth() const;
    void addControls(const litehtml::element::ptr& element);
    Rect toNodeSpace(const litehtml::position& box) const;
    Rect getOuterBox(litehtml::element& element) const;
    FormControl* controlFor(const litehtml::element::ptr& tapped);
    void activate(FormControl& control, Vec2 worldPoint, const Rect& inSight);
    void onChanged(const FormControl& control);
    void submit(const litehtml::element::ptr& form);

    PagePainter painter;
    litehtml::document::ptr document;
    std::vector<FormControl> controls;
    Ref<ChoiceList> openChoice;
};

} // namespace engine
