#include "server/endpoints/Endpoints.h"

namespace server {

namespace {

constexpr char kMoreLivesProduct[] = "additional_4_lives";
constexpr char kMoreLives[] = "9";

/// The game's own currencies. Any other is real money, which the platform's store has already taken.
struct Purse {
    const char* currency;
    const char* field;
    const char* failReason;
};
constexpr Purse kPurses[] = {
    {"coins", field::kCoins, "insufficient_coins"},
    {"crystals", field::kCrystals, "insufficient_crystals"},
};

/// A declined order is an answer, not a refusal: the client tells the player what is short.
Reply declined(const char* reason) {
    return {envelope("purchase_status", {{"status", "failed"}, {"failReason", reason}})};
}

/// Lives, unlimited-lives time and the unlocked locations are left out: the client counts those itself.
void grant(const Call& call, const Offer& offer, bool inLevel) {
    if (offer.type == "package") {
        call.books.add(call.account, field::kCoins, offer.coins);
        call.books.add(call.account, field::kCrystals, offer.crystals);
    }
    // The client uses such a booster up the moment it is bought, and tells nobody.
    const bool spentAtOnce = inLevel && offer.isSingleUse();
    if ((offer.type == "orb" || offer.type == "consumable") && !spentAtOnce) {
        call.books.addPurchase(call.account, offer.product, 1);
    }
    if (offer.product == kMoreLivesProduct) {
        call.books.setFields(call.account, {{field::kMaxLives, kMoreLives}});
    }
}

void spendIfSingleUse(const Call& call, const std::string& product) {
    const auto offer = call.content.catalogue.find(product);
    if (offer && offer->isSingleUse()) {
        call.books.addPurchase(call.account, product, -1);
    }
}

} // namespace

void spendSingleUseBoosters(const Call& call) {
    for (const auto& [product, quantity] : call.books.purchases(call.account)) {
        spendIfSingleUse(call, product);
    }
}

Reply getProducts(const Call& call) {
    return {call.content.catalogue.describe(call.books.purchases(call.account))};
}

Reply useProducts(const Call& call) {
    for (const Json& product : parseList(call.request.body)) {
        spendIfSingleUse(call, product);
    }
    return success();
}

namespace {

constexpr char kCompleted[] = "completed";

/// Charges and credits the order, and tells how it ended. Like the client, this sells one of each item
/// whatever its "quantity".
std::string carryOut(const Call& call) {
    const Catalogue& catalogue = call.content.catalogue;
    const Json order = parseJson(call.request.body);
    const bool inLevel = order.at("inLevel");

    std::vector<Offer> goods;
    std::map<std::string, std::int64_t> bill;
    for (const Json& item : order.at("items")) {
        const auto offer = catalogue.find(item.at("productId"), item.at("discountId"));
        if (!offer) {
            return "unknown_product";
        }
        const Price price = offer->priceIn(item.at("currency"));
        bill[price.currency] += price.amount;
        goods.push_back(*offer);
        for (const std::string& product : offer->additional) {
            if (const auto extra = catalogue.find(product)) {
                goods.push_back(*extra);
            }
        }
    }

    for (const Purse& purse : kPurses) {
        if (bill[purse.currency] > 0 && call.books.number(call.account, purse.field) < bill[purse.currency]) {
            return purse.failReason;
        }
    }
    for (const Purse& purse : kPurses) {
        call.books.add(call.account, purse.field, -bill[purse.currency]);
    }
    for (const Offer& offer : goods) {
        grant(call, offer, inLevel);
    }
    return kCompleted;
}

/// A repeat of a completed order says so, since the client must not credit it again.
Reply outcomeReply(const std::string& outcome, bool repeated) {
    if (outcome != kCompleted) {
        return declined(outcome.c_str());
    }
    Json status{{"status", kCompleted}};
    if (repeated) {
        status["repeated"] = true;
    }
    return {envelope("purchase_status", status)};
}

/// Before orders had their table, an order's reply was kept with the other writes' replies, and that is the
/// only record that it was carried out.
bool completedBeforeOrdersHadTheirTable(const Call& call, const std::string& id) {
    const auto kept = call.books.keptReply(call.account, id);
    if (!kept) {
        return false;
    }
    const Json reply = Json::parse(kept->body, nullptr, false);
    return reply.is_object() && reply.value("class", "") == "purchase_status" &&
           reply.value("/properties/status"_json_pointer, "") == kCompleted;
}

} // namespace

/// An order that comes again under its id, however much later, is answered as before and credited once. A
/// declined order changed nothing, so it is carried out when it comes again.
Reply purchase(const Call& call) {
    const std::string& id = call.request.requestId;
    const bool named = !id.empty() && id.size() <= kMaxRequestIdBytes;
    if (named) {
        // A book of an earlier version holds the declined orders too.
        if (call.books.orderOutcome(call.account, id) == kCompleted) {
            return outcomeReply(kCompleted, true);
        }
        if (completedBeforeOrdersHadTheirTable(call, id)) {
            call.books.recordOrder(call.account, id, kCompleted);
            return outcomeReply(kCompleted, true);
        }
    }
    const std::string outcome = carryOut(call);
    if (named && outcome == kCompleted) {
        call.books.recordOrder(call.account, id, outcome);
    }
    return outcomeReply(outcome, false);
}

} // namespace server
