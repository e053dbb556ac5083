/*
 * Moves a group of files aside under one shared tag, so that a database and its companion files
 * can still be matched afterwards. The existing files are picked first, then a tag is found that
 * is free for all of them, and the renaming begins only after that.
 */
#include "server/SetAside.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ctime>

namespace server {

namespace {

namespace fs = std::filesystem;

// The tag goes before the last extension: "books.sqlite-wal" has the stem "books" and the
// extension ".sqlite-wal", so it keeps the same beginning as "books.sqlite".
fs::path keptName(const fs::path& file, const std::string& tag) {
    return file.parent_path() /
           fmt::format("{}-damaged-{}{}", file.stem().string(), tag, file.extension().string());
}

/// The date, and a number when files of this second are already there, so that nothing is overwritten.
std::string freeTag(const std::vector<fs::path>& files) {
    const std::string date = fmt::format("{:%Y-%m-%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    std::string tag = date;
    // A clash of one file moves the whole group on to the next tag: the bare date, then the date
    // with "-2", then with "-3".
    for (int count = 2;
         std::ranges::any_of(files, [&](const fs::path& file) { return exists(keptName(file, tag)); });
         ++count) {
        tag = fmt::format("{}-{}", date, count);
    }
    return tag;
}

} // namespace

void setAside(const std::vector<fs::path>& files, std::string_view reason) {
    std::vector<fs::path> present;
    std::ranges::copy_if(files, std::back_inserter(present),
                         [](const fs::path& file) { return exists(file); });
    if (present.empty()) {
        return;
    }
    const std::string tag = freeTag(present);
    std::vector<std::string> from;
    std::vector<std::string> to;
    for (const fs::path& file : present) {
        const fs::path kept = keptName(file, tag);
        fs::rename(file, kept);
        from.push_back(file.filename().string());
        to.push_back(kept.filename().string());
    }
    fmt::print(stderr, "server: {} could not be used ({}); kept as {}, and started anew\n",
               fmt::join(from, ", "), reason, fmt::join(to, ", "));
}

} // namespace server
