#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>

class KXButton;
class KXLabelTTF;
class LivesGlass;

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
    engine::Sprite* getLivesIcon() const;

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
    engine::Sprite* addCorner(const char* frame, engine::Vec2 corner);
    void addPurse(engine::Node* buttons);
    void addGlass(engine::Node* buttons);
    void addShopAndSettings();
    void addKeys();

    int buttonPriority = 0;
    std::int16_t livesAtWindowOpen = 0;

    engine::Sprite* leftCorner = nullptr;
    engine::Sprite* rightCorner = nullptr;
    LivesGlass* glass = nullptr;
    KXLabelTTF* keysLabel = nullptr;
    KXLabelTTF* coinsLabel = nullptr;
    KXLabelTTF* crystalsLabel = nullptr;
    KXButton* addLivesButton = nullptr;
    KXButton* settingsButton = nullptr;
};
