/*
 * Offers one panel for each sign-in provider: Facebook in every case, Apple where the sign-in
 * manager says that it is available. Both panels come from the same builder and differ in their
 * features pictures, their button and their handler. A press passes this window to the handler
 * that the opener has set, so that the handler can close it.
 */
#include "windows/account/PopSignIn.h"

#include "com/sso/core/SSOManager.h"
#include "dialogs/Kit.h"

namespace {

constexpr int kPanelZ = 50;

// What a provider's panel looks like. Only one of them brings friends along.
struct Panel {
    const char* features;
    const char* featuresCaption;
    // Its picture names the provider: the button's own label is empty.
    kit::Skin button;
};

constexpr Panel kFacebook{"popup/sso/features_on.png", "popup/sso/features_on_text.png",
                          "popup/sso/bt_sign_in_fb.png"};
constexpr Panel kApple{"popup/sso/features_off.png", "popup/sso/features_off_text.png",
                       "popup/sso/bt_sign_in_apple.png"};

// Fractions place the pictures on the panel's edges, from 0, 0 at the lower left to 1, 1 at the
// upper right, and moved shifts them from there. The button sits at the middle of the lower edge.
engine::Node* makePanel(const Panel& look, engine::Callback onClick) {
    auto* panel = kit::sprite("popup/sso/frame.png");
    place(panel, kit::sprite("popup/sso/cloud.png"), kit::fraction(0, 1).moved(120, 10));
    place(panel, kit::sprite("popup/sso/cloud_text.png"), kit::fraction(0, 0.5f).moved(120, 0));
    place(panel, kit::sprite("popup/sso/heart.png"), kit::fraction(0.5f, 1).moved(0, 10));
    place(panel, kit::sprite("popup/sso/heart_text.png"), kit::kCenter);
    place(panel, kit::sprite(look.features), kit::fraction(1, 1).moved(-120, 10));
    place(panel, kit::sprite(look.featuresCaption), kit::fraction(1, 0.5f).moved(-120, 0));

    place(panel, kit::button(look.button, kit::kOwnSize, {"", 46, kit::kOnBlue}, std::move(onClick)),
          kit::fraction(0.5f, 0));
    return panel;
}

} // namespace

bool PopSignIn::init() {
    const bool withApple = SSOManager::getInstance()->isAvailable(SSOProvider::Type::Apple);
    // Two panels need the taller frame, where they stand 290 apart, at 100 and -190. A single one
    // stands at -40 in a frame of 500.
    initFrame({800, withApple ? 700 : 500});
    setTitle(kit::popupTexts("pop_sign_in")["title"]);

    add(makeFacebook(), {0, withApple ? 100 : -40}, kPanelZ);
    if (withApple) {
        add(makeApple(), {0, -190}, kPanelZ);
    }
    return true;
}

engine::Node* PopSignIn::makeFacebook() {
    return makePanel(kFacebook, {this, &PopSignIn::onTouchSignInFB});
}

engine::Node* PopSignIn::makeApple() {
    return makePanel(kApple, {this, &PopSignIn::onTouchSignInApple});
}

void PopSignIn::onTouchSignInFB() {
    // Without a handler the press does nothing and the window stays open.
    if (signInFacebookCallback) {
        signInFacebookCallback(this);
    }
}

void PopSignIn::onTouchSignInApple() {
    if (signInAppleCallback) {
        signInAppleCallback(this);
    }
}
