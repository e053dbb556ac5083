#pragma once

#include "dialogs/Kit.h"
#include "dialogs/TZDialogFullscreen.h"

// A full-screen window that shows one large picture under a title and a back button: the base of the
// adventures' screens and of the butterfly map.
class MapScreen : public TZDialogFullscreen {
public:
    static constexpr kit::Ink kTitleInk{{83, 45, 0}, {254, 254, 194}};

protected:
    static constexpr float kTitleScale = 0.8f;
    static constexpr char kTitlePlate[] = "Dialogs/AdventuresSelector/title_background.png";

    // The screen in the window's design pixels.
    static engine::Size screen();
    static KXLabelTTF* makeTitle(const std::string& text);
    // Hangs a scaled title bar from the screen's top edge, by the height of its plate.
    static void hangTitleBar(engine::Node* bar, const engine::Node* plate);
    // The distance from a title bar's middle to either edge of the screen, in the bar's design pixels.
    static float titleBarReach() { return screen().width / 2 / kTitleScale; }

    // What continues a picture on a screen that is wider than it is.
    struct Extensions {
        engine::Sprite* left = nullptr;
        engine::Sprite* right = nullptr;
    };
    // They are "a_left.jpg" and "a_right.jpg" for "a.jpg", and null where they are not needed.
    static Extensions extendSideways(engine::Sprite* picture, const std::string& file);
    static void fadeIn(engine::Node* node);

    void initScreen(engine::Callback onClosed);
    // Has the button served with this window, whatever may be open above it while the button is built.
    KXButton* claim(KXButton* button) const;
    KXButton* addBackButton(engine::Node* bar, const std::string& text, engine::Callback onClick) const;
};
