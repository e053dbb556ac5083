#pragma once

#include "dialogs/TZDialogWindow.h"
#include "engine/text/KXEditBox.h"
#include "windows/social/PopFriendItem.h"

#include <deque>
#include <vector>

class KXCheckbox;
class KXLayerScrollVertical;
class Texts;

// Lets the player search their friends, pick some, and send them all the same request.
class PopFriends : public TZDialogWindow, public engine::KXEditBoxDelegate {
public:
    // The plain list sends nothing.
    enum class Mode { Plain = 0, AskLives = 1, AskUnlock = 2 };
    enum class Result { Requested = 1 };

    static constexpr std::size_t kMaxChecked = 40;

    static PopFriends* create(Mode mode, engine::Callback onClosed = {}) {
        return engine::create<PopFriends>(mode, std::move(onClosed));
    }
    bool init(Mode kind, engine::Callback onClosed);

    void open() override;
    void close() override;

    void editBoxTextChanged(engine::KXEditBox*, const std::string& text) override { search(text); }

private:
    void addTab(const std::string& title);
    void addCheckAll(const std::string& caption);
    void afterOpen();

    void search(const std::string& text);
    void applyFilter();
    using TZDialogWindow::update;
    void update();
    // Cells join the list a batch at a time, so that a long one never holds up a frame.
    void viewInsertFriendStart();
    void viewInsertFriendStop();

    bool isChecked(const std::string& id) const;
    bool isFull() const { return checkedIds.size() >= kMaxChecked; }
    void check(const std::string& id);
    PopFriendItem::State stateOf(const PopFriendItem& cell) const;

    void onClickTab();
    void onCheckAll();
    void onCheckItem(const PopFriendItem* cell);
    void onClickMakeRequest();

    Mode mode = Mode::Plain;
    int ownPriority = 0;
    std::string searchPlaceholder;
    std::string searchText;
    std::vector<PopFriendData> allFriends;
    std::vector<PopFriendData> filteredFriends;
    // In the order of their checking. The search does not touch them.
    std::vector<std::string> checkedIds;
    std::deque<engine::Ref<PopFriendItem>> pendingCells;

    KXLayerScrollVertical* list = nullptr;
    KXCheckbox* checkAll = nullptr;
    engine::NineSlice* searchBackground = nullptr;
    // Null until the window has faded in.
    engine::KXEditBox* searchBox = nullptr;
};
