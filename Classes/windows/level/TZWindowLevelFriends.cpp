/*
 * Builds the board that ranks the player among friends on one level and sends lives to those
 * friends. init() turns the stored high scores into rows first and then places the send-to-all
 * button, whose height depends on where the rows end. The board starts disabled and stays unseen
 * after hideBehind() until slideOut() shows it and moves it to the right. The rows vector is
 * shared: setEnabled() passes its state on to the rows, and onClickToAll() walks them to collect
 * receivers.
 */
#include "windows/level/TZWindowLevelFriends.h"

#include "backend/records/Inbox.h"
#include "dialogs/Kit.h"
#include "dialogs/TZDialogWindow.h"
#include "engine/actions/Actions.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/player/ScoreManager.h"
#include "state/player/UserProfile.h"
#include "windows/level/TZWindowLevelFriendItem.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::size_t kMaxRows = 6;
constexpr float kFirstRowY = 220;
constexpr float kRowPitch = 90;
constexpr float kSendToAllY = -240;
constexpr float kSlideDistance = 470;

constexpr kit::Skin kSendToAll{"Dialogs/BeginEndLevel/buttonToAllNormal.png",
                               "Dialogs/BeginEndLevel/buttonToAllPressed.png"};

// The player's own line is tested first, because ofFriend() yields nothing for anyone who is not a
// known friend. Name and picture then come from the profile, place and score from the line.
std::optional<LevelFriendData> rowData(const HighScore& line) {
    const UserProfile* player = UserProfile::getInstance();
    if (line.userId == player->getCorvexId()) {
        return LevelFriendData{player->getName(), line.userId, player->getPicture(), line.position,
                               line.score};
    }
    return LevelFriendData::ofFriend(line);
}

// Walks the whole tree under the node, so that controls nested in rows or in other controls are
// reached too. The node itself is left as it is.
void setPriorityBelow(Node& node, int priority) {
    for (const auto& child : node.getChildren()) {
        if (auto* control = dynamic_cast<KXControl*>(child.get())) {
            control->setPriority(priority);
        }
        setPriorityBelow(*child, priority);
    }
}

} // namespace

bool TZWindowLevelFriends::isOffered(std::uint16_t mapId) {
    return mapId == kMainMapId && GState::getInstance()->isAuthMode(AuthMode::Facebook);
}

namespace {

// Of the send-to-all button's width, what its text may take.
constexpr float kSendToAllTextShare = 0.62f;

} // namespace

TZWindowLevelFriends* TZWindowLevelFriends::create(std::uint16_t mapId, std::uint16_t level,
                                                   const std::string& /*kind*/) {
    return engine::create<TZWindowLevelFriends>(mapId, level);
}

bool TZWindowLevelFriends::init(std::uint16_t mapId, std::uint16_t level) {
    if (const Sprite* board = place(this, kit::sprite("Dialogs/BeginEndLevel/friends_background.png"))) {
        setContentSize(board->getContentSize());
    }
    const float belowRows = addRows(mapId, level);

    const kit::Caption caption{kit::popupTexts("popup_top_friends")["send_to_all"], 36, kit::kOnGreen};
    sendToAllButton =
        kit::button(kSendToAll, kit::kOwnSize, caption, {this, &TZWindowLevelFriends::onClickToAll});
    sendToAllButton->setTextPositionX(kit::toPoints(-20));
    // Longer translations must keep clear of the heart on the button's right.
    if (KXLabelTTF* label = sendToAllButton->getTextLabel()) {
        label->fitTo({kSendToAllTextShare * sendToAllButton->getContentSize().width, 0});
    }
    // A full list pushes the button down, rather than lie under it.
    place(this, sendToAllButton, {0, std::min(kSendToAllY, belowRows + 15)},
          {.z = kit::kFront, .tag = kSendToAllTag});
    setEnabled(false);
    return true;
}

float TZWindowLevelFriends::addRows(std::uint16_t mapId, std::uint16_t level) {
    float y = kFirstRowY;
    int previousPlace = 0;
    for (const HighScore& line : ScoreManager::getInstance()->getHighScore(mapId, level, false)) {
        const std::optional<LevelFriendData> data = rowData(line);
        // Skipped lines leave y and previousPlace untouched, so the next row shown gets a
        // delimiter for the places missing before it.
        if (!data || rows.size() == kMaxRows) {
            continue;
        }
        // Place 2 followed by place 5 gives 5 > 3, hence a delimiter and 10 more units of space.
        // As previousPlace starts at 0, a first row in place 1 gets none, while one in place 4
        // does.
        if (data->place > previousPlace + 1) {
            place(this, kit::sprite("Dialogs/BeginEndLevel/friends_delimiter.png"), {0, y + 40});
            y -= 10;
        }
        rows.push_back(place(this, TZWindowLevelFriendItem::create(*data), {0, y}));
        y -= kRowPitch;
        previousPlace = data->place;
    }
    // Six rows without a gap end at 220 - 6 * 90 = -320, so init() puts the button at -305. Five
    // end at -230, and the button keeps its usual -240.
    return y;
}

void TZWindowLevelFriends::setEnabled(bool value) {
    enabled = value;
    sendToAllButton->setEnabled(value);
    for (TZWindowLevelFriendItem* row : rows) {
        row->setEnabled(value);
    }
}

void TZWindowLevelFriends::hideBehind(TZDialogWindow& window) {
    // A ranking that arrives late may find another window on top, through which it must take no taps.
    setPriorityBelow(*this, window.getDialogTouchPriority());
    place(window.getBackground(), this, kit::kCenter, {.z = kit::kBehind, .hidden = true});
}

void TZWindowLevelFriends::slideOut(float delay, float duration) {
    // The move is relative, so the board ends 470 units right of where it stood, and a second call
    // would carry it further.
    runAction(act::sequence(act::delay(delay), act::show(),
                            act::ease(Ease::SineOut, act::moveBy(duration, kit::point(kSlideDistance, 0)))));
}

void TZWindowLevelFriends::onClickToAll() {
    if (isEmpty()) {
        return;
    }
    // Checked before any heart flies off, because the effect is not taken back when the gifts
    // cannot be sent.
    if (!GState::getInstance()->isOnline()) {
        return kit::showNoNetwork();
    }
    std::vector<std::string> receivers;
    for (TZWindowLevelFriendItem* row : rows) {
        if (row->canReceiveLife()) {
            row->sendLifeEffect();
            receivers.push_back(row->getData().userId);
        }
    }
    GState::getInstance()->sendGifts(receivers, vyr::InboxGiftType::LIFE, 1);
}
