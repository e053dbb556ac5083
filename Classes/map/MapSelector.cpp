/*
 * Fills a dialog with a scrolling list of chapters, one row each, and scrolls to the one that the
 * map shows. A tap on a row stores its chapter id and closes the dialog, so that the caller's
 * onClosed can read the choice; until such a tap the choice is kNoChapter.
 */
#include "map/MapSelector.h"

#include "dialogs/Kit.h"
#include "map/MainMap.h"
#include "state/player/UserProfile.h"
#include "ui/KXLayerScrollVertical.h"
#include "utils/MapManager.h"

using namespace engine;

namespace {

constexpr Size kView{900, 580};
constexpr float kTopMargin = 15;
constexpr float kRowPitch = 220;
constexpr float kScrollPerChapter = 250;

struct Star {
    float x;
    float scale;
};

// The first star is the middle one and the largest; the others shrink towards both sides.
constexpr Star kStars[] = {{0, 0.6f}, {-50, 0.4f}, {-95, 0.2f}, {50, 0.4f}, {90, 0.2f}};

void markAsCurrent(Node* row) {
    if (Sprite* ribbon =
            place(row, kit::sprite("Dialogs/BeatFriend/red-ribbon.png"), {0, 90}, {.opacity = 220})) {
        ribbon->setScaleX(1.4f);
        ribbon->setScaleY(0.9f);
    }
    for (const Star& star : kStars) {
        place(row, kit::sprite("Dialogs/Interface/star.png"), {star.x, 100}, {.scale = star.scale});
    }
}

} // namespace

MapSelector* MapSelector::create(Callback onClosed) {
    return engine::create<MapSelector>(std::move(onClosed));
}

bool MapSelector::init(Callback onClosed) {
    initFrame({980, 700}, std::move(onClosed));
    setTitle(kit::popupTexts("pop_map_selector")["title"]);
    auto* list = add(KXLayerScrollVertical::create(kView, {860, 250}), -kView.center());

    const std::vector<MapChapterData> chapters = MapManager::getInstance()->getChapters();
    const int current = MainMap::getShownChapterId();
    // Rows are centred at 135, 355, 575 and so on below the top.
    float y = 135;
    bool currentListed = false;
    for (const MapChapterData& chapter : chapters) {
        currentListed = currentListed || chapter.getId() == current;
        Node* row = makeRow(chapter, chapter.getId() == current);
        row->setPosition(kit::point(kView.width / 2, -y));
        list->addChildToContainer(row, /*update=*/false);
        y += kRowPitch;
    }
    list->setContentLayerSize({kView.width, kTopMargin + kRowPitch * static_cast<float>(chapters.size())});
    list->resetContentLayerPosition();
    // Chapter 1 gives 0 and chapter 3 gives 500. A shown chapter that is not in the list leaves it
    // at 0.
    list->scrollToPosY(currentListed ? kit::toPoints(kScrollPerChapter * static_cast<float>(current - 1))
                                     : 0);
    return true;
}

Node* MapSelector::makeRow(const MapChapterData& chapter, bool current) {
    // A chapter opens once the player's last level is the one before its first: for a start at 31,
    // a last level of 29 is locked (30 < 31) and 30 is open.
    const bool locked = UserProfile::getInstance()->getLastLevel() + 1 < chapter.getLevelStart();
    Node* row = Node::create();
    if (Sprite* preview = place(row, kit::sprite(chapter.getPreview(locked)))) {
        preview->setScaleX(1.7f);
        preview->setScaleY(1.8f);
        if (!current) {
            preview->setOpacity(locked ? 100 : 190);
        }
    }
    place(row, kit::plate("Dialogs/AdventuresSelector/welcome_border.png", {840, 210}));
    if (current) {
        markAsCurrent(row);
    }
    // A locked row gets no hit area, so it cannot be picked. The tag hands the id to
    // onClickSelectChapter.
    if (!locked) {
        place(row, kit::dragProof(kit::hitArea({865, 170}, {this, &MapSelector::onClickSelectChapter})),
              kit::kOrigin, {.tag = chapter.getId()});
    }
    return row;
}

void MapSelector::onClickSelectChapter(Node* sender) {
    selectedChapter = sender->getTag();
    close();
}
