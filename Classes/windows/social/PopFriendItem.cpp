/*
 * Shows a friend as a cell whose nodes exist only while the scroll list has it in view. onLoad()
 * builds them under holder and onUnload() drops them, while the data, state and priority live on
 * in the cell, so it comes back as it was. A tap switches the state first and then tells the owner
 * through onCheck.
 */
#include "windows/social/PopFriendItem.h"

#include "dialogs/Kit.h"
#include "state/content/PictureManager.h"
#include "utils/TZSound.h"

#include <array>

using namespace engine;

namespace {

// By state.
constexpr std::array kCheckMarks{"Dialogs/Interface/checkboxSelected.png",
                                 "Dialogs/Interface/checkboxNormal.png",
                                 "Dialogs/Interface/checkboxDisabled.png"};
constexpr float kAvatarSide = 52;
constexpr int kSpringTag = 21845;
// In a cell: the picture under its frame, the name and the check mark on it, and the tap area over all.
constexpr int kAvatarZ = kit::kBehind - 1;
constexpr int kHitAreaZ = kit::kFront + 1;

} // namespace

bool PopFriendItem::init(const PopFriendData& friendData) {
    data = friendData;
    kit::listen(this, PictureManager::nsUpdate, &PopFriendItem::onUpdatePicture);
    return true;
}

// Works out of view too: the value is stored, and onLoad() draws it later.
void PopFriendItem::setState(State value) {
    if (std::exchange(state, value) != value) {
        refreshView();
    }
}

bool PopFriendItem::checkIntersect(const Rect& rect) {
    // Kept for onClick(), which tests the tap against it.
    visibleRect = rect;
    return rect.intersects(Rect::between(convertToWorldSpace(kit::point(-113.5f, -51)),
                                         convertToWorldSpace(kit::point(227, 102))));
}

void PopFriendItem::onLoad() {
    if (holder) {
        return;
    }
    holder = place(this, kit::group(), {175, 30});
    place(holder, kit::sprite("Dialogs/FacebookFriends/friend_item_bg.png"), {0, 0}, kit::kAbovePlate);
    place(holder,
          kit::label(data.name, 27, kit::kBold, {.box = {200, 60}, .fit = {200, 55}, .align = HAlign::Left}),
          {-10, 0}, kit::kFront);
    showAvatar();
    refreshView();

    auto* area = kit::dragProof(
        kit::hitArea({340, 50}, {this, [this](Node* sender) { onClick(static_cast<KXButton&>(*sender)); }}));
    area->setPriority(priority);
    area->setDelegate(this);
    place(holder, area, {0, 0}, kHitAreaZ);
}

void PopFriendItem::onUnload() {
    removeChild(holder);
    // The check mark and the avatar went with the holder, so their pointers must not outlive it.
    holder = checkMark = avatar = nullptr;
}

void PopFriendItem::refreshView() {
    if (holder) {
        holder->removeChild(checkMark);
        checkMark = place(holder, kit::sprite(kCheckMarks[static_cast<int>(state)]), {145, 0}, kit::kFront);
    }
}

void PopFriendItem::showAvatar() {
    holder->removeChild(avatar);
    avatar =
        place(holder, PictureManager::getInstance()->getPicture(data.id, data.picture), {-144, 0}, kAvatarZ);
    if (avatar) {
        const Size size = kit::designSize(avatar);
        // Each axis has its own scale, so the picture fills the 52 by 52 square whatever its
        // shape: one of 104 by 208 gets 0.5 and 0.25.
        avatar->setScaleX(kAvatarSide / size.width);
        avatar->setScaleY(kAvatarSide / size.height);
    }
}

void PopFriendItem::springTo(float scale) {
    if (holder) {
        // A quick release would otherwise leave two springs pulling the scale to different ends.
        holder->stopActionByTag(kSpringTag);
        holder->runAction(act::tagged(kSpringTag, act::elasticOut(act::scaleTo(0.7f, scale), 0.2f)));
    }
}

void PopFriendItem::onClick(const KXButton& button) {
    // The list clips what it shows, but not where its cells can be touched.
    if (!holder || state == State::Disabled || !visibleRect.contains(button.getLastTouch())) {
        return;
    }
    TZSound::getInstance()->playEffect("Sounds/game_note_1.mp3");
    // The state must change before the call, as PopFriends::onCheckItem() reads it to tell a pick
    // from its removal.
    setState(state == State::Checked ? State::Unchecked : State::Checked);
    if (onCheck) {
        onCheck(this);
    }
}

// Pictures that arrive while the cell is out of view need no work here, since onLoad() asks
// PictureManager again.
void PopFriendItem::onUpdatePicture(const std::string& userId) {
    if (holder && userId == data.id) {
        showAvatar();
    }
}
