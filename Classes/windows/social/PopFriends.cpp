/*
 * Filters the player's friends into a two-column list and collects the ids of those picked. Data
 * runs from allFriends through applyFilter() to filteredFriends; update() then makes a cell for
 * each, and the cells move from pendingCells into the list in batches. checkedIds alone holds the
 * picks, and stateOf() works out the cells' states from it, so picks outlast a new search and the
 * rebuilding of cells.
 */
#include "windows/social/PopFriends.h"

#include "backend/BackendDelegate.h"
#include "dialogs/Kit.h"
#include "engine/render/NineSlice.h"
#include "state/GState.h"
#include "ui/KXCheckbox.h"
#include "ui/KXLayerScrollVertical.h"
#include "ui/KXStrings.h"
#include "ui/KXTabButtons.h"
#include "utils/TouchManager.h"

#include <algorithm>

using namespace engine;

namespace {

struct ModeInfo {
    const char* title;
    const char* button;
    const char* requestType;
};

// Indexed by Mode, so the order must match the enum. A null request type means that nothing is
// sent.
constexpr std::array<ModeInfo, 3> kModes{{
    {"title_1", "button_1", nullptr},
    {"title_2", "button_2", vyr::InboxRequestType::LIFE},
    {"title_3", "button_3", vyr::InboxRequestType::UNLOCK},
}};

constexpr Size kListSize{710, 430};
constexpr std::array<float, 2> kColumns{2, 353};
constexpr float kRowHeight = 65;
constexpr float kListMargin = 20;

constexpr int kBatchSize = 50;
constexpr float kBatchSeconds = 0.1f;
constexpr int kInsertionTag = 5461;

constexpr int kFriendsTab = 2;
constexpr Size kSearchSize{230, 44};
constexpr kit::Spot kSearchPlateSpot{236, 236};
constexpr kit::Spot kSearchSpot = kSearchPlateSpot.moved(20, 0);
constexpr std::size_t kSearchLength = 8;
constexpr float kSearchDelay = 0.5f;

const ModeInfo& infoOf(PopFriends::Mode mode) {
    return kModes[static_cast<int>(mode)];
}

std::vector<PopFriendData> storedFriends() {
    std::vector<vyr::FriendProfile> profiles;
    vyr::BackendDelegate::getFriends.emit(profiles);
    std::vector<PopFriendData> friends;
    friends.reserve(profiles.size());
    for (const vyr::FriendProfile& profile : profiles) {
        friends.push_back({profile.getName(), profile.getCorvexId(), profile.getPicture()});
    }
    return friends;
}

// Only A to Z are changed, so the search still tells the cases of accented letters apart.
std::string lowerAscii(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return text;
}

} // namespace

bool PopFriends::init(Mode kind, Callback onClosed) {
    mode = kind;
    const Texts texts = kit::popupTexts("pop_INVITE_FRIENDS");
    initFrame({860, 700}, std::move(onClosed));
    setTitle(texts[infoOf(mode).title]);
    getContentLayer()->setPosition(kit::point(0, 10));
    ownPriority = TouchManager::getInstance()->registerTopTouchPriority(this);
    searchPlaceholder = texts["search_by_name"];
    allFriends = storedFriends();

    addTab(texts["tab_tz_friends"]);
    add(kit::plate("Dialogs/frame_bg.png", {760, 440}), {0, -20}, kit::kBehind);
    list = add(KXLayerScrollVertical::create(kListSize, {kListSize.width, 250}),
               {-kListSize.width / 2, -20 - kListSize.height / 2});
    add(kit::sprite("Dialogs/FacebookFriends/search_field_bg.png"), kSearchPlateSpot);
    searchBackground =
        add(NineSlice::create("Dialogs/editBoxEmpty.png", kit::toPoints(kSearchSize)), kSearchSpot);
    // The text names the limit as 50, which is replaced by kMaxChecked, here 40. A text with
    // another number would keep it.
    addCheckAll(KXStrings::ReplaceAll(texts["select_friends"], "50", std::to_string(kMaxChecked)));
    auto* request = kit::button(kit::kGreenSimple, {350, 75}, {texts[infoOf(mode).button], 36, kit::kOnGreen},
                                {this, &PopFriends::onClickMakeRequest});
    request->setSwallowsTouches(true);
    add(request, {180, -280}, {.z = kit::kFront, .tag = static_cast<int>(Result::Requested)});

    // Comes last because update() needs the list, the touch priority and allFriends.
    search("");
    return true;
}

void PopFriends::addTab(const std::string& title) {
    auto* strip = kit::tabStrip(36, {this, &PopFriends::onClickTab});
    strip->addButton("Dialogs/Buy/tabButtonInactive.png", "Dialogs/Buy/tabButtonActive.png", title,
                     kFriendsTab, kit::point(-250, 0), kit::size(220, 60));
    add(strip, {0, 235}, kit::kAbovePlate);
}

void PopFriends::addCheckAll(const std::string& caption) {
    checkAll = KXCheckbox::create("Dialogs/Interface/checkboxNormal.png",
                                  "Dialogs/Interface/checkboxSelected.png", {this, &PopFriends::onCheckAll});
    add(checkAll, {-320, -280}, kit::kFront)->update();
    add(kit::darkLabel(caption, 32, {.box = {200, 40}, .align = HAlign::Left}), {-190, -280},
        kit::kAbovePlate);
}

void PopFriends::open() {
    TZDialogWindow::open();
    runAfter(kSearchDelay, {this, &PopFriends::afterOpen});
}

// Puts the edit box where searchBackground has kept its place since init(). Until this runs
// searchBox is null, which onClickTab() checks.
void PopFriends::afterOpen() {
    getContentLayer()->removeChild(searchBackground);
    searchBox = KXEditBox::create(kit::toPoints(kSearchSize), searchBackground);
    searchBox->setTouchPriority(ownPriority);
    searchBox->setPlaceholderFont(Fonts::DEFAULT, Fonts::getSize(36));
    searchBox->setPlaceHolder(searchPlaceholder);
    searchBox->setFontColor(kBlack);
    searchBox->setMaxLength(kSearchLength);
    searchBox->setReturnType(KXEditBox::ReturnType::Done);
    searchBox->setDelegate(this);
    add(searchBox, kSearchSpot);
    list->resetContentLayerPosition();
}

void PopFriends::close() {
    // Stopped first so that no further batch joins the list of a closing window.
    viewInsertFriendStop();
    TZDialogWindow::close();
}

void PopFriends::search(const std::string& text) {
    searchText = text;
    applyFilter();
    update();
}

// Matches anywhere in the name and keeps the friends' order: "an" finds both "Anna" and "Joanna".
// An empty search text is found in every name.
void PopFriends::applyFilter() {
    const std::string wanted = lowerAscii(searchText);
    filteredFriends.clear();
    std::ranges::copy_if(allFriends, std::back_inserter(filteredFriends), [&](const PopFriendData& data) {
        return lowerAscii(data.name).find(wanted) != std::string::npos;
    });
}

// Rebuilds the list from filteredFriends, after dropping the cells still waiting from the previous
// one. The height is set for all the cells at once, so it is right before the last batch arrives.
void PopFriends::update() {
    viewInsertFriendStop();
    list->removeAllChildsFromContainer();

    float depth = kRowHeight;
    for (std::size_t index = 0; index < filteredFriends.size(); ++index) {
        // Index 0 and 1 share row 0 at depth 65, and index 2 starts row 1 at depth 130. Five
        // friends give three rows, a depth of 195 and a content height of 215.
        const std::size_t row = index / kColumns.size();
        depth = kRowHeight * static_cast<float>(row + 1);
        auto* cell = PopFriendItem::create(filteredFriends[index]);
        cell->setOnCheck([this](const PopFriendItem* checked) { onCheckItem(checked); });
        cell->setPriority(ownPriority);
        cell->setPosition(kit::point(kColumns[index % kColumns.size()], -depth));
        pendingCells.emplace_back(cell);
    }
    list->setContentLayerSize({kListSize.width, depth + kListMargin});
    viewInsertFriendStart();
    list->resetContentLayerPosition();
}

// Of 120 cells, 50 join at once, 50 after 0.1 seconds and 20 after 0.2; one further call finds
// nothing waiting and ends the chain.
void PopFriends::viewInsertFriendStart() {
    if (pendingCells.empty()) {
        return;
    }
    for (int count = 0; count < kBatchSize && !pendingCells.empty(); ++count) {
        PopFriendItem* cell = pendingCells.front();
        // Asked here and not when the cell was made, because the picks may have changed while it
        // waited.
        cell->setState(stateOf(*cell));
        list->addChildToContainer(cell, false);
        pendingCells.pop_front();
    }
    runAction(act::tagged(kInsertionTag, act::sequence(act::delay(kBatchSeconds),
                                                       act::call(this, &PopFriends::viewInsertFriendStart))));
}

void PopFriends::viewInsertFriendStop() {
    stopActionByTag(kInsertionTag);
    pendingCells.clear();
}

bool PopFriends::isChecked(const std::string& id) const {
    return std::ranges::find(checkedIds, id) != checkedIds.end();
}

// Quietly ignores an id that is already picked, and any beyond the fortieth.
void PopFriends::check(const std::string& id) {
    if (!isFull() && !isChecked(id)) {
        checkedIds.push_back(id);
    }
}

PopFriendItem::State PopFriends::stateOf(const PopFriendItem& cell) const {
    using enum PopFriendItem::State;
    // Tested before the limit, so that a picked friend can still be unpicked when the list is
    // full.
    if (isChecked(cell.getData().id)) {
        return Checked;
    }
    return isFull() ? Disabled : Unchecked;
}

void PopFriends::onClickTab() {
    checkAll->checked = false;
    checkAll->update();
    if (searchBox) {
        searchBox->setText("");
        search("");
    }
    list->resetContentLayerPosition();
}

// Unticking drops every pick, including friends that the search hides. Ticking adds just the
// filtered friends, in their order and up to the limit: with 38 picked and five more shown, the
// first two get in.
void PopFriends::onCheckAll() {
    if (!checkAll->checked) {
        checkedIds.clear();
    } else if (isFull()) {
        return;
    } else {
        for (const PopFriendData& data : filteredFriends) {
            check(data.id);
        }
    }
    update();
}

void PopFriends::onCheckItem(const PopFriendItem* cell) {
    if (cell->getState() == PopFriendItem::State::Checked) {
        check(cell->getData().id);
    } else {
        std::erase(checkedIds, cell->getData().id);
    }
    // The fortieth pick disables the unpicked cells, and removing one enables them again. The cast
    // needs the content layer to hold nothing but cells.
    for (const auto& child : list->getContentLayer()->getChildren()) {
        auto& other = static_cast<PopFriendItem&>(*child);
        other.setState(stateOf(other));
    }
}

void PopFriends::onClickMakeRequest() {
    if (const char* type = infoOf(mode).requestType) {
        GState::getInstance()->sendRequest(checkedIds, type);
    }
    // Plain mode ends with the same result, though it has sent nothing.
    closeWith(Result::Requested);
}
