#pragma once

#include <string>
#include <utility>

// The windows that a deep link can name.
namespace DepLinkCode {
inline constexpr char WIN_INBOX[] = "inb";
inline constexpr char WIN_SHOP[] = "shp";
inline constexpr char WIN_BUY_CRYSTALS[] = "buy1";
inline constexpr char WIN_BUY_COINS[] = "buy2";
inline constexpr char WIN_BUY_PACKAGES[] = "buy3";
inline constexpr char WIN_BONUS_LOCATION[] = "bnl";
inline constexpr char WIN_BEGIN_LEVEL[] = "lvl";
inline constexpr char WIN_UNLOCK[] = "unl";
inline constexpr char WIN_SPECIAL_OFFER[] = "spc";
} // namespace DepLinkCode

// Holds the code of the window that the world map opens when it starts.
class DepLink {
public:
    static DepLink* getInstance();

    // Takes the first known code that occurs anywhere in the link.
    void parse(const std::string& link);

    void setCode(std::string value) { code = std::move(value); }
    const std::string& getCode() const { return code; }
    bool hasCode(const std::string& value) const { return code == value; }
    void clear() { code.clear(); }

private:
    DepLink() = default;

    std::string code;
};
