/*
 * Lists, sends, accepts and deletes gifts and requests, which share one inbox and are told apart
 * by their kind. Sending goes through outgoing, which checks the whole list before anything is
 * delivered. Accepting and deleting both go through take, which removes the items, and accepting
 * then acts on what was removed. A granted request changes no balance: it becomes a gift that the
 * asker finds in their own inbox.
 */
#include "server/endpoints/Endpoints.h"

#include <set>

namespace server {

namespace {

const std::set<std::string> kGiftTypes{"life", "coins", "crystals", "orb", "unlock"};
const std::set<std::string> kRequestTypes{"life", "unlock"};

Reply list(const Call& call, InboxKind kind, const char* name) {
    Json items = Json::array();
    for (const InboxItem& item : call.books.inbox(call.account)) {
        if (item.kind == kind) {
            items.push_back(envelope(
                name,
                {{"id", item.id}, {"fromUserId", item.from}, {"type", item.type}, {"value", item.value}}));
        }
    }
    return {envelope(name, items)};
}

/// The items that the bearer sends, less those to someone who no longer plays.
std::vector<InboxItem> outgoing(const Call& call, InboxKind kind, const std::set<std::string>& types) {
    std::vector<InboxItem> items;
    for (const Json& entry : parseList(call.request.body)) {
        // An entry without a "value" counts as "0"; the other fields are required, since at()
        // throws when one is absent.
        const InboxItem item{.kind = kind,
                             .from = entry.at("fromUserId"),
                             .to = entry.at("toUserId"),
                             .type = entry.at("type"),
                             .value = parseNumber(entry.value("value", "0"), kMax32)};
        // The sender is named in the body, so it has to be matched with the bearer, or one player
        // could send in another's name.
        if (item.from != call.account) {
            throw Refusal::forbidden();
        }
        if (!types.contains(item.type)) {
            throw Refusal::malformed();
        }
        if (call.books.hasUser(item.to)) {
            items.push_back(item);
        }
    }
    return items;
}

/// Takes the listed items out of the bearer's inbox. Those already gone are passed over, so each counts once.
std::vector<InboxItem> take(const Call& call, InboxKind kind) {
    // Read into a set, so an id listed twice is taken once.
    const auto ids = parseList(call.request.body).get<std::set<std::string>>();
    std::vector<InboxItem> items = call.books.inbox(call.account);
    // Narrows the list by kind as well as by id: given the ids of a gift and of a request,
    // deleteGifts removes the gift and leaves the request where it is.
    std::erase_if(items, [&](const InboxItem& item) { return item.kind != kind || !ids.contains(item.id); });
    for (const InboxItem& item : items) {
        call.books.removeFromInbox(item.id);
    }
    return items;
}

// Sender and receiver change places: when A asks B for a life, B's consent delivers a "life" gift
// of value 1 from B to A. If A no longer plays, nothing is sent.
void fulfil(Books& books, const InboxItem& request) {
    if (books.hasUser(request.from)) {
        books.deliver({.kind = InboxKind::Gift,
                       .from = request.to,
                       .to = request.from,
                       .type = request.type,
                       .value = 1});
    }
}

} // namespace

Reply getGifts(const Call& call) {
    return list(call, InboxKind::Gift, "gift");
}

Reply postGifts(const Call& call) {
    for (const InboxItem& gift : outgoing(call, InboxKind::Gift, kGiftTypes)) {
        call.books.deliver(gift);
    }
    return success();
}

Reply acceptGifts(const Call& call) {
    for (const InboxItem& gift : take(call, InboxKind::Gift)) {
        // Only these two types change a balance here; a gift of another type just leaves the
        // inbox.
        if (gift.type == "coins") {
            call.books.add(call.account, field::kCoins, gift.value);
        } else if (gift.type == "crystals") {
            call.books.add(call.account, field::kCrystals, gift.value);
        }
    }
    return success();
}

Reply deleteGifts(const Call& call) {
    // The returned items are dropped, which is all that sets deleting apart from accepting.
    take(call, InboxKind::Gift);
    return success();
}

Reply getRequests(const Call& call) {
    return list(call, InboxKind::Request, "request");
}

Reply postRequests(const Call& call) {
    for (const InboxItem& request : outgoing(call, InboxKind::Request, kRequestTypes)) {
        // Nobody reads a demo friend's inbox, so they say yes at once.
        if (call.books.isDemo(request.to)) {
            fulfil(call.books, request);
        } else {
            call.books.deliver(request);
        }
    }
    return success();
}

Reply acceptRequests(const Call& call) {
    // The requests have left the inbox before they are granted, so the same ids sent again find
    // nothing and produce no second gift.
    for (const InboxItem& request : take(call, InboxKind::Request)) {
        fulfil(call.books, request);
    }
    return success();
}

Reply deleteRequests(const Call& call) {
    take(call, InboxKind::Request);
    return success();
}

} // namespace server
