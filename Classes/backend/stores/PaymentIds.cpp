/*
 * Keeps the ids sorted and unique, and converts them to and from bytes. Reading restores that
 * order whatever the bytes hold, and inserting preserves it; the binary searches depend on it.
 * Where the machine is little-endian, the array already has the file's layout and is copied whole.
 */
#include "backend/stores/PaymentIds.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vyr {
namespace {

constexpr size_t kIdSize = sizeof(uint64_t);
constexpr int kBitsPerByte = 8;

} // namespace

PaymentIds PaymentIds::read(std::string_view bytes) {
    PaymentIds ids;
    // The division drops a remainder: 20 bytes give two ids, and the last four are ignored.
    const size_t count = bytes.size() / kIdSize;
    ids.mIds.resize(count);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(ids.mIds.data(), bytes.data(), count * kIdSize);
    } else {
        for (uint64_t& id : ids.mIds) {
            for (size_t index = 0; index < kIdSize; ++index) {
                // Goes through unsigned char, since a negative char would set all the higher bits
                // of the id.
                id |= uint64_t{static_cast<unsigned char>(bytes[index])} << (kBitsPerByte * index);
            }
            bytes.remove_prefix(kIdSize);
        }
    }
    // What this class writes is in order already.
    if (!std::ranges::is_sorted(ids.mIds)) {
        std::ranges::sort(ids.mIds);
    }
    // Removes only equal neighbours, so it must come after the sort.
    ids.mIds.erase(std::unique(ids.mIds.begin(), ids.mIds.end()), ids.mIds.end());
    return ids;
}

bool PaymentIds::contains(uint64_t id) const {
    return std::ranges::binary_search(mIds, id);
}

void PaymentIds::insert(uint64_t id) {
    const auto place = std::ranges::lower_bound(mIds, id);
    if (place == mIds.end() || *place != id) {
        mIds.insert(place, id);
    }
}

void PaymentIds::appendTo(std::string& bytes) const {
    if constexpr (std::endian::native == std::endian::little) {
        bytes.append(reinterpret_cast<const char*>(mIds.data()), kIdSize * mIds.size());
    } else {
        for (const uint64_t id : mIds) {
            for (size_t index = 0; index < kIdSize; ++index) {
                bytes.push_back(static_cast<char>(id >> (kBitsPerByte * index)));
            }
        }
    }
}

} // namespace vyr
