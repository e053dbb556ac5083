#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// A fresh folder that goes, with all that is in it, when the object does in the process that made it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

private:
    std::filesystem::path folder;
    pid_t maker;
};

// Makes the file's folders too.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
// Empty when there is no such file.
std::string readFile(const std::filesystem::path& file);

} // namespace test
