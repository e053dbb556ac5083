#pragma once

#include "engine/render/SpriteFrame.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The frames of the loaded sheets, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Adds the frames of a plist sheet, and answers whether it could be read. A name that is taken keeps its
    // frame. The picture is the one that the sheet names, unless another is given. Repeating this is cheap.
    bool addSheet(const std::string& plistFile, const std::string& pictureFile = {});
    // Removes every frame that has one of the sheet's names.
    void removeSheet(const std::string& plistFile);

    // Null for an unknown name, which get reports as a missing asset and find does not.
    SpriteFrame* get(const std::string& name) const;
    SpriteFrame* find(const std::string& name) const;

    // Drops the frames that no sprite or animation holds. Adding their sheet brings them back.
    void removeUnused();
    void clear();

    // Changes whenever a name gains or loses its frame, so that a frame that was looked up may be kept
    // without a reference until then.
    std::uint64_t getVersion() const { return version; }

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> frames;
    std::uint64_t version = 0;
    // By full path, the sheets of which no frame has been removed since they were added.
    std::vector<std::string> completeSheets;
};

} // namespace engine
