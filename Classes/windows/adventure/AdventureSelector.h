#pragma once

#include "dialogs/MapScreen.h"
#include "state/events/AdventureManager.h"

#include <vector>

class ScreenLocker;
class TZAdventureDesc;

// The browser of the adventures, a page to a year. It downloads the one that the player picks if need be,
// and makes way for its map.
class AdventureSelector : public MapScreen {
public:
    static constexpr int kPreviousTag = 50;
    static constexpr int kNextTag = 51;

    static AdventureSelector* create(engine::Callback onClosed = {});
    bool init(engine::Callback onClosed);
    ~AdventureSelector() override;

    void openAdventure(const std::string& name);

    void open() override;
    // Leaves the adventures altogether.
    void close() override;

private:
    void updateContent();
    // Whether the page holds the adventure that was opened last.
    bool addPageContent(engine::Node* page, const AdventureManager::AdventureGroup& group, engine::Size area);
    static void loadAdventure(TZAdventureDesc& tile);
    void addArrows(float backgroundWidth);
    void updateTitle();
    void updateTitleYear();
    std::string titleOfPage() const;

    bool hasPage(int index) const { return index >= 0 && index < std::ssize(pages); }
    void buttonArrowOnClick(engine::Node* sender);
    void turnPage(int direction);
    void buttonCloseOnClick();

    void download(const std::string& name);
    void moveToBonusItem(const AdventureManager::Adventure& adventure);
    void showMap(const AdventureManager::Adventure& adventure);
    // While a map's scores are being fetched.
    bool isBusy() const;

    Texts texts;
    engine::Node* contentLayer = nullptr;
    engine::Node* titleLayer = nullptr;
    KXLabelTTF* titleLabel = nullptr;
    KXButton* previousArrow = nullptr;
    KXButton* nextArrow = nullptr;
    // One for each group of the catalogue.
    std::vector<engine::Node*> pages;
    int currentPage = 0;
    engine::Ref<ScreenLocker> screenLocker;
};
