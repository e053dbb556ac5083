#pragma once

#include "dialogs/MapScreen.h"

// The butterfly event's own map: five stages along a path, of which only the next one can be played.
class ButterflyMap : public MapScreen {
public:
    // Null when the event's levels cannot be read.
    static ButterflyMap* create() { return engine::create<ButterflyMap>(); }
    bool init();

private:
    void addTitleBar();
    void addMarkers();
    void redrawMarkers();
    void onTouchObelisk();

    engine::Node* container = nullptr;
    engine::Node* markers = nullptr;
};
