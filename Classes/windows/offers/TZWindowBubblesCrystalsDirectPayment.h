#pragma once

// The real-money offer of crystals with extra bubbles.
// TODO(pending): the window and its daily rule.
class TZWindowBubblesCrystalsDirectPayment {
public:
    static bool checkIsShow() { return false; }
};
