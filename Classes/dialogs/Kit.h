#pragma once

#include "dialogs/Placement.h"
#include "dialogs/StageConnection.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "ui/KXButton.h"
#include "ui/KXLabelTTF.h"
#include "utils/Fonts.h"
#include "utils/Texts.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class KXTabButtons;

// The parts that windows are made of. Every size, place and font size is in design pixels.
//
//     add(kit::darkLabel(texts["message"], 36, {.box = {500, 200}}), {0, 40});
//     add(kit::button(kit::kGreen, {350, 85}, {texts["ok"], 40}, closing(Result::Ok)), {0, -180});
namespace kit {

// Texts. A missing one shows its key.

Texts popupTexts(const std::string& section);
Texts windowTexts(const std::string& section);

// Pictures. A missing one is null, which place() passes over.

// An empty layer that holds others and scales about its origin.
engine::Layer* group();
engine::Sprite* sprite(const std::string& file);
// From a sprite sheet that has been loaded.
engine::Sprite* frame(const std::string& name);
// Stretched as a 9-slice.
engine::Node* plate(const std::string& file, engine::Size size);
engine::Sprite* flippedX(engine::Sprite* picture);
engine::Sprite* flippedY(engine::Sprite* picture);
// The glass orb of the booster with this number. Its sheet is loaded if need be.
engine::Sprite* orb(int booster);
// Loads the orbs' sheet ahead of time.
void loadOrbs();
// Rays that turn slowly for ever, to stand behind a prize.
engine::Sprite* shine();

// Labels.

struct Ink {
    engine::Color text;
    engine::Color outline;
};

inline constexpr Ink kLight{engine::kWhite, engine::kBlack};
inline constexpr Ink kDark{engine::kBlack, engine::kWhite};
// Black in a black outline, which reads as bold.
inline constexpr Ink kBold{engine::kBlack, engine::kBlack};
inline constexpr Ink kOnGreen{{9, 30, 0}, engine::kWhite};
inline constexpr Ink kOnBlue{engine::kWhite, {0, 9, 30}};
inline constexpr Ink kPriceInk{{18, 62, 0}, {230, 255, 190}};

struct TextLayout {
    // The text wraps in the box; a height of 0 grows with it.
    engine::Size box;
    // The label shrinks until it fits; a side of 0 is free.
    engine::Size fit;
    engine::HAlign align = engine::HAlign::Center;
    engine::VAlign verticalAlign = engine::VAlign::Center;
    const char* font = Fonts::DEFAULT;
    float shadowSize = 1;
    float shadowOpacity = KXLabelTTF::kDefaultShadowOpacity;
};

KXLabelTTF* label(const std::string& text, float fontSize, Ink ink, const TextLayout& layout = {});
KXLabelTTF* darkLabel(const std::string& text, float fontSize, const TextLayout& layout = {});
KXLabelTTF* lightLabel(const std::string& text, float fontSize, const TextLayout& layout = {});
// Small print: dark, in the plain face, from the top of a box that it never leaves.
KXLabelTTF* paragraph(const std::string& text, float fontSize, engine::Size box);
// Where the label stands when the lower-left corner of its text is at `corner`. A label's place is the
// middle of its text.
Spot cornerOf(KXLabelTTF& label, const Spot& corner);

// Makes the label show the time left, on entering the stage and every second there. Given `onExpired`, it
// stops when no time is left, and calls that once.
KXLabelTTF* countdown(KXLabelTTF* label, std::function<std::int64_t()> secondsLeft,
                      engine::Callback onExpired = {});

// Buttons.

// A button's pictures. One name serves for both states.
struct Skin {
    constexpr Skin(const char* normal, const char* pressed) : normal(normal), pressed(pressed) {}
    constexpr Skin(const char* both) : Skin(both, both) {}

    const char* normal;
    const char* pressed;
};

inline constexpr Skin kGreen{"Dialogs/Interface/buttonNewGreenNormal.png",
                             "Dialogs/Interface/buttonNewGreenPressed.png"};
inline constexpr Skin kGreenSimple{"Dialogs/Interface/buttonNewGreenSimpleNormal.png",
                                   "Dialogs/Interface/buttonNewGreenSimplePressed.png"};
inline constexpr Skin kBlueSimple{"Dialogs/Interface/buttonNewBlueSimpleNormal.png",
                                  "Dialogs/Interface/buttonNewBlueSimplePressed.png"};
inline constexpr Skin kRedSimple{"Dialogs/Interface/buttonNewRedSimpleNormal.png",
                                 "Dialogs/Interface/buttonNewRedSimplePressed.png"};
inline constexpr Skin kSignIn{"Splash/sign_in_normal.png", "Splash/sign_in_pressed.png"};
inline constexpr Skin kClose{"Dialogs/Interface/buttonCloseNormal.png",
                             "Dialogs/Interface/buttonClosePressed.png"};
inline constexpr Skin kHelp{"Dialogs/Shop/buttonHelpNormal.png", "Dialogs/Shop/buttonHelpPressed.png"};
inline constexpr Skin kBack{"Dialogs/AdventuresSelector/back_button_normal.png",
                            "Dialogs/AdventuresSelector/back_button_pressed.png"};
inline constexpr Skin kPlay{"Dialogs/BeginEndLevel/buttonPlay_on.png",
                            "Dialogs/BeginEndLevel/buttonPlay_off.png"};
inline constexpr Skin kReplay{"Dialogs/BeginEndLevel/buttonReplay_on.png",
                              "Dialogs/BeginEndLevel/buttonReplay_off.png"};
inline constexpr Skin kNextLevel{"Dialogs/BeginEndLevel/buttonNextLevel_on.png",
                                 "Dialogs/BeginEndLevel/buttonNextLevel_off.png"};

// Leaves a button's pictures unstretched.
inline constexpr engine::Size kOwnSize;

struct Caption {
    std::string text;
    float fontSize = 0;
    Ink ink = kLight;
    const char* font = Fonts::DEFAULT;
};

KXButton* button(Skin skin, engine::Callback onClick);
KXButton* button(Skin skin, engine::Size size, engine::Callback onClick);
KXButton* button(Skin skin, engine::Size size, const Caption& caption, engine::Callback onClick);
KXButton* hitArea(engine::Size size, engine::Callback onClick);
// For a button on something that scrolls: only a still finger taps it.
KXButton* dragProof(KXButton* button);
// Puts the sparkle on the button that leads on.
KXButton* sparkling(KXButton* button);

// Prices. A currency is "coins" or "crystals"; any other has no icon.

inline constexpr Spot kPriceIconSpot{-50, -3};

engine::Sprite* currencyIcon(std::string_view currency);
// Writes the whole amount and the currency's icon on a button.
KXButton* priced(KXButton* button, double amount, std::string_view currency, Spot icon = kPriceIconSpot);

// A strip of tabs in the windows' colours: dark on cream while idle, cream on dark when selected.
KXTabButtons* tabStrip(float fontSize, engine::Callback onChange);
// The three tabs under a wide window's title, tagged 1 to 3, on their backing. None is selected yet.
KXTabButtons* addTabs(engine::Node* parent, const std::array<std::string, 3>& titles,
                      engine::Callback onChange);

// Effects, sounds and notices.

// Swells and bounces back, as a counter does when it has arrived.
engine::ActionPtr pop();

void playClick();
void playInterfaceClick();

inline constexpr float kNoticeSeconds = 5;

void showMessage(const std::string& text, float seconds = kNoticeSeconds, engine::Callback onClosed = {});
std::string noNetworkText();
void showNoNetwork();

} // namespace kit
