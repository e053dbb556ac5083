#pragma once

#include "dialogs/KXDialog.h"

class KXButton;

enum class TZFullscreenType { Bare = 0, Shop = 1 };

// A window that fills the screen, with a back button in the top left corner. Its origin is the screen's
// centre, and the screen is 600 design pixels high in it. It comes and goes without a fade.
class TZDialogFullscreen : public KXDialog {
public:
    static constexpr int kBackgroundTag = 113;

    // Without a background or a back button.
    static TZDialogFullscreen* create(engine::Callback onClosed = {});
    static TZDialogFullscreen* create(TZFullscreenType type, engine::Callback onClosed);
    static TZDialogFullscreen* create(TZFullscreenType type, engine::Layer* content,
                                      engine::Callback onClosed);

    bool initWithWinTypeCallback(TZFullscreenType type, engine::Callback onClosed);

    virtual void menuCloseCallback(engine::Node* sender);
    void open() override;
    void close() override;

protected:
    // Known once the window has opened.
    engine::Ref<KXButton> closeButton;
    engine::Ref<engine::Node> background;

private:
    void addShopBackground();
    void moveCloseButtonToCorner();
};
