#include "engine/input/TouchDispatcher.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

TouchDispatcher& TouchDispatcher::getInstance() {
    static auto* instance = new TouchDispatcher;
    return *instance;
}

void TouchDispatcher::add(Object* owner, TouchDelegate* delegate, int priority, bool swallows) {
    auto handler = take(delegate);
    if (!handler) {
        handler = std::make_shared<Handler>(Handler{.owner = owner, .delegate = delegate});
    }
    handler->priority = priority;
    handler->swallows = swallows;
    insert(std::move(handler));
}

void TouchDispatcher::removeDelegate(const TouchDelegate* delegate) {
    if (const auto handler = take(delegate)) {
        releaseAtEndOfFrame(handler->owner);
    }
}

void TouchDispatcher::setPriority(const TouchDelegate* delegate, int priority) {
    if (auto handler = take(delegate)) {
        handler->priority = priority;
        insert(std::move(handler));
    }
}

std::shared_ptr<TouchDispatcher::Handler> TouchDispatcher::take(const TouchDelegate* delegate) {
    const auto found = std::ranges::find(handlers, delegate, &Handler::delegate);
    if (found == handlers.end()) {
        return nullptr;
    }
    auto handler = std::move(*found);
    handlers.erase(found);
    return handler;
}

void TouchDispatcher::insert(std::shared_ptr<Handler> handler) {
    const auto place = std::ranges::lower_bound(handlers, handler->priority, {}, &Handler::priority);
    handlers.insert(place, std::move(handler));
}

void TouchDispatcher::dispatch(TouchPhase phase, Touch& touch) {
    const Ref<Touch> keepAlive{&touch};
    if (phase == TouchPhase::Began) {
        offer(touch);
    } else {
        follow(phase, touch);
    }
}

void TouchDispatcher::offer(Touch& touch) {
    for (const auto& handler : std::vector{handlers}) {
        if (!enabled || !handler->owner || !handler->delegate->onTouchBegan(touch)) {
            continue;
        }
        handler->claims.emplace_back(&touch);
        if (handler->swallows) {
            return;
        }
    }
}

void TouchDispatcher::follow(TouchPhase phase, Touch& touch) {
    for (const auto& handler : std::vector{handlers}) {
        const bool claimed = phase == TouchPhase::Moved
                                 ? std::ranges::count(handler->claims, &touch, &Ref<Touch>::get) > 0
                                 : std::erase(handler->claims, &touch) > 0;
        if (!claimed || !enabled || !handler->owner) {
            continue;
        }
        switch (phase) {
        case TouchPhase::Moved: handler->delegate->onTouchMoved(touch); break;
        case TouchPhase::Ended: handler->delegate->onTouchEnded(touch); break;
        default: handler->delegate->onTouchCancelled(touch); break;
        }
    }
}

void TouchDispatcher::handleDeviceTouch(TouchPhase phase, int id, Vec2 viewPoint) {
    const Vec2 point = Director::getInstance().convertToWorld(viewPoint);
    const auto finger = fingers.find(id);
    const Ref<Touch> held = finger == fingers.end() ? nullptr : finger->second;

    if (phase == TouchPhase::Began) {
        // A finger cannot land twice: the host must have lost its end.
        if (held) {
            dispatch(TouchPhase::Cancelled, *held);
        }
        dispatch(phase, *(fingers[id] = makeRef<Touch>(id, point)));
    } else if (held) {
        if (phase != TouchPhase::Moved) {
            fingers.erase(finger);
        }
        held->moveTo(point);
        dispatch(phase, *held);
    }
}

void TouchDispatcher::clear() {
    while (!handlers.empty()) {
        removeDelegate(handlers.back()->delegate);
    }
    fingers.clear();
    enabled = true;
}

} // namespace engine
