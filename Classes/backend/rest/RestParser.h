#pragma once

#include "backend/JsonText.h"
#include "backend/records/HighScore.h"
#include "backend/records/Identity.h"
#include "backend/records/Inbox.h"
#include "backend/records/Package.h"
#include "backend/records/Product.h"
#include "backend/records/Property.h"
#include "backend/records/Purchase.h"
#include "backend/records/Score.h"

#include <string>
#include <vector>

namespace vyr {

// Reads the server's replies, {"class":…,"properties":…}, into records. A reader gives false for a reply of
// another class, fills absent members with defaults, and throws a std::exception when the reply is misshapen.
class RestParser {
public:
    // The class may be one name or a list of names.
    static bool has_class(const Json& reply, const std::string& name);
    // A member that is no string gives its JSON text.
    static std::string get_string(const Json& object, const std::string& key,
                                  const std::string& fallback = {});
    // T is unsigned short, unsigned int or double. The member may be a number or the text of one.
    template <class T>
    static T get_number(const Json& object, const std::string& key, T fallback = {});

    static bool parseScores(const Json& reply, std::vector<Score>& scores);
    static bool parseHighScores(const Json& reply, std::vector<HighScore>& rankings);
    static bool parseGifts(const Json& reply, std::vector<InboxGift>& gifts);
    static bool parseRequests(const Json& reply, std::vector<InboxRequest>& requests);
    static bool parseIdentities(const Json& reply, std::vector<Identity>& identities);
    static bool parseUpdates(const Json& reply, std::vector<Package>& packages);
    static bool parseProducts(const Json& reply, std::vector<Product>& products,
                              std::vector<Purchase>& purchases);
    static bool parseUser(const Json& reply, Property& fields);
    static bool parseSettings(const Json& reply, Property& settings);
    static bool parseChallenge(const Json& reply, Property& values);

    // Empty for a reply that is no error.
    static std::string getErrorCode(const Json& reply);
    // The ETag among raw header lines, with any quotes that the server put around it.
    static bool parseChecksum(const std::string& headerText, std::string& checksum);
};

} // namespace vyr
