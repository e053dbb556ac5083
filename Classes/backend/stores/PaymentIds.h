#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

// A set of payment ids, held in ascending order in one array, so that a lookup is a binary search and the
// whole set goes to a file, or comes from one, as a single run of bytes: eight little-endian bytes an id.
class PaymentIds {
public:
    PaymentIds() = default;
    // The ids of every whole block of eight bytes, in any order and each as often as it comes; a shorter
    // remainder holds no id.
    static PaymentIds read(std::string_view bytes);

    bool contains(uint64_t id) const;
    void insert(uint64_t id);
    bool empty() const { return mIds.empty(); }

    // Each id once, in ascending order.
    void appendTo(std::string& bytes) const;

private:
    std::vector<uint64_t> mIds;
};

} // namespace vyr
