/*
 * Loads small pages into a WebView, taps, drags and types on them, and checks the pixels drawn and
 * the addresses handed to the script callback. The fixture places a view of 300 by 200 at (50, 50)
 * with https as its script scheme, and collects each reported address in addresses. Loading
 * finishes on a later frame, so load steps the game before a test touches the page.
 */
#include "engine/web/WebView.h"

#include "tests/render/RenderTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Web : public RenderTest {
protected:
    // The members below have their initial values before this body runs, so view already exists
    // here.
    Web() {
        view->setContentSize({300, 200});
        view->setScriptScheme("https");
        view->setOnScriptCallback(
            [this](WebView*, const std::string& address) { addresses.push_back(address); });
        place(view.get(), {50, 50});
    }

    void load(const std::string& html, const std::string& base = {}) {
        view->loadHtml(html, base);
        game.step(3);
    }

    // Asks the view where the element is and taps its middle. If there is no such place, value()
    // throws and the test fails.
    void tap(const std::string& selector) { game.tap(view->reveal(selector).value().center()); }

    Ref<WebView> view = WebView::create();
    std::vector<std::string> addresses;
};

TEST_F(Web, ReportsOnALaterFrameAndMayBeRemovedInItsCallbacks) {
    int loads = 0;
    view->setOnFinishedLoading([&](WebView*, const std::string&) { ++loads; });
    view->loadHtml("");
    // The callback must not come from within loadHtml, whose caller may not be ready for it yet.
    EXPECT_EQ(loads, 0);
    game.step(10);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(litBox(), Rect(50, 50, 300, 200));

    load(R"(<form action="https://game/"><input name="a"><button>Go</button></form>)");
    view->setOnScriptCallback([this](WebView* sender, const std::string&) {
        sender->removeFromParent();
        // This drops the fixture's reference while the view is still calling back. The weak
        // reference made below shows that the view is really gone a step later, and the last check
        // that the focused input has given up the keyboard.
        view = nullptr;
    });
    const WeakRef<WebView> observer{view};
    tap("input");
    tap("button");
    game.step();
    EXPECT_EQ(observer.get(), nullptr);
    EXPECT_FALSE(TextInput::getInstance().isActive());
}

TEST_F(Web, ScalesClipsAndScrollsItsPage) {
    view->setScalesPageToFit(true);
    view->setBackgroundTransparent();
    load(
        R"(<meta name="viewport" content="width=600"><style>body {margin: 0} a {display: block; height: 400px}</style>
            <a href="https://red" style="background: #f00; width: 300px"></a>
            <a href="https://blue" style="background: #00f"></a>)");
    // The page is 600 wide in a view of 300, so everything is halved: each link is 200 high and
    // the red one 150 wide, ending at x = 200. The spots at 45 and 255 lie just outside the view,
    // and the one at x = 210 tells red from blue by width.
    const auto column = [&] { return colorsAt({{100, 45}, {100, 55}, {100, 245}, {100, 255}, {210, 245}}); };
    EXPECT_EQ(column(), ".rr..");

    game.drag({100, 100}, {100, 200});
    EXPECT_EQ(column(), ".br..");
    // Together the drags ask for 100 + 230 = 330, but a page of height 400 in a view of 200
    // scrolls by no more than 200. After the wait it rests with blue filling the view.
    game.drag({100, 60}, {100, 290});
    game.wait(0.5);
    EXPECT_EQ(column(), ".bb.b");

    game.tap({100, 240});
    game.tap({100, 260});
    EXPECT_THAT(addresses, ElementsAre("https://blue"));
}

TEST_F(Web, HandsOverOnlyLinksOfItsScheme) {
    load(R"(<p>Some text, <a id="a" href="HTTPS://game/?open=a&amp;b"><b>a link</b></a></p>
            <p><a id="b" href="http://game/">another scheme</a></p><p>and <a id="c" href="c?d=e">near</a></p>)",
         "https://base/pages/");
    for (const char* link : {"#a", "#b", "#c"}) {
        tap(link);
    }
    // The scheme is compared without regard to case, but the address is passed on as written, with
    // its entity decoded. The relative link is resolved against the base, and a tap on the bold
    // text inside a link counts for the link.
    EXPECT_THAT(addresses, ElementsAre("HTTPS://game/?open=a&b", "https://base/pages/c?d=e"));
}

TEST_F(Web, SubmitsWhatWasTypedAndChosen) {
    load(R"(<form action="https://game/send?old"><input type="hidden" name="v" value="1">
              <p><input name="name" value="A &amp; " maxlength="6"></p>
              <p><select name="type"><option>x</option><option value="y" selected>Y</option></select></p>
              <p><textarea name="message" required></textarea></p>
              <p><input type="checkbox" name="off"> <input type="submit" value="Send"></p>
            </form><input name="outside">)");
    tap("[name=name]");
    // The value already has 4 of its 6 characters, so just é and = are taken.
    game.type("é=too long");
    tap("[type=submit]");
    // The message is required and still empty, so nothing may be sent yet.
    EXPECT_THAT(addresses, IsEmpty());

    // The refusal has put the caret into the empty field.
    game.type("1+1");
    game.pressKey(EditKey::Enter);
    game.type("?");
    const Rect choice = view->reveal("select").value();
    tap("select");
    // The opened list lies below the control, so 5 under its edge is the first option, x, which
    // replaces the preselected y.
    game.tap({choice.center().x, choice.minY() - 5});
    tap("[type=submit]");
    // The new query replaces the old one of the action. Left out are the unticked box, the button
    // without a name and the field outside the form. Enter has put a line break into the message,
    // sent as %0A.
    EXPECT_THAT(addresses,
                ElementsAre("https://game/send?v=1&name=A%20%26%20%C3%A9%3D&type=x&message=1%2B1%0A%3F"));
}

TEST_F(Web, ACheckBoxCanSubmitAsSoonAsItIsToggled) {
    load(R"html(<form action="https://game/"><input type="hidden" name="on" value="0">
        <label><input id="box" type="checkbox" name="on" value="1" checked onchange="this.form.submit()">
        <span>Share</span></label> <p><label id="far" for="box">Elsewhere</label></p></form>)html");
    // This picture of the ticked box is compared with later ones to tell its state: the first tap
    // must change it and the second bring it back exactly.
    const Image ticked = game.capture();
    tap("#box");
    EXPECT_FALSE(game.capture().pixels == ticked.pixels);
    tap("span");
    EXPECT_TRUE(game.capture().pixels == ticked.pixels);
    tap("#far");
    // The hidden field is sent each time and the box only while ticked, so on=0&on=1 means ticked.
    // A label toggles the box whether it encloses it or names it by id.
    EXPECT_THAT(addresses,
                ElementsAre("https://game/?on=0", "https://game/?on=0&on=1", "https://game/?on=0"));
}

} // namespace
} // namespace engine
