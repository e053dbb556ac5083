/*
 * Mirrors the inbox in a scrolling list of rows under headers. onInboxUpdated() makes new rows
 * from the manager's messages when the window enters or the inbox changes, and updateContent()
 * lays out those still pending. Rows report back through itemActionCallback(), while the button
 * below takes them together through dialogUserCallback(). Following must stop before the window
 * closes or accepts everything, or an update would rebuild the rows meanwhile.
 */
#include "windows/social/PopInbox.h"

#include "dialogs/Kit.h"
#include "engine/text/Label.h"
#include "state/player/UserProfile.h"
#include "ui/KXLayerScrollVertical.h"
#include "utils/Localization.h"

#include <ranges>
#include <set>

using namespace engine;

namespace {

constexpr Size kListSize{700, 515};
constexpr float kTopMargin = 5;
constexpr float kBottomMargin = 15;
constexpr float kHeaderHeight = 40;
constexpr float kRowGap = 10;
constexpr int kFirstRowTag = 10000;

} // namespace

bool PopInbox::init(Callback onClosed) {
    initFrame({840, 720}, std::move(onClosed));
    setTitle(Localization::getInstance()->getHintsDictionary()["inbox_19"]);
    getContentLayer()->setPosition(kit::point(0, -10));

    add(kit::plate("Dialogs/frame_bg.png", {760, 525}), {0, 30}, kit::kBehind);
    list = add(KXLayerScrollVertical::create(kListSize, {720, 100}),
               {-kListSize.width / 2, 32 - kListSize.height / 2});
    add(kit::sprite("Dialogs/Interface/bottom_frame_for_button.png"), {0, -270}, kit::kFront);
    const kit::Caption caption{kit::popupTexts("popup_REQUESTS")["button"], 42, kit::kOnGreen};
    acceptAllButton = add(kit::button(kit::kGreen, {350, 80}, caption, {this, &PopInbox::dialogUserCallback}),
                          {0, -270}, {.z = kit::kFront, .tag = static_cast<int>(Result::AcceptedAll)});

    inboxConnection = kit::listen(this, InboxManager::sigUpdate, &PopInbox::onInboxUpdated);
    return true;
}

void PopInbox::onEnter() {
    TZDialogWindow::onEnter();
    // Makes the first rows without waiting for a change in the inbox.
    onInboxUpdated();
}

void PopInbox::close() {
    // Rows made from here on would be served before the mask that guards the fading window.
    stopFollowing();
    rows.clear();
    TZDialogWindow::close();
}

void PopInbox::stopFollowing() {
    // The pointer is cleared at once, since both dialogUserCallback() and close() come here.
    removeChild(std::exchange(inboxConnection, nullptr));
}

// Rows are replaced, not updated, so the selection is carried over by message id. It is lost if
// the message is gone.
void PopInbox::onInboxUpdated() {
    std::set<std::string> selectedIds;
    for (const auto& row : std::exchange(rows, {})) {
        if (row->isSelected()) {
            selectedIds.insert(row->getMessage().id);
        }
        row->removeFromParent();
    }
    const std::vector<InboxMessage> messages = InboxManager::getInstance()->getMessages();
    for (std::size_t index = 0; index < std::min(messages.size(), kMaxRows); ++index) {
        auto* row = PopInboxItem::create(messages[index], {this, &PopInbox::itemActionCallback});
        row->setSelected(selectedIds.contains(messages[index].id));
        rows.emplace_back(row);
    }
    updateContent();
}

void PopInbox::updateContent() {
    list->removeAllChildsFromContainer(false);
    float depth = kTopMargin;
    std::string header;
    for (int index = 0; index < std::ssize(rows); ++index) {
        PopInboxItem* row = rows[index];
        if (!row->isPending()) {
            continue;
        }
        // A header is placed whenever the text differs from that of the row before, so messages of
        // one sort must come next to each other or their header repeats. With rows of height h,
        // the first header lies at depth 45, its first row at 45 + h and the next row at 55 + 2h.
        if (row->getHeader() == header) {
            depth += kRowGap;
        } else {
            header = row->getHeader();
            depth += kHeaderHeight;
            addHeader(header, depth);
        }
        depth += PopInboxItem::kSize.height;
        place(list->getContentLayer(), row, {0, -depth}, {.tag = kFirstRowTag + index});
    }
    list->setContentLayerSize({kListSize.width, depth + kBottomMargin});
    // A list that has become shorter may now stand beyond its end.
    list->scrollToPosY(0);
    acceptAllButton->setVisible(!rows.empty());
}

void PopInbox::addHeader(const std::string& text, float depth) {
    Sprite* plate = place(list->getContentLayer(), kit::sprite("Menu/Inbox/inbox_header_bg.png"), {0, -depth},
                          {.anchor = anchor::kBottomLeft});
    if (plate) {
        auto* label = Label::create(text, Fonts::DEFAULT, Fonts::getSize(32), plate->getContentSize(),
                                    HAlign::Center, VAlign::Center);
        place(plate, label, kit::kCenter, {.z = kit::kAbovePlate, .color = kBlack});
    }
}

// A row sends itself to be selected, and the others then lose their selection. One of its buttons
// as the sender means that the row has been dealt with: nothing stays selected, and the list is
// laid out without it.
void PopInbox::itemActionCallback(Node* sender) {
    for (const auto& row : rows) {
        row->setSelected(row == sender);
    }
    if (!dynamic_cast<PopInboxItem*>(sender)) {
        updateContent();
    }
}

void PopInbox::dialogUserCallback() {
    const UserProfile* player = UserProfile::getInstance();
    int roomForLives = player->getMaxLives() - player->getLives();
    bool livesLeftOver = false;
    std::vector<InboxMessage> taken;
    for (const auto& row : rows) {
        // Only life gifts use up room, because && skips the count for other rows. With 3 of 5
        // lives and three life gifts, two are taken and the third stays in the inbox.
        if (row->isLifeGift() && roomForLives-- <= 0) {
            livesLeftOver = true;
        } else {
            row->reportAccepted("all");
            taken.push_back(row->getMessage());
        }
    }
    stopFollowing();
    InboxManager::getInstance()->acceptMessage(taken);
    if (livesLeftOver) {
        PopInboxItem::showLivesAreFull();
    }
    closeWith(Result::AcceptedAll);
}
