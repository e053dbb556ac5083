#pragma once

#include "engine/scene/Layer.h"

#include <string>

// Something whose place in the order of touch handling can be read and changed.
class KXTouchPriorityProtocol {
public:
    virtual int getPriority() const = 0;
    virtual void setPriority(int priority) = 0;

protected:
    ~KXTouchPriorityProtocol() = default;
};

// The base of the touch controls. A control takes touches exactly while it is on stage, at the priority that
// was on top when it was built, so one built inside a dialog is asked before that dialog's mask.
class KXControl : public engine::Layer, public KXTouchPriorityProtocol {
public:
    bool init();

    // The priority and the swallow flag take effect when the control next enters the stage.
    int getPriority() const override { return priority; }
    void setPriority(int value) override { priority = value; }
    void setSwallowsTouches(bool value) { swallowsTouches = value; }
    // These concern the priority at which the control is being served now.
    void setHandlerPriority(int value);
    int getHandlerPriority() const { return isRunning() ? handlerPriority : priority; }

    virtual void setEnabled(bool value) { enabled = value; }
    bool getEnabled() const { return enabled; }

    // Steps for action sequences.
    void setVisibleYes() { setVisible(true); }
    void setVisibleNo() { setVisible(false); }
    void setVisibleObject(engine::Node* node) { node->setVisible(true); }
    void setInvisibleObject(engine::Node* node) { node->setVisible(false); }

    std::string description() const;

    // A control hands its opacity to its children itself, and has no colour (see currentColor).
    bool hasOpacity() const override { return true; }
    void setOpacity(uint8_t value) override;
    void setColor(engine::Color) override {}
    engine::Color getDisplayedColor() const override { return engine::kBlack; }
    uint8_t getDisplayedOpacity() const override { return 0; }
    void setCascadeOpacityEnabled(bool) override {}
    void setCascadeColorEnabled(bool) override {}

    void setTouchEnabled(bool) override {}
    void registerWithTouchDispatcher() override;
    void onEnter() override;

protected:
    // A control has no colour.
    engine::Color currentColor() const override { return engine::kBlack; }
    // Calls back a moment later, when the touch has been through every other handler.
    void report(const engine::Callback& callback);

    // Whether the touch lies on the node's own rectangle.
    static bool touches(const engine::Touch& touch, const engine::Node& node);

private:
    int priority = 0;
    int handlerPriority = 0;
    bool swallowsTouches = false;
    bool enabled = true;
};
