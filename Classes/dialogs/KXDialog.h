#pragma once

#include "engine/scene/Layer.h"

#include <functional>

// Posted once a dialog is on stage, and once it has left it and reported its result.
inline constexpr char kNotificationDialogOpen[] = "TZNotificationDialogOpen";
inline constexpr char kNotificationDialogClose[] = "TZNotificationDialogClose";

// The base of every modal window: it blocks touches to what lies beneath, and its result is its own tag.
//
// An open dialog keeps itself alive, and lives on to the end of the frame in which it closes. So a handler
// may go on after close(), and an opener need not hold on to it.
class KXDialog : public engine::Layer {
public:
    static constexpr int kSceneZ = 10;
    static constexpr int kCloseButtonTag = 10001;

    static KXDialog* create(engine::Callback onClosed = {});

    // For the back key. A dialog that refuses to close stays on top.
    static void closeTopDialog();
    // A dialog that is fading out no longer counts.
    static int getCountOfOpenedWindows();
    static KXDialog* getTopDialog();
    static void removeDialogFromVisibleDialogsList(const KXDialog* dialog);

    ~KXDialog() override;

    // Comes first in every window's init: controls built after it are served before the dialog's mask.
    virtual bool initWithCallback(engine::Callback onClosed);
    void setCallback(engine::Callback onClosed) { callback = std::move(onClosed); }
    // The opener's callback, then tagCallback, then closeCallback.
    virtual void callCallback();

    virtual void open();
    void openWithDelay(float seconds);
    virtual void close();
    bool getIsOpen() const { return opened; }
    int getDialogTouchPriority() const { return touchPriority; }

    // Closes with this result, a number or an enumerator.
    void closeWith(auto result) {
        setTag(static_cast<int>(result));
        close();
    }

    // The callback of a button that does just that.
    engine::Callback closing(auto result) {
        return {this, [this, result] { closeWith(result); }};
    }

    // The sender of each step is the dialog itself.
    virtual void transitionIn(engine::Node* sender);
    virtual void afterTransitionIn(engine::Node* sender);
    virtual void transitionOut(engine::Node* sender);
    virtual void afterTransitionOut(engine::Node* sender);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    std::function<void(int)> tagCallback;
    std::function<void()> closeCallback;

private:
    engine::Callback callback;
    engine::Ref<KXDialog> keepAlive;
    int touchPriority = 0;
    bool opened = false;
};
