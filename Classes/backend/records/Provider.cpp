/*
 * Translates providers to and from codes and names through one table: lookups search it, while the
 * getters index it, so its rows must follow the enum's order.
 */
#include "backend/records/Provider.h"

#include <algorithm>

namespace vyr {

// Indexed by value.
constinit const std::array<Provider::Entry, 6> Provider::mData{{
    {NONE, 0, "none"},
    {CORVEX, 1, "corvex"},
    {APPLE, 2, "apple"},
    {GOOGLE, 3, "google"},
    {FB, 5, "fb"},
    {ANONYMOUS, 6, "anonymous"},
}};

Provider Provider::get(short code) {
    // Codes skip 4: code 5 finds FB, whose value is 4, and code 4 gives NONE.
    const auto entry = std::ranges::find(mData, code, &Entry::code);
    return entry == mData.end() ? NONE : entry->value;
}

Provider Provider::get(const std::string& key) {
    const auto entry = std::ranges::find(mData, key, &Entry::key);
    return entry == mData.end() ? NONE : entry->value;
}

std::vector<Provider> Provider::getValues() {
    std::vector<Provider> providers;
    providers.reserve(mData.size());
    for (const Entry& entry : mData) {
        providers.emplace_back(entry.value);
    }
    return providers;
}

short Provider::getCode() const {
    return mValue < mData.size() ? mData[mValue].code : short{0};
}

std::string Provider::getKey() const {
    // No row is called "unknown", so get() turns that text into NONE.
    return std::string(mValue < mData.size() ? mData[mValue].key : "unknown");
}

} // namespace vyr
