/*
 * Shows an inbox message as a row and carries out what the player chooses for it. The message and
 * its texts are settled in init(), while the nodes live from onLoad() to onUnload(). A tap on the
 * row asks the window through callback to select it, which brings out the accept and delete
 * buttons; these act on InboxManager and then report to the window as well. The selected and
 * pending flags outlast the nodes.
 */
#include "windows/social/PopInboxItem.h"

#include "backend/BackendDelegate.h"
#include "dialogs/Kit.h"
#include "dialogs/TZPlayerPicture.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "ui/KXStrings.h"
#include "utils/Localization.h"
#include "utils/TouchManager.h"

#include <algorithm>

using namespace engine;
using Gift = vyr::InboxGiftType;
using Request = vyr::InboxRequestType;

namespace {

// How a sort of message is shown. The texts are keys of the hints.
struct Kind {
    // Needed beside the type, as gifts and requests each have a type for lives and one for
    // unlocking.
    bool isRequest;
    std::string_view type;
    const char* icon;
    const char* header;
    const char* description;
    const char* action;
    // The popup texts that name the reward; without them it is the message's amount.
    const char* rewardSection = nullptr;
};

constexpr char kHeartIcon[] = "Menu/Inbox/inbox_icon_heart.png";
constexpr char kUnlockIcon[] = "Menu/Inbox/inbox_icon_unlock.png";

constexpr std::array<Kind, 6> kKinds{{
    {false, Gift::UNLOCK, kUnlockIcon, "inbox_13", "inbox_15", "inbox_7", "popup_GIFTS_unlock"},
    {false, Gift::COINS, "Menu/Inbox/inbox_icon_money.png", "inbox_12", "inbox_16", "inbox_10"},
    {false, Gift::CRYSTALS, "Menu/Inbox/inbox_icon_crystal.png", "inbox_12", "inbox_17", "inbox_10"},
    {false, Gift::LIFE, kHeartIcon, "inbox_12", "inbox_14", "inbox_7", "popup_GIFTS_life"},
    {true, Request::UNLOCK, kUnlockIcon, "inbox_4", "inbox_6", "inbox_1"},
    {true, Request::LIFE, kHeartIcon, "inbox_3", "inbox_5", "inbox_1"},
}};

constexpr kit::Skin kRedX{"Dialogs/Interface/buttonRedXNormal.png",
                          "Dialogs/Interface/buttonRedXPressed.png"};
constexpr kit::Spot kAvatarSpot{-310, -10};
constexpr float kAvatarSide = 60;
constexpr float kFullLivesSeconds = 3;

// In a row, from the back: the description, the tap area, the highlight of a selected row, its buttons, the
// sender with the arrow and the icon, and the avatar's frame.
constexpr int kDescriptionZ = 10;
constexpr int kHitAreaZ = 12;
constexpr int kHighlightZ = 15;
constexpr int kButtonZ = 16;
constexpr int kSenderZ = 20;
constexpr int kAvatarFrameZ = 21;

constexpr int kAcceptTag = 1;
constexpr int kDeleteTag = -1;
constexpr int kHitAreaTag = 777;
// Press and release have their own tags, so easeTo() stops only an earlier easing of the same
// sort.
constexpr int kPressTag = 19922;
constexpr int kReleaseTag = 19923;

// Null for a message of a sort that is not in the table. Otherwise the result points into the
// constant table and stays valid.
const Kind* kindOf(const InboxMessage& message) {
    const auto found = std::ranges::find_if(kKinds, [&](const Kind& kind) {
        return kind.isRequest == message.isRequest && kind.type == message.type;
    });
    return found == kKinds.end() ? nullptr : &*found;
}

// A gift without a reward section is worth its own amount, so coins with an amount of 50 give 50,
// while such a request gives 0. With a section, the number comes from its "back_send" text, or is
// 0 if that is missing.
int rewardOf(const InboxMessage& message, const Kind& kind) {
    if (!kind.rewardSection) {
        return message.isRequest ? 0 : message.amount;
    }
    const Texts texts = kit::popupTexts(kind.rewardSection);
    return Params{texts.begin(), texts.end()}.get("back_send", 0);
}

// Empty for someone who is not among the friends.
vyr::FriendProfile senderOf(const InboxMessage& message) {
    vyr::FriendProfile profile;
    vyr::BackendDelegate::getFriend.emit(message.from, profile);
    return profile;
}

} // namespace

PopInboxItem::~PopInboxItem() {
    // Pairs with the registration in init(), which was made under this same pointer.
    TouchManager::getInstance()->freeTouchPriority(this);
}

bool PopInboxItem::init(const InboxMessage& shown, Callback onAction) {
    setContentSize(kSize);
    message = shown;
    priority = TouchManager::getInstance()->registerTopTouchPriority(this);
    callback = std::move(onAction);
    chooseTexts();
    place(this, kit::sprite("Menu/Inbox/inbox_divider.png"), {kSize.width / 2, -5});
    return true;
}

// A message of an unknown sort gets no texts. @NAME@ and @COINS@ are filled in only if the sender
// is among the friends.
void PopInboxItem::chooseTexts() {
    const Kind* kind = kindOf(message);
    if (!kind) {
        return;
    }
    const Texts hints = Localization::getInstance()->getHintsDictionary();
    header = hints[kind->header];
    description = hints[kind->description];
    action = hints[kind->action];
    if (const vyr::FriendProfile sender = senderOf(message); !sender.empty()) {
        description = KXStrings::ReplaceAll(description, "@NAME@", sender.getName());
        description = KXStrings::ReplaceAll(description, "@COINS@", std::to_string(rewardOf(message, *kind)));
    }
}

void PopInboxItem::showLivesAreFull() {
    kit::showMessage(Localization::getInstance()->getHintsDictionary()["lives_is_full"], kFullLivesSeconds);
}

bool PopInboxItem::isLifeGift() const {
    return !message.isRequest && message.type == Gift::LIFE;
}

// Out of view this just stores the value, and onLoad() calls it again to apply it. In view it
// needs the name and both buttons to exist.
void PopInboxItem::setSelected(bool value) {
    selected = value;
    if (!view.holder) {
        return;
    }
    // Selecting a row twice must not stack a second highlight.
    if (selected && !view.highlight) {
        view.highlight =
            place(view.holder, kit::sprite("Menu/Inbox/inbox_selected_item.png"), {0, 0}, kHighlightZ);
    } else if (!selected) {
        view.holder->removeChild(std::exchange(view.highlight, nullptr));
    }
    const kit::Ink ink = selected ? kit::kLight : kit::kDark;
    view.name->setColor(ink.text, ink.outline);
    view.actionButton->setVisible(selected);
    view.deleteButton->setVisible(selected);
}

// The second field tells the ways of accepting apart: PopInbox passes "all" when it takes
// everything.
void PopInboxItem::reportAccepted(const std::string& how) const {
    GState::getInstance()->sendReport(message.isRequest ? "Help" : "AcceptHelp", message.from,
                                      {{"st1", "inbox"}, {"st2", how}, {"st3", message.type}});
}

// Uses the row's fixed size and not its nodes, so it can answer while the row has none.
bool PopInboxItem::checkIntersect(const Rect& visibleRect) {
    return visibleRect.intersects(
        Rect::between(convertToWorldSpace({0, 0}), convertToWorldSpace(kit::toPoints(kSize.at(1, 1)))));
}

void PopInboxItem::onLoad() {
    if (view.holder) {
        return;
    }
    view.holder = place(this, kit::group(), kSize.center());
    addSender();
    const char* arrow =
        message.isRequest ? "Menu/Inbox/inbox_icon_arrow_left.png" : "Menu/Inbox/inbox_icon_arrow_right.png";
    place(view.holder, kit::sprite(arrow), {-260, -10}, kSenderZ);
    if (const Kind* kind = kindOf(message)) {
        place(view.holder, kit::sprite(kind->icon), {-220, -10}, kSenderZ);
    }
    place(view.holder, kit::label(description, 30, kit::kBold, {.box = {530, 100}, .align = HAlign::Left}),
          {85, -5}, kDescriptionZ);
    addButtons();
    // Comes last, since it colours the name and shows or hides the buttons made just above.
    setSelected(selected);
}

void PopInboxItem::addSender() {
    // A sender who is not among the friends gives an empty profile, so the name and picture are
    // then made from empty values.
    const vyr::FriendProfile sender = senderOf(message);
    place(view.holder, kit::sprite("Menu/Inbox/inbox_avatar_frame.png"), kAvatarSpot, kAvatarFrameZ);
    place(view.holder,
          TZPlayerPicture::create(sender.getCorvexId(), sender.getPicture(),
                                  TZPlayerPicture::toLongerSide(kAvatarSide)),
          kAvatarSpot, kSenderZ);
    view.name =
        place(view.holder, kit::darkLabel(sender.getName(), 30, {.fit = {80, 30}}), {-310, 30}, kSenderZ);
}

void PopInboxItem::addButtons() {
    auto* area = kit::dragProof(kit::hitArea(kSize, {this, &PopInboxItem::inboxButtonActionOnTouch}));
    area->setDelegate(this);
    area->setPriority(priority);
    place(view.holder, area, {0, 0}, {.z = kHitAreaZ, .tag = kHitAreaTag});

    const Callback onAction{this, &PopInboxItem::inboxWindowInboxItemAction};
    view.actionButton = kit::button(kit::kGreenSimple, {350, 75}, {action, 38, kit::kOnGreen}, onAction);
    view.deleteButton = kit::button(kRedX, onAction);
    for (KXButton* button : {view.actionButton, view.deleteButton}) {
        button->setPriority(priority);
        // The buttons lie over the tap area. Without swallowing, a tap on one could reach the area
        // too and deselect the row.
        button->setSwallowsTouches(true);
    }
    place(view.holder, view.actionButton, {50, 0}, {.z = kButtonZ, .tag = kAcceptTag});
    place(view.holder, view.deleteButton, {300, 0}, {.z = kButtonZ, .tag = kDeleteTag});
}

void PopInboxItem::onUnload() {
    // exchange() clears all the view's pointers in one go, and the holder takes its children with
    // it.
    removeChild(std::exchange(view, {}).holder);
}

void PopInboxItem::onButtonPress(Node*) {
    easeTo(0.95f, kPressTag);
}

void PopInboxItem::onButtonRelease(Node*) {
    easeTo(1, kReleaseTag);
}

void PopInboxItem::easeTo(float scale, int actionTag) {
    if (view.holder) {
        view.holder->stopActionByTag(actionTag);
        view.holder->runAction(act::tagged(actionTag, act::ease(Ease::SineOut, act::scaleTo(0.1f, scale))));
    }
}

// Deselecting concerns this row alone, but selecting goes through the window, which must deselect
// the others.
void PopInboxItem::inboxButtonActionOnTouch() {
    if (selected) {
        setSelected(false);
    } else {
        callback(this);
    }
}

// The inbox's update usually drops this row before the handler ends; the button's callback keeps it alive.
void PopInboxItem::inboxWindowInboxItemAction(Node* sender) {
    const UserProfile* player = UserProfile::getInstance();
    if (sender->getTag() == kDeleteTag) {
        InboxManager::getInstance()->deleteMessage(message);
    } else if (isLifeGift() && player->getLives() >= player->getMaxLives()) {
        // The early return leaves the message in the inbox and the row pending, so the gift can
        // still be taken later.
        return showLivesAreFull();
    } else {
        InboxManager::getInstance()->acceptMessage(message);
        reportAccepted(applyRequestType);
    }
    // Cleared before the callback, because the window then lays out the list again and skips rows
    // that are not pending.
    pending = false;
    // Passes the button and not the row, which is how PopInbox::itemActionCallback() tells a
    // handled row from one to select.
    callback(sender);
}
