#pragma once

#include <filesystem>

namespace desktop {

// The folder that holds a player's data, claimed for this process for as long as the object lives.
class DataFolder {
public:
    // Makes the folder, for its owner only, if it is missing. Throws std::runtime_error when it cannot be
    // written or another game has it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // "tezmo" in the user's XDG data folder.
    static std::filesystem::path usualPath();

    // Absolute.
    const std::filesystem::path& path() const { return folder; }
    // A folder inside this one, made if it is missing.
    std::filesystem::path subfolder(const std::string& name) const;

private:
    std::filesystem::path folder;
    int descriptor = -1;
};

} // namespace desktop
