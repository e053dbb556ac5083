#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <utility>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger, from the moment it lands until it lifts. Locations are world points.
class Touch : public Object {
public:
    // The game plays touches of its own; it marks them, so that a handler can tell them from the player's.
    enum class Source { Device, Marked };

    Touch(int id, Vec2 location, Source source = Source::Device)
        : id(id), source(source), start(location), previous(location), location(location) {}

    void moveTo(Vec2 point) { previous = std::exchange(location, point); }

    int getId() const { return id; }
    bool isMarked() const { return source == Source::Marked; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }

private:
    int id;
    Source source;
    Vec2 start;
    Vec2 previous;
    Vec2 location;
};

// Receives touches from the TouchDispatcher.
class TouchDelegate {
public:
    // True claims the touch: only then do its moves and its end arrive.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

protected:
    ~TouchDelegate() = default;
};

} // namespace engine
