/*
 * Shows one of two layouts and leads from either to signing in. A profile with an Apple or
 * Facebook id gets a short prompt; any other gets an illustrated offer. Both buttons share one
 * handler, which requires a connection, closes the window and loads the splash screen.
 */
#include "windows/account/PopConnect.h"

#include "dialogs/Kit.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "utils/Preloader.h"

namespace {

constexpr int kConnectTag = 1;

} // namespace

bool PopConnect::init(engine::Callback onClosed) {
    const Texts texts = kit::popupTexts("pop_connect");
    const UserProfile* profile = UserProfile::getInstance();
    // One linked id is enough. Only one branch runs, so the callback is moved once.
    if (profile->hasAppleId() || profile->hasFacebookId()) {
        layOutWelcomeBack(texts, std::move(onClosed));
    } else {
        layOutInvitation(texts, std::move(onClosed));
    }
    return true;
}

void PopConnect::layOutWelcomeBack(const Texts& texts, engine::Callback onClosed) {
    initFrame({800, 500}, std::move(onClosed));
    setTitle(texts["title_0"]);

    add(kit::darkLabel(texts["message_0"], 42, {.box = {680, 300}}), {0, 50}, kit::kAbovePlate);
    add(kit::button(kit::kBlueSimple, {450, 75}, {texts["sign_in"], 46, kit::kOnBlue},
                    {this, &PopConnect::onClickConnect}),
        {0, -120}, {.z = kit::kFront, .tag = kConnectTag});
}

void PopConnect::layOutInvitation(const Texts& texts, engine::Callback onClosed) {
    constexpr engine::Size kBox{500, 210};
    // The frame is set up inside each layout because the two differ in kind; it also takes the
    // callback for closing.
    initWithWintypeCallback(TZWindowType::Square, std::move(onClosed));
    setDialogPosition({0.5f, 0.5f});
    setTitle(texts["title_1"]);

    add(kit::sprite("Dialogs/Offers/Gifts.png"), {-7, -17});
    add(kit::darkLabel(texts["message_1"], 38, {.box = kBox, .fit = kBox}), {0, 170}, kit::kAbovePlate);
    add(kit::lightLabel(texts["full_lives"], 35, {.box = kBox}), {0, 70});
    // This amount and the next are fixed here, while the other wording comes from the texts.
    add(kit::lightLabel("5000", 38, {.box = kBox}), {-180, -10});
    add(kit::lightLabel("10", 38, {.box = kBox}), {185, -10});
    add(kit::button(kit::kSignIn, kit::kOwnSize, {texts["sign_in"], 46, kit::kOnBlue},
                    {this, &PopConnect::onClickConnect}),
        {0, -220});
}

void PopConnect::onClickConnect() {
    kit::playClick();
    if (!GState::getInstance()->isOnline()) {
        // Returns before closing, so the player can try again from the same window once online.
        return kit::showNoNetwork();
    }
    close();
    Preloader::create()->loadSplash(true);
}
