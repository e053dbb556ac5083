/*
 * Turns parsed replies into records in layers: has_class checks what a reply is, the forEach
 * helpers walk its properties, and get_string and get_number read single members. The list readers
 * append to the containers they are given, without clearing them. A misshapen reply throws in the
 * middle of that walk, so records read earlier stay behind, and a caller that wants all or nothing
 * has to discard them.
 */
#include "backend/rest/RestParser.h"

#include "backend/net/RestClient.h"
#include "utils/TextValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vyr {
namespace {

using Strings = std::vector<std::string>;

// A string gives its bare characters. Anything else is serialised, so 5 becomes "5" and a JSON
// null becomes the text "null", which parseUser looks for.
std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : writeJson(value);
}

std::string text(const Json& object, const std::string& key) {
    return RestParser::get_string(object, key);
}

// The member if it is of that type, and otherwise null, which has no elements.
const Json& memberOfType(const Json& object, const char* key, Json::value_t type) {
    // Static, because the returned reference must outlive the call. In the other case it points
    // into object, which must stay alive while the result is used.
    static const Json none;
    const auto member = object.find(key);
    return member != object.end() && member->type() == type ? *member : none;
}

const Json& listMember(const Json& object, const char* key) {
    return memberOfType(object, key, Json::value_t::array);
}

// Visits the records of a list reply, each of which comes in an envelope of its own.
template <class Visitor>
bool forEachRecord(const Json& reply, const char* className, Visitor visit) {
    if (!RestParser::has_class(reply, className)) {
        return false;
    }
    // A missing "properties" throws, while a null one is walked as an empty list. An item without
    // its own "properties" throws too, after the visitor has seen the items before it.
    for (const Json& item : reply.at("properties")) {
        visit(item.at("properties"));
    }
    return true;
}

// Visits the names and texts of a reply that is one set of values.
template <class Visitor>
bool forEachValue(const Json& reply, const char* className, Visitor visit) {
    if (!RestParser::has_class(reply, className)) {
        return false;
    }
    // An empty set may also come as null or as an empty list.
    if (const Json& properties = reply.at("properties"); !properties.empty()) {
        // Throws unless this is an object, so a list with elements counts as misshapen.
        for (const auto& [key, value] : properties.get_ref<const Json::object_t&>()) {
            visit(key, textOf(value));
        }
    }
    return true;
}

Property readProps(const Json& owner) {
    Property props;
    for (const auto& [key, value] : memberOfType(owner, "props", Json::value_t::object).items()) {
        // A list of strings becomes one text, ["a","b"] giving "a,b". An element that is no string
        // throws.
        props.put(key,
                  value.is_array() ? fmt::to_string(fmt::join(value.get<Strings>(), ",")) : textOf(value));
    }
    return props;
}

std::vector<Product::Price> readPrices(const Json& owner) {
    std::vector<Product::Price> prices;
    for (const Json& price : listMember(owner, "prices")) {
        if (const std::string currency = text(price, "currency"); !currency.empty()) {
            // "pergentage" is how the server spells it.
            prices.push_back({currency, RestParser::get_number<double>(price, "amount"),
                              RestParser::get_number<double>(price, "pergentage")});
        }
    }
    return prices;
}

std::vector<Product::Discount> readDiscounts(const Json& product) {
    std::vector<Product::Discount> discounts;
    for (const Json& discount : listMember(product, "discounts")) {
        if (const std::string id = text(discount, "discountId"); !id.empty()) {
            discounts.push_back({id, readProps(discount), readPrices(discount),
                                 discount.value("additional_items", Strings())});
        }
    }
    return discounts;
}

} // namespace

bool RestParser::has_class(const Json& reply, const std::string& name) {
    // The quotes are part of the search, so the name score matches "score" and ["score","x"] but
    // not "highscore". A reply that is no object gives false.
    return reply.contains("class") && writeJson(reply["class"]).find('"' + name + '"') != std::string::npos;
}

std::string RestParser::get_string(const Json& object, const std::string& key, const std::string& fallback) {
    // Indexing a const object with a key it lacks is undefined, hence the check. A member that is
    // present but null gives the text "null", not the fallback.
    return object.contains(key) ? textOf(object[key]) : fallback;
}

template <class T>
T RestParser::get_number(const Json& object, const std::string& key, T fallback) {
    if (!object.contains(key)) {
        return fallback;
    }
    const Json& member = object[key];
    if (member.is_number()) {
        using Limits = std::numeric_limits<T>;
        // Casting a double that is out of range for T is undefined, so it is clamped first: for
        // unsigned short, 70000 gives 65535 and -5 gives 0. A fraction is cut off, 2.9 giving 2.
        return static_cast<T>(std::clamp<double>(member.get<double>(), Limits::lowest(), Limits::max()));
    }
    // "nan" and "inf" convert, but are no amounts.
    const std::optional<T> number = TextValue::parse<T>(member.get<std::string>());
    // Text that is no finite number is logged and replaced by the fallback, without failing the
    // reply. A member that is neither number nor string has already thrown above.
    if (number && std::isfinite(*number)) {
        return *number;
    }
    TextValue::logInvalid("RestParser:get_string", key);
    return fallback;
}

// The template's body is visible in this file alone, so a caller that needs another T must add a
// line here, or it will not link.
template unsigned short RestParser::get_number(const Json&, const std::string&, unsigned short);
template unsigned int RestParser::get_number(const Json&, const std::string&, unsigned int);
template double RestParser::get_number(const Json&, const std::string&, double);

bool RestParser::parseScores(const Json& reply, std::vector<Score>& scores) {
    if (!has_class(reply, "score")) {
        return false;
    }
    // Scores hold their fields directly, without the inner envelope that forEachRecord expects.
    for (const Json& item : reply.at("properties")) {
        scores.push_back(Score{get_number<uint16_t>(item, "stage"), get_number<uint32_t>(item, "score"),
                               get_number<uint16_t>(item, "earned")});
    }
    return true;
}

bool RestParser::parseHighScores(const Json& reply, std::vector<HighScore>& rankings) {
    return forEachRecord(reply, "highscore", [&](const Json& record) {
        // The reference stays valid because nothing else is added to rankings while the lines are
        // read. A record without "scores" throws and leaves this ranking behind with no lines.
        HighScore& ranking = rankings.emplace_back(get_number<uint16_t>(record, "level"));
        for (const Json& line : record.at("scores")) {
            ranking.add(text(line, "userId"), get_number<uint32_t>(line, "score"),
                        get_number<uint16_t>(line, "position"));
        }
    });
}

bool RestParser::parseGifts(const Json& reply, std::vector<InboxGift>& gifts) {
    return forEachRecord(reply, "gift", [&](const Json& record) {
        const InboxGift gift{.id = text(record, "id"),
                             .from = text(record, "fromUserId"),
                             .type = text(record, "type"),
                             .value = get_number<uint32_t>(record, "value"),
                             .status = InboxStatus::PENDING};
        // An unknown type is dropped without failing the reply, so the result can be true with an
        // empty list.
        if (InboxGiftType::isValid(gift.type)) {
            gifts.push_back(gift);
        }
    });
}

bool RestParser::parseRequests(const Json& reply, std::vector<InboxRequest>& requests) {
    return forEachRecord(reply, "request", [&](const Json& record) {
        const InboxRequest request{.id = text(record, "id"),
                                   .from = text(record, "fromUserId"),
                                   .type = text(record, "type"),
                                   .status = InboxStatus::PENDING};
        if (InboxRequestType::isValid(request.type)) {
            requests.push_back(request);
        }
    });
}

bool RestParser::parseIdentities(const Json& reply, std::vector<Identity>& identities) {
    return forEachRecord(reply, "identity", [&](const Json& record) {
        identities.push_back(
            {text(record, "userId"), text(record, "externalId"), Provider::get(text(record, "provider"))});
    });
}

bool RestParser::parseUpdates(const Json& reply, std::vector<Package>& packages) {
    return forEachRecord(reply, "update", [&](const Json& record) {
        packages.push_back({.id = text(record, "checksum"),
                            .name = text(record, "name"),
                            .key = text(record, "package_key"),
                            .type = text(record, "package_type"),
                            .ver = text(record, "app_version"),
                            .url = text(record, "url")});
    });
}

bool RestParser::parseProducts(const Json& reply, std::vector<Product>& products,
                               std::vector<Purchase>& purchases) {
    return forEachRecord(reply, "product", [&](const Json& record) {
        const std::string id = text(record, "productId");
        // A product without an id is passed over, along with any purchase it stands for.
        if (id.empty()) {
            return;
        }
        const Property props = readProps(record);
        products.push_back({id, text(record, "type"), props, readPrices(record), readDiscounts(record)});
        // An owned product goes into both lists, and its quantity and permanence come from the
        // product's own props. A missing flag counts as not purchased.
        if (record.value("purchased", false)) {
            purchases.push_back({.id = id,
                                 .quantity = static_cast<int16_t>(props.get("current_field_value", 0)),
                                 .permanent = props.get("permanent", false)});
        }
    });
}

bool RestParser::parseUser(const Json& reply, Property& fields) {
    return forEachValue(reply, "user", [&](const std::string& key, const std::string& value) {
        // A field that the server has no value for must not blank the local one.
        if (!value.empty() && value != "null") {
            fields.put(key, value);
        }
    });
}

// Unlike parseUser, this also hands on empty texts and "null".
bool RestParser::parseSettings(const Json& reply, Property& settings) {
    return forEachValue(reply, "settings",
                        [&](const std::string& key, const std::string& value) { settings.put(key, value); });
}

bool RestParser::parseChallenge(const Json& reply, Property& values) {
    constexpr const char* kClass = "bf-challenge";
    // forEachValue hands on the properties alone, so the class is added here. A challenge without
    // values therefore still gives a set that holds its class.
    if (has_class(reply, kClass)) {
        values.put("class", kClass);
    }
    return forEachValue(reply, kClass,
                        [&](const std::string& key, const std::string& value) { values.put(key, value); });
}

std::string RestParser::getErrorCode(const Json& reply) {
    // A numeric code comes out as text. An error without a code looks the same as no error, and
    // one without "properties" throws.
    return has_class(reply, "error") ? text(reply.at("properties"), "code") : std::string();
}

bool RestParser::parseChecksum(const std::string& headerText, std::string& checksum) {
    if (headerText.empty()) {
        return false;
    }
    // The argument is overwritten even when the result is false.
    checksum = RestClient::parseHeaders(headerText)["etag"];
    return !checksum.empty();
}

} // namespace vyr
