#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

// An ornament of the map: a picture of the chapter's effects folder, kept moving by the effect that its type
// names. One that cannot be made as described stays empty.
class MapObject : public engine::Node {
public:
    static MapObject* create(const std::string& type, std::uint16_t chapterId,
                             const std::vector<std::string>& params);
    bool init(const std::string& kind, std::uint16_t chapterId, const std::vector<std::string>& params);

    const std::string& getType() const { return type; }
    // That of its picture; zero without one.
    engine::Size getSize() const { return size; }

private:
    std::string type;
    engine::Size size;
};
