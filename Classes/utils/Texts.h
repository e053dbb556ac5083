#pragma once

#include "utils/Params.h"

#include <string>

// The texts of one window or section in the active language.
class Texts {
public:
    Texts() = default;
    // The section's name only serves to report misses.
    Texts(std::string section, Params entries);

    // The text, or else the key itself, in which case the key is reported as a missing asset.
    std::string operator[](const std::string& key) const;

    bool has(const std::string& key) const { return entries.contains(key); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

    // Pairs of key and text, ordered by key.
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::string section;
    Params entries;
};
