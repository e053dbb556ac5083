#pragma once

#include <map>

// Hands out touch priorities, so that each modal layer is asked before everything beneath it.
// A lower number is asked earlier. Objects register while they are built and free their entry when they die.
class TouchManager {
public:
    static constexpr int HIGHEST_PRIORITY = -(1 << 29);

    static TouchManager* getInstance();

    // Puts the object, registered already or not, above all others and returns its priority.
    int registerTopTouchPriority(const void* object);
    void freeTouchPriority(const void* object);
    int getCurrentTouchPriority() const;

    // What the world map gives to the buttons that it builds later, perhaps beneath an open dialog.
    void setMapTouchPriority(int priority) { mapTouchPriority = priority; }
    int getMapTouchPriority() const { return mapTouchPriority; }

private:
    TouchManager() = default;

    std::map<const void*, int> priorities;
    int mapTouchPriority = 0;
};
