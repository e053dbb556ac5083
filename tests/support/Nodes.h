#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

// Looks into a tree of nodes. Every list is in the tree's order, parents before children, and begins with
// the root itself if that qualifies; so what lies on top comes last.
namespace test {

enum class Hidden { Skipped, Included };

std::vector<engine::Node*> nodesIn(engine::Node* root, Hidden hidden = Hidden::Skipped);

template <typename T>
std::vector<T*> findAll(engine::Node* root, Hidden hidden = Hidden::Skipped) {
    std::vector<T*> found;
    for (engine::Node* node : nodesIn(root, hidden)) {
        if (auto* match = dynamic_cast<T*>(node)) {
            found.push_back(match);
        }
    }
    return found;
}

// What a label of any kind says; nothing for another node.
std::optional<std::string> textOf(const engine::Node& node);
std::vector<std::string> textsIn(engine::Node* root);

// The middle of the node's box, in the world.
engine::Vec2 centerOf(const engine::Node& node);

std::string nameOf(const std::type_info& type);
// The visible tree, a node a line, for a person to read.
std::string describe(engine::Node* root);

} // namespace test
