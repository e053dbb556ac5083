#pragma once

#include "tests/support/Driver.h"

namespace test {

// The visible sprites below the node that show this picture file or sheet frame.
std::vector<engine::Node*> picturesIn(engine::Node* root, const std::string& name);
// Taps the last of those in the scene, and lets its button report.
void tapPicture(Driver& game, const std::string& name);

} // namespace test
