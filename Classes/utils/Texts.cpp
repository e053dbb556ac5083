/*
 * Looks up a section's texts by key.
 */
#include "utils/Texts.h"

#include "engine/platform/MissingAssets.h"

Texts::Texts(std::string section, Params entries)
    : section(std::move(section)), entries(std::move(entries)) {}

std::string Texts::operator[](const std::string& key) const {
    if (const auto entry = entries.find(key); entry != entries.end()) {
        return entry->second;
    }
    // Key "title" in section "map" is reported as "map/title".
    engine::reportMissing(engine::AssetKind::Text, section + "/" + key);
    return key;
}
