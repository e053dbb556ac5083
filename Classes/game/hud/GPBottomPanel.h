#pragma once

#include "game/bubble/BubbleColor.h"
#include "ui/KXButton.h"

#include <memory>

namespace engine {
class BitmapFont;
class Sprite;
} // namespace engine

class GPProgressBar;
class KXLabelTTF;
class LivesGlass;

// The bar along the bottom of the level screen: currencies and lives on the left; score, keys, shots and the
// next bubble on the right; the score bar between them.
class GPBottomPanel : public engine::Layer, public KXButtonProtocol {
public:
    // The panel adds itself to the scene.
    static GPBottomPanel* create(engine::Node* scene);

    ~GPBottomPanel() override;
    bool init(engine::Node* scene);

    void setScore(int score);
    void setShoots(std::int16_t count);
    // Keys beyond the third are only counted.
    void addKey();
    GPProgressBar* getProgressBar() const { return progressBar; }

    // No colour shows the empty socket.
    void setNextBubbleColor(BubbleColor value);
    // Dimming it also stops the arrow.
    void setNextBubbleOpacity(std::uint8_t value);

    // A change of the score or the shots, as a number that floats by.
    void setScoreEffect(int change);
    void setShootsEffect(std::int16_t change);
    // The wobble of the arrow that invites a swap.
    void setArrowEffect(bool on);
    // A spare shot on its way to the score.
    void setCollectBubbleEffect();
    // Freezes the effects that are under way.
    void setPaused(bool on);

    // In the world. The origin of each rectangle is its picture's centre.
    engine::Rect getLifeRect() const;
    engine::Rect getNextBubbleRect() const;
    engine::Vec2 getScoresWorldPosition() const;
    engine::Vec2 getCoinsWorldPosition() const;
    engine::Vec2 getShootsWorldPosition() const;

    void onUpdateCurrency();
    void onUpdateLife();
    void onClickBuyCoins();
    void onClickSwitchBubbles();
    void onButtonPress(engine::Node* button) override;
    void onButtonRelease(engine::Node* button) override;
    void didAccelerate(engine::Vec3 acceleration) override;
    // Keeps touches on the solid parts of the bar from aiming.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Node* addCorner(engine::Node* batch, const char* frameName, engine::Vec2 corner);
    void addScoreBar(engine::Node* batch);
    void fillLeftCorner();
    void fillRightCorner(int touchPriority);
    void flyKey(int index, engine::Vec2 mark);

    // Each has the size and place of its corner's picture.
    engine::Node* left = nullptr;
    engine::Node* right = nullptr;

    KXLabelTTF* crystalsLabel = nullptr;
    KXLabelTTF* coinsLabel = nullptr;
    LivesGlass* lives = nullptr;
    GPProgressBar* progressBar = nullptr;
    KXLabelTTF* scoreLabel = nullptr;
    KXLabelTTF* shotsLabel = nullptr;
    KXButton* swapButton = nullptr;
    engine::Sprite* nextBubble = nullptr;
    engine::Sprite* arrow = nullptr;

    // Held for the level, so that the number shown at each shot or score does not read its font again.
    std::shared_ptr<const engine::BitmapFont> numbersFont;

    int keys = 0;
    BubbleColor nextColor = BubbleColor::None;
};
