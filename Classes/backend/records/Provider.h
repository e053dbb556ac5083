#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

// Who vouches for an identity: the game's own accounts, a social network, or just this device.
class Provider {
public:
    enum Value : uint16_t { NONE = 0, CORVEX = 1, APPLE = 2, GOOGLE = 3, FB = 4, ANONYMOUS = 5 };

    constexpr Provider() = default;
    constexpr Provider(Value value) : mValue(value) {}

    // Both give NONE for what they do not know.
    static Provider get(short code);
    static Provider get(const std::string& key);
    static std::vector<Provider> getValues();

    constexpr Value getValue() const { return mValue; }
    constexpr bool isNone() const { return mValue == NONE; }
    // Not the same number as the value.
    short getCode() const;
    // The name on the wire.
    std::string getKey() const;

    bool operator==(const Provider&) const = default;

private:
    struct Entry {
        Value value;
        short code;
        std::string_view key;
    };

    static const std::array<Entry, 6> mData;

    Value mValue = NONE;
};

} // namespace vyr
