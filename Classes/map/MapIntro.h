#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class KXLabelTTF;
class MapStrip;

// The glide over the first locations that a new player sees once. It ends in the tutorial level.
class MapIntro : public engine::Layer {
public:
    static engine::Scene* scene();
    bool init();

    void changeTitleText();
    void loadTutorialLevel();
    void onClickSkip();

    void onEnter() override;
    void visit() override;

private:
    enum class TitleState { None, First, Second };

    engine::Node* makeSkipButton();
    void updateLocations();
    void fitToWindow();
    void startPan();
    void addClouds();
    void addTitles();

    MapStrip* strip = nullptr;
    KXLabelTTF* title1 = nullptr;
    KXLabelTTF* title2 = nullptr;
    TitleState titleState = TitleState::None;
};
