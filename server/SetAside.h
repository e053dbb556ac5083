#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace server {

/// Moves files that cannot be used out of the way of new ones, keeping them beside themselves under names
/// with the date: "books.sqlite" becomes "books-damaged-2026-01-05-101500.sqlite", and "books.sqlite-wal"
/// follows it. Files that do not exist are passed over. Says so in one line on the standard error.
void setAside(const std::vector<std::filesystem::path>& files, std::string_view reason);

} // namespace server
