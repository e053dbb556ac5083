/*
 * Runs two independent passes, one from the scheduler's update and one when the director draws its
 * notification node, each posting its queued notifications around the visits to its nodes.
 * addChild starts the matching pass, whereas addNotification only queues and starts nothing. A
 * notification node that the director already had is kept alive and visited within the visit pass.
 */
#include "ui/KXDirectorNotificationNodeProxy.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

KXDirectorNotificationNodeProxy* KXDirectorNotificationNodeProxy::sharedDirectorNotificationNodeProxy() {
    // Never freed, so the director and the scheduler may hold it to the very end.
    static auto* const instance = new KXDirectorNotificationNodeProxy;
    return instance;
}

void KXDirectorNotificationNodeProxy::addChild(Node* node, Mode mode) {
    if (mode == Mode::Update) {
        Scheduler::getInstance().scheduleUpdate(this);
    } else {
        becomeNotificationNode();
    }
    // A null node still starts the pass, which is enough for posting notifications alone.
    if (node) {
        passOf(mode).nodes.emplace_back(node);
    }
}

void KXDirectorNotificationNodeProxy::removeChild(Node* node) {
    // The caller gives no mode, so both lists are searched, and each loses at most one entry.
    for (Pass* pass : {&updatePass, &visitPass}) {
        const auto found = std::ranges::find(pass->nodes, node, &WeakRef<Node>::get);
        if (found != pass->nodes.end()) {
            pass->nodes.erase(found);
        }
    }
}

void KXDirectorNotificationNodeProxy::addNotification(std::string name, Object* object, Mode mode,
                                                      bool beforeChildren) {
    passOf(mode).notifications.push_back({std::move(name), object, beforeChildren});
}

void KXDirectorNotificationNodeProxy::update(float) {
    updatePass.run();
}

void KXDirectorNotificationNodeProxy::visit() {
    visitPass.run();
}

void KXDirectorNotificationNodeProxy::becomeNotificationNode() {
    Director& director = Director::getInstance();
    Node* present = director.getNotificationNode();
    // Without the second test, a later call would add the proxy to its own pass, and visit would
    // recurse without end.
    if (present && present != this) {
        displaced = present;
        // Goes in ahead of the node that addChild is about to append, so it is drawn earlier,
        // beneath that one.
        visitPass.nodes.emplace_back(present);
    }
    director.setNotificationNode(this);
}

void KXDirectorNotificationNodeProxy::Pass::run() {
    // What is queued during this pass waits for the next.
    const auto due = std::exchange(notifications, {});
    const auto post = [&due](bool beforeChildren) {
        for (const BufferedNotificationItem& item : due) {
            if (item.beforeChildren == beforeChildren) {
                NotificationCenter::getInstance().post(item.name, item.object);
            }
        }
    };

    post(true);
    // By index, since a visit may change the list.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (Node* node = nodes[i]) {
            node->visit();
        }
    }
    post(false);
}
