#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

#include <map>
#include <vector>

namespace engine {

// Offers each new touch to the delegates by ascending priority, until one that swallows has claimed it.
// Among equal priorities the delegate added last is asked first, as it usually lies on top.
//
// Handlers may add, remove and re-prioritise delegates, and dispatch other touches. A removed delegate hears
// nothing more; an added one takes part from the next event on.
class TouchDispatcher {
public:
    static TouchDispatcher& getInstance();

    // The delegate is kept alive until it is removed. Adding it again only changes its priority and flag.
    template <typename Delegate>
    void addDelegate(Delegate* delegate, int priority, bool swallows) {
        add(delegate, delegate, priority, swallows);
    }
    void removeDelegate(const TouchDelegate* delegate);
    // Does nothing for a delegate that has not been added.
    void setPriority(const TouchDelegate* delegate, int priority);

    // Claims belong to the touch object, not to its id.
    void dispatch(TouchPhase phase, Touch& touch);
    // For the host: an event of the finger `id`, in frame pixels from the top left.
    void handleDeviceTouch(TouchPhase phase, int id, Vec2 viewPoint);

    // While disabled, no delegate hears of any touch.
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    void clear();

private:
    struct Handler {
        Ref<Object> owner; // Null once removed.
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool swallows = false;
        std::vector<Ref<Touch>> claims;
    };

    void add(Object* owner, TouchDelegate* delegate, int priority, bool swallows);
    std::shared_ptr<Handler> take(const TouchDelegate* delegate);
    void insert(std::shared_ptr<Handler> handler);
    void offer(Touch& touch);
    void follow(TouchPhase phase, Touch& touch);

    std::vector<std::shared_ptr<Handler>> handlers;
    std::map<int, Ref<Touch>> fingers;
    bool enabled = true;
};

} // namespace engine
