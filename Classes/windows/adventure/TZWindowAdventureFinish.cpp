/*
 * Builds the window that congratulates the player on a finished adventure. The name and the prize
 * come from the data file in the adventure's package, the other texts from the shared popup texts.
 * The avatar and the treasure are added between the two messages, and the button just closes the
 * window. Nothing is paid here; the prize is only shown.
 */
#include "windows/adventure/TZWindowAdventureFinish.h"

#include "dialogs/Kit.h"
#include "state/GState.h"
#include "state/content/PictureManager.h"
#include "state/player/UserProfile.h"
#include "ui/KXSprite.h"
#include "ui/KXStrings.h"
#include "utils/TZDataReader.h"

using namespace engine;

namespace {

KXLabelTTF* message(const std::string& text) {
    return kit::label(text, 42, {{100, 8, 8}, {245, 245, 220}},
                      {.box = {700, 50}, .fit = {650, 50}, .verticalAlign = VAlign::Top});
}

Sprite* playerPicture() {
    // A guest gets a fixed picture; for other players the picture manager is asked by id and
    // stored picture.
    if (GState::getInstance()->isAuthMode(AuthMode::Guest)) {
        return kit::sprite("Menu/Interface/guest_avatar.png");
    }
    const UserProfile* player = UserProfile::getInstance();
    return PictureManager::getInstance()->getPicture(player->getCorvexId(), player->getPicture());
}

} // namespace

TZWindowAdventureFinish* TZWindowAdventureFinish::create(const AdventureManager::Adventure& adventure,
                                                         Callback onClosed) {
    return engine::create<TZWindowAdventureFinish>(adventure, std::move(onClosed));
}

bool TZWindowAdventureFinish::init(const AdventureManager::Adventure& adventure, Callback onClosed) {
    const Texts texts = kit::popupTexts("bonus_location/complete_popup");
    TZDataReader reader;
    // Has to be loaded before the title and the prize are read from it below.
    reader.loadXML("/data.xml", adventure.path);

    initFrame({740, 720}, std::move(onClosed));
    setTitle(reader.getTranslation().get("location_name", ""));
    add(message(texts["message_1"]), {0, 250}, kit::kAbovePlate);
    addAvatar();
    // The prize goes into the message as the text that stands in the package, without being parsed
    // as a number.
    add(message(KXStrings::ReplaceAll(texts["message_2"], "@COINS@", reader.getParameter("prize"))), {0, -80},
        kit::kAbovePlate);
    addTreasure();
    add(kit::sprite("Dialogs/Interface/bottom_frame_for_button.png"), {0, -260}, kit::kFront);
    // The button shares the position and depth of the frame above, so it is added after it to be
    // drawn on top.
    add(kit::button(kit::kGreen, {350, 75}, {texts["button"], 46, kit::kOnGreen},
                    {this, &TZWindowAdventureFinish::onClickShare}),
        {0, -260}, {.z = kit::kFront, .tag = kConfirmTag});
    return true;
}

// The picture shows through the opening in the slot.
void TZWindowAdventureFinish::addAvatar() {
    constexpr float kOpeningShare = 0.32f;
    const Node* slot = add(KXSprite::create("Dialogs/avatar_slot.jpg"), {0, 70}, {.scale = 1.15f});
    Sprite* avatar = add(playerPicture(), {-10, 70}, kit::kBehind);
    if (slot && avatar) {
        // The opening takes 0.32 of the slot's width and height. A slot of 400 by 400 gives 128 by
        // 128, so an avatar of 64 by 64 is scaled by 2. Both directions are scaled on their own,
        // so a picture that is not square is stretched to fit.
        const Vec2 scale =
            slot->getContentSize().at(kOpeningShare, kOpeningShare) / avatar->getContentSize().at(1, 1);
        avatar->setScaleX(scale.x);
        avatar->setScaleY(scale.y);
    }
}

void TZWindowAdventureFinish::addTreasure() {
    add(kit::shine(), {0, -160}, {.scale = 1.7f, .opacity = 150});
    add(kit::sprite("Dialogs/Buy/coins2.png"), {-70, -150});
    add(kit::sprite("Dialogs/Buy/coins2.png"), {70, -150});
    add(kit::sprite("Dialogs/Buy/coins3.png"), {0, -170});
}
