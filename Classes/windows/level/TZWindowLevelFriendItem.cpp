/*
 * Draws one row of the friends' ranking and lets the player send a life from it. A score line
 * becomes row data only if a profile is found for its friend. init stores that data before
 * building the parts, because they read it, and then gives the player's own row a flag and other
 * rows a heart. Only a friend who may still receive a life gets the heart that can be tapped, and
 * sending the life removes it.
 */
#include "windows/level/TZWindowLevelFriendItem.h"

#include "backend/BackendDelegate.h"
#include "dialogs/Kit.h"
#include "dialogs/TZPlayerPicture.h"
#include "engine/actions/Actions.h"
#include "state/GState.h"
#include "state/player/ScoreManager.h"
#include "state/player/UserProfile.h"
#include "utils/TZSound.h"

using namespace engine;

namespace {

// The heart that a life still may be sent with: the one that flies off when it is.
constexpr int kHeartTag = 1;
// The heart is that of the lives, which the badge of unlimited lives shows large. A name squeezed to its
// full width ends 32 left of the heart's middle, and the heart keeps clear of it at this size.
constexpr float kHeartScale = 0.75f;

} // namespace

std::optional<LevelFriendData> LevelFriendData::ofFriend(const HighScore& line) {
    vyr::FriendProfile profile;
    // The answer comes back in profile, which stays empty if nobody fills it in. Place and score
    // are then taken from the line, the rest from the profile.
    vyr::BackendDelegate::getFriend.emit(line.userId, profile);
    if (profile.empty()) {
        return std::nullopt;
    }
    return LevelFriendData{profile.getName(), profile.getCorvexId(), profile.getPicture(), line.position,
                           line.score};
}

TZWindowLevelFriendItem* TZWindowLevelFriendItem::create(const LevelFriendData& data) {
    return engine::create<TZWindowLevelFriendItem>(data);
}

bool TZWindowLevelFriendItem::init(const LevelFriendData& record) {
    constexpr float kPictureWidth = 53;
    constexpr kit::Ink kScoreInk{{64, 64, 64}, kWhite};
    data = record;

    place(this, kit::sprite("Dialogs/BeginEndLevel/friend_background.png"));
    place(this, TZPlayerPicture::create(data.userId, data.picture, TZPlayerPicture::toWidth(kPictureWidth)),
          {-88, 2}, kit::kBehind);
    place(this, kit::darkLabel(std::to_string(data.place), 32, {.box = {40, 40}, .fit = {40, 40}}),
          {-127, 0});
    addName();
    place(this,
          kit::label(std::to_string(data.score), 28, kScoreInk,
                     {.box = {120, 40}, .fit = {120, 32}, .align = HAlign::Left}),
          {5, -15}, kit::kAbovePlate);
    if (isPlayer()) {
        addFlag();
    } else {
        addHeart();
    }
    return true;
}

bool TZWindowLevelFriendItem::isPlayer() const {
    return data.userId == UserProfile::getInstance()->getCorvexId();
}

bool TZWindowLevelFriendItem::canReceiveLife() const {
    // canSendLife is asked only about an id that is present and not the player's own.
    return !data.userId.empty() && !isPlayer() && UserProfile::getInstance()->canSendLife(data.userId);
}

void TZWindowLevelFriendItem::addName() {
    KXLabelTTF* name = place(this, kit::darkLabel(data.name, 32, {.fit = {130, 0}}), {-55, 12});
    // Moves the centred label right by half its shown width, so that names of any length start at
    // -55: one 100 wide is centred at -5. It must follow place(), which sets the position.
    name->setPositionX(name->getPositionX() + name->getShownSize().width / 2);
}

void TZWindowLevelFriendItem::addFlag() {
    constexpr kit::Spot kSpot{108, 0};
    place(this, kit::sprite("Dialogs/BeginEndLevel/voce_flag.png"), kSpot);
    place(this, kit::darkLabel(kit::popupTexts("popup_top_friends")["you"], 24, {.fit = {50, 40}}),
          kSpot.moved(5, 0));
}

void TZWindowLevelFriendItem::addHeart() {
    constexpr kit::Spot kSpot{107, 0};
    place(this, kit::sprite("Dialogs/BeginEndLevel/button_heart_mark.png"), kSpot);
    if (canReceiveLife()) {
        heart = place(this, kit::sprite("Dialogs/BeginEndLevel/button_heart.png"), kSpot,
                      {.z = kit::kAbovePlate, .tag = kHeartTag, .scale = kHeartScale});
        heartButton = place(this, kit::hitArea({64, 64}, {this, &TZWindowLevelFriendItem::onClickSendLife}),
                            kSpot, kit::kFront);
    }
}

void TZWindowLevelFriendItem::onClickSendLife() {
    // A null heartButton means that the life has been sent or was never on offer.
    if (!enabled || !heartButton) {
        return;
    }
    if (!GState::getInstance()->isOnline()) {
        // Nothing has changed yet, so the heart stays and can be tapped again later.
        return kit::showNoNetwork();
    }
    TZSound::getInstance()->playEffect("Sounds/04_health.mp3");
    sendLifeEffect();
    GState::getInstance()->sendGifts({data.userId}, vyr::InboxGiftType::LIFE, 1);
}

void TZWindowLevelFriendItem::sendLifeEffect() {
    // Both members are cleared at once: a second tap then finds no button, and no pointer is kept
    // to the heart, which removes itself when its one-second effect ends.
    removeChild(std::exchange(heartButton, nullptr));
    if (Node* spent = std::exchange(heart, nullptr)) {
        spent->runAction(act::sequence(act::spawn(act::scaleTo(1, 2), act::fadeTo(1, 0)), act::removeSelf()));
    }
}
