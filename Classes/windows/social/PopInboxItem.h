#pragma once

#include "state/player/InboxManager.h"
#include "ui/KXButton.h"
#include "ui/KXLayerScroll.h"

#include <string>

// One row of the inbox. A tap selects it, which uncovers the buttons that accept or delete its message.
class PopInboxItem : public engine::Layer, public KXLayerScrollItemProtocol, public KXButtonProtocol {
public:
    // In design pixels.
    static constexpr engine::Size kSize{700, 100};

    // The sender of `onAction` is the row when it wants to be selected, and its button when it is done.
    static PopInboxItem* create(const InboxMessage& message, engine::Callback onAction) {
        return engine::create<PopInboxItem>(message, std::move(onAction));
    }
    ~PopInboxItem() override;
    bool init(const InboxMessage& shown, engine::Callback onAction);

    static void showLivesAreFull();

    const InboxMessage& getMessage() const { return message; }
    const std::string& getHeader() const { return header; }
    bool isLifeGift() const;
    // False once the message has been accepted or deleted here.
    bool isPending() const { return pending; }
    bool isSelected() const { return selected; }
    void setSelected(bool value);
    void setEnabled(bool) {}
    std::string getApplyRequestType() const { return applyRequestType; }
    void setApplyRequestType(const std::string& type) { applyRequestType = type; }
    // `how` is "single" or "all".
    void reportAccepted(const std::string& how) const;

    bool checkIntersect(const engine::Rect& visibleRect) override;
    void onLoad() override;
    void onUnload() override;
    void onButtonPress(engine::Node*) override;
    void onButtonRelease(engine::Node*) override;

private:
    void chooseTexts();
    void addSender();
    void addButtons();
    void easeTo(float scale, int actionTag);
    void inboxButtonActionOnTouch();
    void inboxWindowInboxItemAction(engine::Node* sender);

    InboxMessage message;
    int priority = 0;
    engine::Callback callback;
    std::string applyRequestType = "single";
    std::string header;
    std::string description;
    std::string action;
    bool pending = true;
    bool selected = false;

    // What the row shows, while it is in view.
    struct View {
        engine::Node* holder = nullptr;
        engine::Node* highlight = nullptr;
        KXLabelTTF* name = nullptr;
        KXButton* actionButton = nullptr;
        KXButton* deleteButton = nullptr;
    } view;
};
