#include "utils/DepLink.h"

DepLink* DepLink::getInstance() {
    static DepLink instance;
    return &instance;
}

void DepLink::parse(const std::string& link) {
    using namespace DepLinkCode;

    clear();
    for (const char* candidate : {WIN_INBOX, WIN_SHOP, WIN_BUY_CRYSTALS, WIN_BUY_COINS, WIN_BUY_PACKAGES,
                                  WIN_BONUS_LOCATION, WIN_BEGIN_LEVEL, WIN_UNLOCK, WIN_SPECIAL_OFFER}) {
        if (link.find(candidate) != std::string::npos) {
            code = candidate;
            break;
        }
    }
    // A link to a level opens nothing, yet it outranks the codes after it.
    if (hasCode(WIN_BEGIN_LEVEL)) {
        clear();
    }
}
