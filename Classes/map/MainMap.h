#pragma once

#include "engine/scene/Scene.h"
#include "map/MapEditor.h"

#include <string>

class MapStrip;
class MenuBottomBar;
class MenuTopBar;

// The world map: one chapter's locations in a strip that scrolls sideways, under a bank of clouds where the
// land is still locked. Once on screen it opens whatever is due, and unlocks the locations that were reached.
class MainMap : public MapEditor {
public:
    // A glide keeps this share of its step from frame to frame, and ends at a step of this many points.
    static constexpr float SCROLL_DEACCEL_RATE = 0.95f;
    static constexpr float SCROLL_DEACCEL_DIST = 1;
    static constexpr int kCloudsTag = 888;

    // Whether this run has told the player that there is no further location.
    static inline bool SHOW_LAST_LEVEL_MESSAGE = false;

    // `mapId` is the map of the level that the player comes from, and `level` the one to centre on.
    static engine::Scene* scene(std::uint16_t mapId, std::uint16_t level);
    // That of the map on screen; the first without one.
    static std::uint16_t getShownChapterId();

    ~MainMap() override;
    bool init();

    MenuTopBar* getMenuTopBar() const { return menuTopBar; }
    MenuBottomBar* getMenuBottomBar() const { return menuBottomBar; }

    // In the strip's space; the origin for a level that is not in this chapter.
    engine::Vec2 getObeliskPosition(std::uint16_t level) const;
    // Whether the level's location is open, or opens by itself.
    bool isAutounlock(std::uint16_t level) const;
    void updateDarkClouds(bool animated);
    void loadChests();

    // Orders the next location, if the player has reached it. True when an order was placed.
    bool showMagicPortal();
    void onClickUnlock() { showMagicPortal(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    void postInit();
    void chooseLevels();
    void loadLocations(std::uint16_t chapter);
    void fitToWindow();
    void updateLocations();
    float cloudBoundary() const;
    void loadDarkClouds();
    bool needsLock() const;
    void loadLock();
    void scrollTo(float x);
    void deaccelerateScrolling();

    // The start-up chain and the unlocking, in MainMapStartup.cpp.
    void runStartup();
    void continueStartup();
    bool awaitChapter();
    bool showStartupWindow(const engine::Callback& onClosed);
    void endStartup();
    void postEndStartup();
    void orderUnlock();
    void onPurchaseCompleted(const std::string& key);
    void onUnlockChanged();
    void onOpenLocationCallback();

    engine::WeakRef<MenuTopBar> menuTopBar;
    engine::WeakRef<MenuBottomBar> menuBottomBar;

    // Bounds of the strip's x position.
    float scrollMaxX = 0;
    float scrollMinX = 0;
    // The last step of a drag or a glide.
    float velocity = 0;
    engine::Vec2 touchLast{0, 0};
    bool dragging = false;

    // How many locations are shown as open; the profile's count may be ahead of it.
    std::uint16_t unlocks = 0;
    std::uint16_t mapId = 0;
    // The level asked for, and the nearest to it that can be shown.
    std::uint16_t targetLevel = 0;
    std::uint16_t centreLevel = 0;
    std::uint16_t mapLastLevel = 0;

    bool portalPending = false;
    // Whether the adventure's or the event's own map has been opened again.
    bool postEndDone = false;
    // From placing the order for a location until it has ended.
    bool unlockBusy = false;

    engine::Node* container = nullptr;
    MapStrip* strip = nullptr;
    engine::Node* clouds = nullptr;
    engine::Node* lock = nullptr;
    engine::Node* chests = nullptr;
};
