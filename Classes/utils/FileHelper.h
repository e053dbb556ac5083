#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// File-system operations that report failure by their result and never throw.
// Folder paths end with "/". Only isFileExist, getFullPath and getFileContent see packaged files.
class FileHelper {
public:
    // The engine's view: an absolute path, or a name found through the search paths.
    static bool isFileExist(const std::string& path);
    static std::string getFullPath(const std::string& name);
    static std::string getFileContent(const std::string& path);
    // The engine's answer on the first call that has one, for the rest of the process.
    static std::string getWritablePath();

    // These look only at the text of a path.
    static bool isDirectory(const std::string& path);
    static std::string getFileName(const std::string& path);
    static std::string getFileExtension(const std::string& path);
    // Whether the path, appended to some folder, climbs out of that folder.
    static bool leavesFolder(const std::string& path);
    // Whether the text can name an entry of a folder, and nothing else.
    static bool isPlainFileName(std::string_view name);

    static bool isDirectoryExist(const std::string& path);
    // The working folder, ending with "/" as every folder path does.
    static std::string getCurrentPath();
    static std::size_t getFileSize(const std::string& path);
    // The time of the last status change, which is the nearest thing POSIX has to a creation time.
    static std::int64_t getFileCreated(const std::string& path);
    static std::int64_t getFileModified(const std::string& path);

    // Unsorted. Each entry is the folder's text followed by the entry's name.
    static std::vector<std::string> getFiles(const std::string& folder);
    static std::vector<std::string> getFolders(const std::string& folder);

    // Makes every missing level of an absolute path.
    static bool createDirectory(const std::string& path);
    // Deletes what it can of a tree, unlinking links without following them, and leaves a plain file. False
    // only for an empty path or the root, which are refused.
    static bool removeDirectory(const std::string& path);
    static bool remove(const std::string& path);
    static bool rename(const std::string& from, const std::string& to);

    static bool readData(const std::string& path, std::string& out);
    static bool saveData(const std::string& path, const std::string& data);
    // Returns once what was written to the file, or to the folder's list of names, is on the disk.
    static bool flushToDisk(const std::string& path);
};
