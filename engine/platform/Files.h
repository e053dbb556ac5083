#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds and reads the game's files, and knows where it may write. Safe to use from any thread.
//
// An absolute name stands for itself. Any other name is looked for in each search path in turn, and then
// in the asset root. Every folder that this class returns ends in "/". Nothing here reports a missing
// asset, since only the caller knows whether a file is optional.
class Files {
public:
    Files() = delete;

    // The host sets both folders before launch.
    static void setAssetRoot(std::string_view folder);
    static void setWritablePath(std::string_view folder);
    static std::string assetRoot();
    static std::string writablePath();

    // Earlier paths win. A relative path, such as "NonRetina", is a folder of the asset root.
    static void setSearchPaths(std::vector<std::string> folders);
    static std::vector<std::string> searchPaths();
    // Where a relative name was found is remembered until the folders are set again, or until this is
    // called: whoever adds or removes files under a search path calls it.
    static void forgetFound();

    // The file-system path of the file, if there is such a file. A folder is not a file.
    static std::optional<std::string> find(std::string_view name);
    // As find(), but a name that is found nowhere comes back unchanged.
    static std::string fullPath(std::string_view name);
    static bool exists(std::string_view name);

    // Every byte of the file; nothing when it is absent or cannot be read to its end.
    static std::optional<std::string> read(std::string_view name);
};

} // namespace engine
