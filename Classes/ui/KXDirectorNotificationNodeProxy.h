#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

// The two passes of a frame: the scheduler's update, and the drawing above the running scene.
enum class KXDIRECTORNOTIFICATIONNODE_CHILD_MODE { Update = 0, Visit = 1 };

// Visits nodes that belong to no scene once a frame, and posts notifications that were put off until then.
class KXDirectorNotificationNodeProxy : public engine::Node {
public:
    using Mode = KXDIRECTORNOTIFICATIONNODE_CHILD_MODE;

    static KXDirectorNotificationNodeProxy* sharedDirectorNotificationNodeProxy();

    // The first node of a pass starts that pass. Nodes are only observed.
    void addChild(engine::Node* node, Mode mode);
    void removeChild(engine::Node* node);
    // Posts the notification in the next pass, before or after its nodes are visited.
    void addNotification(std::string name, engine::Object* object, Mode mode, bool beforeChildren);

    void update(float dt) override;
    void visit() override;

private:
    struct BufferedNotificationItem {
        std::string name;
        engine::WeakRef<engine::Object> object;
        bool beforeChildren;
    };

    struct Pass {
        void run();

        std::vector<engine::WeakRef<engine::Node>> nodes;
        std::vector<BufferedNotificationItem> notifications;
    };

    KXDirectorNotificationNodeProxy() = default;

    Pass& passOf(Mode mode) { return mode == Mode::Update ? updatePass : visitPass; }
    void becomeNotificationNode();

    Pass updatePass;
    Pass visitPass;
    // The director held the only reference to the node that this one took over from.
    engine::Ref<engine::Node> displaced;
};
