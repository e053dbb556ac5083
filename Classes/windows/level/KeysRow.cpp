/*
 * Lays out a row of three keys: empty pictures fill the places, and the earned ones spring in over
 * them one after another.
 */
#include "windows/level/KeysRow.h"

#include "dialogs/Kit.h"
#include "engine/actions/Actions.h"
#include "game/Dice.h"
#include "state/GState.h"
#include "ui/KXBlik.h"
#include "utils/TZDataReader.h"

#include <algorithm>

using namespace engine;

namespace {

// In the order in which they are earned.
constexpr kit::Spot kPlaces[KeysRow::kKeyCount] = {{0, 200}, {-175, 160}, {175, 160}};
constexpr int kKeyZ = kit::kOnTop;

// The times are drawn once for each key, so that a key keeps its own rhythm and the keys don't all
// glint together.
void glintNowAndThen(Node* key) {
    const float before = whim::fraction();
    const float sweep = 2 + whim::fraction();
    const float after = 2 + whim::fraction();
    key->runAction(
        act::forever(act::sequence(act::delay(before), KXBlik::create(sweep, 0.07f), act::delay(after))));
}

ActionPtr springIn(int index) {
    // Key 0 starts after 0.5 seconds, key 1 after 0.8 and key 2 after 1.1. The glint comes last in
    // the sequence, so it waits until the key has settled, 2 seconds after its start.
    return act::sequence(act::delay(0.5f + 0.3f * static_cast<float>(index)),
                         act::spawn(act::ease(Ease::SineOut, act::scaleTo(0.5f, 1.5f)),
                                    act::ease(Ease::SineIn, act::fadeTo(0.5f, kOpaque))),
                         act::elasticOut(act::scaleTo(1.5f, 0.96f)), act::call(&glintNowAndThen));
}

} // namespace

KeyPictures KeyPictures::ofCurrentMap() {
    const AdventureManager::Adventure& adventure = GState::getInstance()->getActiveAdventure();
    // Without a file of its own, a reader answers with the built-in pictures.
    TZDataReader design;
    if (!adventure.empty()) {
        design.loadXML("/data.xml", adventure.path);
    }
    return {.earned = design.getParameterFile("earned_full"),
            .empty = design.getParameterFile("earned_empty")};
}

KeysRow* KeysRow::create(int earned, const KeyPictures& pictures) {
    return engine::create<KeysRow>(earned, pictures);
}

bool KeysRow::init(int earned, const KeyPictures& pictures) {
    place(this, kit::sprite("Dialogs/BeginEndLevel/top_frame_for_keys.png"), {0, 180});
    for (const kit::Spot& spot : kPlaces) {
        place(this, kit::sprite(pictures.empty), spot, kKeyZ);
    }
    // The limit keeps a count above three from reading past kPlaces, and a count of zero leaves
    // just the empty places. An earned key starts out invisible and small, because springIn fades
    // it in and grows it from there.
    for (int index = 0; index < std::min(earned, kKeyCount); ++index) {
        if (Sprite* key = place(this, kit::sprite(pictures.earned), kPlaces[index],
                                {.z = kKeyZ, .scale = 0.8f, .rotation = 5, .opacity = 0})) {
            key->runAction(springIn(index));
        }
    }
    return true;
}
