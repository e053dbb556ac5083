/*
 * Builds the JSON bodies of requests as text, without keeping any state. The functions fill fmt
 * templates, in which doubled braces stand for literal ones; free text passes through quote(), and
 * lists go through array(), which can also filter them. Whether a number is sent bare or as a
 * string is decided by the quotes in each template, so they are part of what the server sees.
 */
#include "backend/rest/RestBodies.h"

#include "backend/JsonText.h"
#include "backend/Text.h"
#include "backend/net/RestConfig.h"
#include "backend/rest/Variant.h"

#include <fmt/format.h>

#include <functional>

namespace vyr::body {
namespace {

struct SubRequest {
    Variant::Field field;
    const char* method;
    const char* path; // {} stands for the user
};

// The order of the rows is the order of the sub-requests in a batch. A path takes at most the one
// argument that batch() supplies; the row for packages has no {}, and fmt ignores the surplus
// argument.
constexpr SubRequest kSubRequests[] = {
    {Variant::USER_DATA, "GET", "/users/{}"},
    {Variant::SETTINGS, "GET", "/users/{}/settings"},
    {Variant::SCORES, "GET", "/users/{}/maps/0/levels"},
    {Variant::SCORE_CHECKSUM, "HEAD", "/users/{}/maps/0/levels"},
    {Variant::PRODUCTS, "GET", "/users/{}/products"},
    {Variant::PURCHASES, "GET", "/users/{}/products"},
    {Variant::REQUESTS, "GET", "/users/{}/requests"},
    {Variant::GIFTS, "GET", "/users/{}/gifts"},
    {Variant::PACKAGES, "GET", "/updates?lastUpdateId=1"},
    {Variant::IDENTITIES, "GET", "/users/{}/identities"},
};

// The result brings its own quotation marks, so templates put a bare {} where it goes.
std::string quote(const std::string& text) {
    return writeJson(text);
}

// Writes the elements that pass the filter as a JSON array.
template <class Range, class Writer, class Filter>
std::string array(const Range& elements, Writer write, Filter passes) {
    // Filtering comes before joining, so a skipped element leaves no stray comma. If nothing
    // passes, the result is "[]".
    std::vector<std::string> texts;
    for (const auto& element : elements) {
        if (passes(element)) {
            texts.push_back(write(element));
        }
    }
    return fmt::format("[{}]", fmt::join(texts, ","));
}

template <class Range, class Writer>
std::string array(const Range& elements, Writer write) {
    return array(elements, write, [](const auto&) { return true; });
}

constexpr auto hasReceiver = [](const auto& item) { return !item.to.empty(); };

// The test for empty text is needed because find_first_not_of also returns npos for an empty
// string. "12" passes; "12a" and "-5" do not.
bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// Level 7 with score 1500 and 2 earned gives [{"stage":"7","score":"1500","earned":"2"}].
std::string scores(const std::vector<Score>& list) {
    return array(list, [](const Score& score) {
        return fmt::format(R"({{"stage":"{}","score":"{}","earned":"{}"}})", score.level, score.score,
                           score.earned);
    });
}

std::string ids(const std::vector<std::string>& list) {
    return array(list, quote);
}

std::string gifts(const std::string& fromUserId, const std::vector<InboxGift>& list) {
    const auto write = [&](const InboxGift& gift) {
        return fmt::format(R"({{"fromUserId":{},"toUserId":{},"type":{},"value":"{}"}})", quote(fromUserId),
                           quote(gift.to), quote(gift.type), gift.value);
    };
    return array(list, write, hasReceiver);
}

std::string requests(const std::string& fromUserId, const std::vector<InboxRequest>& list) {
    const auto write = [&](const InboxRequest& request) {
        return fmt::format(R"({{"fromUserId":{},"toUserId":{},"type":{}}})", quote(fromUserId),
                           quote(request.to), quote(request.type));
    };
    return array(list, write, hasReceiver);
}

std::string order(const PurchaseOrder& order) {
    const auto write = [](const PurchaseOrder::Item& item) {
        return fmt::format(R"({{"productId":{},"discountId":{},"quantity":{},"currency":{}}})",
                           quote(item.productId), quote(item.discountId), item.quantity,
                           quote(item.currency));
    };
    // Numbers are bare here, and the flag is written as true or false, unlike in the log text of
    // an order.
    return fmt::format(R"({{"items":{},"mapId":{},"level":{},"inLevel":{}}})", array(order.items, write),
                       order.mapId, order.levelId, order.inGame);
}

std::string deletion(const std::string& userId, int64_t delay) {
    return fmt::format(R"({{"uid":[{}],"delay":{} }})", quote(userId), delay);
}

std::string identityLink(const Identity& identity) {
    return fmt::format(R"({{"externalId":{},"provider":{}}})", quote(identity.externalId),
                       quote(identity.provider.getKey()));
}

std::string identitySearch(const std::vector<std::string>& externalIds) {
    // std::identity writes the digits without quotes, which makes them JSON numbers. They are
    // never converted, so a long id cannot overflow: "12" and "a7" give {"externalIds":[12]}.
    return fmt::format(R"({{"externalIds":{}}})", array(externalIds, std::identity(), isNumber));
}

std::string batch(const std::string& userId, uint32_t fields) {
    // The products reply tells the purchases too.
    if (fields & Variant::PRODUCTS) {
        // Both rows ask for the same path, so this saves a second fetch. A mask with PURCHASES
        // alone keeps its row.
        fields &= ~Variant::PURCHASES;
    }
    const auto write = [&](const SubRequest& request) {
        // The version is put in front here, whereas the paths of single requests in RestApi are
        // passed without it. The path comes from the table at run time, hence fmt::runtime.
        const std::string url =
            RestConfig::REST_VERSION + fmt::format(fmt::runtime(request.path), percentEncode(userId));
        // The request id is the field's own bit value, which ties a sub-request to its
        // Variant::Field.
        return fmt::format(
            R"({{"requestId":{},"url":{},"method":"{}","query":{{}},"headers":{{}},"body":{{}}}})",
            static_cast<uint32_t>(request.field), quote(url), request.method);
    };
    return array(kSubRequests, write,
                 [&](const SubRequest& request) { return (fields & request.field) != 0; });
}

} // namespace vyr::body
