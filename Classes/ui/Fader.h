#pragma once

namespace engine {
class Node;
}

// Fades a part of a control in or out, and keeps it hidden while it is out. A fade that is already under way
// goes on; one in the other direction stops. A null node is passed over.
void fadeShown(engine::Node* node, bool shown, float seconds);
