#pragma once

#include "engine/scene/Layer.h"

#include <string>

class KXButton;

namespace engine {
class Scene;
class Sprite;
} // namespace engine

// The map's upper edge: the player's picture with the inbox, the chapter's icon, and a button for each
// event, offer and adventure that is on when the map is entered.
class MenuTopBar : public engine::Layer {
public:
    static constexpr int kTag = 1001;

    // The bar adds itself to the scene.
    static MenuTopBar* create(engine::Scene* scene);

    ~MenuTopBar() override;
    bool init(engine::Scene* scene);

    void loadPanelCenter();
    void onUpdateInbox();
    void onUpdatePicture(const std::string& userId);

    void connectToFacebook();
    void onClickMapSelector();
    void onClickAdventures();
    void onClickInbox();
    void onMapSelected(engine::Node* selector);
    void onDailyEventCallback(engine::Node* picker);

    void onEnter() override;

private:
    // Offsets are in thousandths of the window's height.
    void hang(engine::Node* node, engine::Vec2 corner, engine::Vec2 offset, float scale, int z = 0);
    KXButton* ownButton(const char* picture, engine::Callback onClick) const;

    void addAvatar();
    void showAvatarPicture(engine::Sprite* picture);
    void addDailyEvent();
    void addSpecialOffer();
    void addChapterIcon();
    void addAdventures();
    void addButterflyEvent();

    int touchPriority = 0;
    engine::Node* panel = nullptr;
    engine::Node* avatar = nullptr;
    engine::Node* inboxBadge = nullptr;
};
