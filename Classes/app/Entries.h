#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/text/TextInput.h"

#include <string_view>

// The ways into the library. A Java shell reaches them through JniEntries.cpp; the desktop calls them as
// they are. All belong to the game thread, which is the one that holds the GL context.
//
// Before the first of them, the host sets the folders (engine::Files), the density (engine::Device) and the
// deployment settings.
namespace entries {

// A GL surface of this pixel size exists. The first call launches the game; a later one restores what was
// lost with the old context. The frame is always landscape.
void initRenderer(int width, int height);

// Brings the game up to the clock's frame time. Returns whether there is a new picture to show.
bool renderFrame();

// Either does nothing when the game is already there.
void enterBackground();
void enterForeground();

// The point is in frame pixels from the top left.
void touch(engine::TouchPhase phase, int finger, engine::Vec2 point);
// While the player is typing, the back key only puts the keyboard away.
void pressKey(engine::Key key);

// Whether the host should offer its keyboard. What is typed at other times is ignored.
bool wantsText();
void typeText(std::string_view text);
void pressEditKey(engine::EditKey key);

// Whether the game has asked to be closed.
bool wantsExit();
// Ends the game for good. The GL context must still exist.
void shutDown();

} // namespace entries
