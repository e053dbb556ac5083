#include "backend/stores/PaymentIds.h"

#include <algorithm>

namespace vyr {
namespace {

constexpr size_t kIdSize = sizeof(uint64_t);
constexpr int kBitsPerByte = 8;

} // namespace

PaymentIds PaymentIds::read(std::string_view bytes) {
    PaymentIds ids;
    ids.mIds.reserve(bytes.size() / kIdSize);
    for (; bytes.size() >= kIdSize; bytes.remove_prefix(kIdSize)) {
        uint64_t id = 0;
        for (size_t index = 0; index < kIdSize; ++index) {
            id |= uint64_t{static_cast<unsigned char>(bytes[index])} << (kBitsPerByte * index);
        }
        ids.mIds.push_back(id);
    }
    // What this class writes is in order already.
    if (!std::ranges::is_sorted(ids.mIds)) {
        std::ranges::sort(ids.mIds);
    }
    const auto repeats = std::ranges::unique(ids.mIds);
    ids.mIds.erase(repeats.begin(), repeats.end());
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
    size_t at = bytes.size();
    bytes.resize(at + kIdSize * mIds.size());
    for (const uint64_t id : mIds) {
        for (size_t index = 0; index < kIdSize; ++index) {
            bytes[at++] = static_cast<char>(id >> (kBitsPerByte * index));
        }
    }
}

} // namespace vyr
