#pragma once

#include "engine/scene/Layer.h"

#include <string>

class KXLabelTTF;

// The plate that greets a signed-in player, with the avatar in a tilted frame. It fades as a whole.
class SplashUserName : public engine::Layer {
public:
    // The display mode of a plate whose text follows the player's name.
    static constexpr int kGreeting = 1;

    static SplashUserName* create();
    bool initSplashUserName();

    // Fades the plate in. With `defer`, the text is only put by and the label keeps what it shows.
    void show(const std::string& text, int mode, bool defer);
    void hide();
    void setText(const std::string& text);
    // Null leaves the frame empty.
    void setUserAvatar(engine::Node* picture);
    int getDisplayMode() const { return displayMode; }

    bool hasOpacity() const override { return true; }
    void setOpacity(uint8_t value) override;

private:
    void fadeTo(uint8_t value);

    engine::Node* background = nullptr;
    engine::Node* avatarFrame = nullptr;
    engine::Node* avatar = nullptr;
    KXLabelTTF* label = nullptr;
    int displayMode = 0;
    bool deferred = false;
    std::string deferredText;
};
