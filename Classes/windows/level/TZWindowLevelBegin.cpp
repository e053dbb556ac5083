/*
 * Presents a level before play: the keys earned, the next score to reach, boosters and, if scores
 * are at hand, the friends' ranking. init fixes the map, level and key count first, because the
 * target and the ranking are worked out from them. The ranking starts hidden behind the window and
 * slides out after opening, while the window moves aside. If no scores are there yet, init asks
 * for them, and the update signal can bring the ranking in later. On opening with a ranking, the
 * play button waits until the window has finished moving.
 */
#include "windows/level/TZWindowLevelBegin.h"

#include "dialogs/BoosterRow.h"
#include "dialogs/Kit.h"
#include "dialogs/StageConnection.h"
#include "dialogs/TZPlayerPicture.h"
#include "engine/actions/Actions.h"
#include "state/GState.h"
#include "state/player/ScoreManager.h"
#include "state/player/UserProfile.h"
#include "utils/LevelManager.h"
#include "windows/level/KeysRow.h"
#include "windows/level/TZWindowLevelFriendItem.h"
#include "windows/level/TZWindowLevelFriends.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

using NextTarget = TZWindowLevelBegin::NextTarget;

constexpr char kTexts[] = "popup_begin_level";
constexpr kit::Spot kTargetSpot{0, 45};
constexpr kit::Spot kPlaySpot{0, -260};
constexpr float kFriendsDelay = 0.5f;

// Where the small keys of the first, second and third key's target stand.
const std::vector<float> kSmallKeyX[KeysRow::kKeyCount] = {{0}, {-9, 9}, {-20, 0, 20}};

// Gives the score needed for a key, or 0 if the level is unknown or lists no scores. The index is
// capped at the last entry: with two scores, index 2 reads the second one.
std::uint32_t keyScore(std::uint16_t mapId, std::uint16_t level, std::size_t index) {
    const LevelData* record = LevelManager::getInstance()->tryGetLevel(mapId, level);
    if (!record || record->getScores().empty()) {
        return 0;
    }
    return record->getScores()[std::min(index, record->getScores().size() - 1)];
}

// Takes only the three key kinds, as Record would index past the end of kSmallKeyX.
Node* keysIcon(NextTarget::Kind kind, const KeyPictures& pictures) {
    Node* icon = Node::create();
    place(icon, kit::sprite("Dialogs/BeginEndLevel/target_keys_background.png"));
    for (const float x : kSmallKeyX[static_cast<int>(kind)]) {
        place(icon, kit::sprite(pictures.earned), {x, 0}, {.scale = 0.4f, .rotation = 20});
    }
    return icon;
}

Node* recordIcon(const NextTarget& target) {
    Node* icon = Node::create();
    const Sprite* frame = place(icon, kit::sprite("Dialogs/BeginEndLevel/target_friend_frame.png"));
    // Without the frame there is no width to size the picture by, so the icon then stays empty.
    if (frame) {
        const float room = 0.6f * kit::designSize(frame).width;
        place(icon,
              TZPlayerPicture::create(target.userId, target.picture, TZPlayerPicture::toLongerSide(room)),
              kit::kOrigin, kit::kBehind);
    }
    return icon;
}

} // namespace

TZWindowLevelBegin* TZWindowLevelBegin::create(std::uint16_t level, Callback onClosed) {
    return engine::create<TZWindowLevelBegin>(level, std::move(onClosed));
}

bool TZWindowLevelBegin::init(std::uint16_t levelId, Callback onClosed) {
    mapId = GState::getInstance()->getCurrentMapId();
    level = levelId;
    // The cap at 3 lets calcNextTarget cast the count straight to a Kind: 1 earned key aims at
    // SecondKey, and 3 aim at Record.
    keys = std::min<int>(ScoreManager::getInstance()->getScore(mapId, level).earned, KeysRow::kKeyCount);
    const KeyPictures pictures = KeyPictures::ofCurrentMap();

    setTag(static_cast<int>(Result::Dismissed));
    initFrame({680, 720}, std::move(onClosed));
    setTitle(fmt::format("{} {}", kit::popupTexts(kTexts)["level"], level));
    add(KeysRow::create(keys, pictures));
    loadNextTarget(pictures);
    loadFriends(/*fetchWhenMissing=*/true);
    add(BoosterRow::create(*this));
    add(kit::sprite("Dialogs/BeginEndLevel/bottom_frame_1_button.png"), kPlaySpot);
    playButton = add(kit::sparkling(kit::button(kit::kPlay, {this, &TZWindowLevelBegin::onClickPlay})),
                     kPlaySpot, {.z = kit::kSparkle, .scale = 1.1f, .anchor = anchor::kBottomLeft});
    playButton->setEnabled(false);

    kit::listen(this, ScoreManager::sigHighScoresUpdated, &TZWindowLevelBegin::onHighScoreUpdated);
    return true;
}

NextTarget TZWindowLevelBegin::calcNextTarget() const {
    NextTarget target{.kind = static_cast<NextTarget::Kind>(keys), .text = kit::popupTexts(kTexts)["target"]};
    if (target.kind != NextTarget::Kind::Record) {
        target.score = keyScore(mapId, level, keys);
        return target;
    }
    // With all keys earned the aim is the player's own record, which a friend's score can replace
    // only on maps that offer the ranking.
    const UserProfile* player = UserProfile::getInstance();
    target.score = player->getScore(mapId, level).score;
    target.userId = player->getCorvexId();
    target.picture = player->getPicture();
    if (TZWindowLevelFriends::isOffered(mapId)) {
        aimAtNextFriend(target);
    }
    return target;
}

// Replaces the player's own record by the lowest that a friend has above it.
void TZWindowLevelBegin::aimAtNextFriend(NextTarget& target) const {
    const std::uint32_t own = target.score;
    for (const HighScore& line : ScoreManager::getInstance()->getHighScore(mapId, level, false)) {
        // While target.score still equals own, no rival has been taken, since a rival must score
        // more than own. With own at 500 and lines of 900, 400 and 700, the target goes to 900,
        // skips 400 and ends at 700. The order of the lines does not matter.
        const bool closer = line.score > own && (target.score == own || line.score < target.score);
        // The friend is looked up only for a closer line, and one without a profile leaves the
        // target as it was.
        if (const auto rival = closer ? LevelFriendData::ofFriend(line) : std::nullopt) {
            target.score = rival->score;
            target.userId = rival->userId;
            target.picture = rival->picture;
        }
    }
}

void TZWindowLevelBegin::loadNextTarget(const KeyPictures& pictures) {
    const NextTarget target = calcNextTarget();
    Node* frame = add(kit::sprite("Dialogs/BeginEndLevel/target_frame.png"), kTargetSpot, kit::kAbovePlate);
    place(frame, kit::label(fmt::format("{} {}", target.text, target.score), 34, {kWhite, {90, 31, 0}}),
          kit::kCenter);
    add(target.kind == NextTarget::Kind::Record ? recordIcon(target) : keysIcon(target.kind, pictures),
        kTargetSpot.moved(-160, 0), {.z = kit::kAbovePlate, .scale = 1.1f});
}

void TZWindowLevelBegin::loadFriends(bool fetchWhenMissing) {
    if (TZWindowLevelFriends::isOffered(mapId) &&
        !ScoreManager::getInstance()->getHighScore(mapId, level, fetchWhenMissing).empty()) {
        friends = TZWindowLevelFriends::create(mapId, level, "begin");
        friends->hideBehind(*this);
    }
}

void TZWindowLevelBegin::open() {
    // A second call must not move the window aside again.
    if (getIsOpen()) {
        return;
    }
    TZDialogWindow::open();
    if (friends) {
        showFriends();
    } else {
        playButton->setEnabled(true);
    }
}

void TZWindowLevelBegin::showFriends() {
    if (friends->isEmpty()) {
        return onShowFriends();
    }
    // Half the ranking's width at the window's scale: a ranking 300 wide at scale 0.8 shifts the
    // window 120 to the left.
    const Vec2 aside{-friends->getContentSize().width / 2 * getScaleX(), 0};
    runAction(act::sequence(act::delay(kFriendsDelay), act::ease(Ease::SineOut, act::moveBy(0.5f, aside)),
                            act::call(this, &TZWindowLevelBegin::onShowFriends)));
    friends->slideOut(kFriendsDelay, 0.8f);
}

void TZWindowLevelBegin::onShowFriends() {
    friends->setEnabled(true);
    playButton->setEnabled(true);
}

// This is the answer to a fetch: were it to fetch again, a level that nobody has played would never rest.
void TZWindowLevelBegin::onHighScoreUpdated() {
    // A ranking already built is kept, so later updates do not add a second one.
    if (friends || !getIsOpen()) {
        return;
    }
    loadFriends(/*fetchWhenMissing=*/false);
    if (friends) {
        showFriends();
    }
}
