#pragma once

#include "engine/scene/Node.h"

class KXButton;
class KXLabelTTF;

// The side button of the running special offer. It counts the offer's time down, hides when that is up, and
// comes back with the next offer.
class SpecialOfferButton : public engine::Node {
public:
    // Null without an active offer that has a picture for it.
    static SpecialOfferButton* create();

    bool init();
    void setPriority(int priority);
    void onEnter() override;
    void onExit() override;

private:
    void updateTimer();
    void updateTimerValue();
    void notificationUpdateTimerValue();
    void notificationActivateSpecialOffer();
    void onClick();
    // The map goes on as it was.
    void onPopSpecialOfferCallback() {}

    KXButton* button = nullptr;
    engine::Node* timerHolder = nullptr;
    KXLabelTTF* timerLabel = nullptr;
};
