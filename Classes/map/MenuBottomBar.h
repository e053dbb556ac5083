#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>

class KXButton;
class KXLabelTTF;

namespace engine {
class Scene;
class Sprite;
} // namespace engine

// The map's lower corners: crystals, coins and the glass of lives on the left; the shop, the settings and the
// keys on the right. It also answers the device's two keys for the whole map.
class MenuBottomBar : public engine::Layer {
public:
    static constexpr int kTag = 1002;

    // The bar adds itself to the scene.
    static MenuBottomBar* create(engine::Scene* scene);

    MenuBottomBar();
    ~MenuBottomBar() override;
    bool init(engine::Scene* scene);

    // The liquid in the glass.
    engine::Sprite* getLivesIcon() const { return livesFill; }

    void onUpdateLife();
    void onUpdateCurrency();
    void onLocaleChanged();
    // Floats the signed number into the glass.
    void setLivesEffect(int gained);

    void onClickBuyCoins();
    void onClickAddLives();
    void onClickShop();
    void onClickSettings();
    void onAddLivesCallback(engine::Node* window);
    void onSettingsCallback(engine::Node* window);

    bool onTouchBegan(const engine::Touch& touch) override;
    void didAccelerate(engine::Vec3 acceleration) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

private:
    enum class LivesMode { Counted, Timed, Permanent };

    engine::Sprite* addCorner(const char* frame, engine::Vec2 corner);
    void addPurse(engine::Node* buttons);
    void addGlass(engine::Node* buttons);
    void addShopAndSettings();
    void addKeys();
    void setLivesMode(LivesMode mode);
    void showLivesCount();
    void levelLiquid();

    int buttonPriority = 0;
    LivesMode livesMode = LivesMode::Counted;
    // What the glass was last drawn for. A maximum of 0 has it drawn again.
    std::int16_t shownLives = -1;
    std::int16_t shownMaxLives = 0;
    std::int16_t livesAtWindowOpen = 0;
    // The smoothed pull of gravity across the screen.
    engine::Vec2 tilt{0, 0};

    engine::Sprite* leftCorner = nullptr;
    engine::Sprite* rightCorner = nullptr;
    engine::Sprite* livesFill = nullptr;
    engine::Sprite* unlimitedMark = nullptr;
    KXLabelTTF* keysLabel = nullptr;
    KXLabelTTF* coinsLabel = nullptr;
    KXLabelTTF* crystalsLabel = nullptr;
    KXLabelTTF* livesLabel = nullptr;
    KXLabelTTF* livesTimer = nullptr;
    KXButton* addLivesButton = nullptr;
    KXButton* settingsButton = nullptr;
};
