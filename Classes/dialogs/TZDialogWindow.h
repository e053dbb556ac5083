#pragma once

#include "dialogs/KXDialog.h"
#include "dialogs/Placement.h"

#include <string>

class KXButton;
class KXLabelTTF;

// The ready-made frames.
enum class TZWindowType { Bare = 0, Message = 3, Large = 4, Square = 7, Notice = 12 };

enum class TZDialogButtons { None = 0, Confirm = 1 };

// The framed window: a background, a close button and a title plate around a content layer whose origin is
// the window's centre. It dims the screen, fits itself to it, and fades in and out.
class TZDialogWindow : public KXDialog {
public:
    static constexpr int kMessageTag = 112;
    static constexpr int kConfirmTag = 1;

    static TZDialogWindow* create(engine::Callback onClosed = {});
    static TZDialogWindow* create(TZWindowType type, engine::Callback onClosed);
    static TZDialogWindow* create(TZWindowType type, engine::Layer* content, engine::Callback onClosed);
    static TZDialogWindow* create(TZWindowType type, const std::string& text, engine::Callback onClosed);
    static TZDialogWindow* create(TZWindowType type, const std::string& text, TZDialogButtons buttons,
                                  engine::Callback onClosed);

    // A window's init starts with exactly one of these. The standard frame, sized in design pixels, in the
    // middle of the screen:
    bool initFrame(engine::Size designSize, engine::Callback onClosed = {});
    // The same with another 9-slice picture:
    bool initCustomFrame(const std::string& image, engine::Size designSize, engine::Callback onClosed = {});
    // Sized in points, and a little above the middle:
    bool initWithWintypeCallback(const std::string& image, engine::Size size, engine::Callback onClosed);
    bool initWithWintypeCallback(TZWindowType type, engine::Callback onClosed);

    // Places a node in the content layer, in design pixels from the window's centre.
    template <typename T>
    T* add(T* node, const kit::Spot& spot = kit::kOrigin, const kit::Look& look = {}) {
        return kit::place(getContentLayer(), node, spot, look);
    }

    template <typename T>
    T* add(T* node, const kit::Spot& spot, std::integral auto z) {
        return kit::place(getContentLayer(), node, spot, z);
    }

    engine::Layer* getContentLayer();
    void setContentLayer(engine::Layer* layer);
    engine::Node* getBackground() const { return background; }
    engine::Node* getBackMask() const { return backMask; }
    engine::Size getWindowSize() const { return windowSize; }

    // The scales stretch the plate, and count only on the first call.
    void setTitle(const std::string& text, float scaleX = 1, float scaleY = 1);

    // Positions are points.
    KXButton* getCloseButton() const { return closeButton; }
    void addCloseButton(engine::Vec2 corner);
    void setCloseButtonPosition(engine::Vec2 position);
    void removeCloseButton();

    // The window's centre as fractions of the screen. It counts when the window opens.
    engine::Vec2 getDialogPosition() const { return dialogPosition; }
    void setDialogPosition(engine::Vec2 fractions) { dialogPosition = fractions; }

    // Closes with the sender's tag as the result.
    virtual void menuButtonsCallback(engine::Node* sender);
    // Closes and leaves the result as it is.
    virtual void menuCloseCallback(engine::Node* sender);

    void open() override;
    void close() override;
    void transitionIn(engine::Node* sender) override;
    void transitionOut(engine::Node* sender) override;
    void superTransitionOut();

    // A fade scales each descendant from the opacity that it had when it was first prepared.
    static void prepareOpacityDataForAllChildrens(engine::Node* node);
    static void setOpacityForAllChildrens(engine::Node* node, float value);
    // The records belong to the descendants and serve the fade-out too, so there is nothing to give back.
    static void cleanOpacityDataForAllChildrens(engine::Node*) {}

    bool hasOpacity() const override { return true; }
    void setOpacity(uint8_t value) override { setOpacityForAllChildrens(this, value); }
    // The rest of the window's look is its background's.
    uint8_t getOpacity() const override;
    uint8_t getDisplayedOpacity() const override { return getOpacity(); }
    void setColor(engine::Color value) override;

protected:
    // The background's colour.
    engine::Color currentColor() const override;

    engine::Ref<engine::Node> background;
    engine::Ref<engine::Layer> contentLayer;
    engine::Ref<KXButton> closeButton;
    engine::Ref<engine::Node> titlePlate;
    engine::Ref<KXLabelTTF> titleLabel;
    engine::Ref<engine::Node> backMask;
    // In points.
    engine::Size windowSize;
    float scaleFactor = 1;
    bool fadeEnabled = true;

private:
    class UserObject;

    void initEmpty(engine::Callback onClosed);
    void addMessage(const std::string& text);
    void addConfirmButton();
    void dimScreen();

    engine::Ref<engine::Layer> contentHolder;
    engine::Vec2 dialogPosition{0.5f, 0.55f};
};
