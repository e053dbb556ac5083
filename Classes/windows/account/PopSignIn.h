#pragma once

#include "dialogs/TZDialogWindow.h"

// The choice of sign-in provider. It only reports the choice; its opener closes it.
class PopSignIn : public TZDialogWindow {
public:
    using Choice = std::function<void(PopSignIn*)>;

    static PopSignIn* create() { return engine::create<PopSignIn>(); }
    bool init();

    void setOnSignInFB(const Choice& handler) { signInFacebookCallback = handler; }
    void setOnSignInApple(const Choice& handler) { signInAppleCallback = handler; }

private:
    engine::Node* makeFacebook();
    engine::Node* makeApple();
    void onTouchSignInFB();
    void onTouchSignInApple();

    Choice signInFacebookCallback;
    Choice signInAppleCallback;
};
