/*
 * Runs a tagged fade on a node, where the tag tells a later call which direction is already under
 * way.
 */
#include "ui/Fader.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr int kFadeInTag = 88466;
constexpr int kFadeOutTag = 88467;

} // namespace

void fadeShown(Node* node, bool shown, float seconds) {
    if (!node) {
        return;
    }
    const int tag = shown ? kFadeInTag : kFadeOutTag;
    node->stopActionByTag(shown ? kFadeOutTag : kFadeInTag);
    if (node->getActionByTag(tag)) {
        return;
    }
    // The node is shown before it brightens and hidden only after it has dimmed, so both fades can
    // be seen.
    const ActionPtr fade = shown ? act::sequence(act::show(), act::fadeTo(seconds, kOpaque))
                                 : act::sequence(act::fadeTo(seconds, 0), act::hide());
    node->runAction(act::tagged(tag, fade));
}
