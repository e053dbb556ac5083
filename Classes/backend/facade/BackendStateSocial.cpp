// The inbox and the list of friends.

#include "backend/Lookup.h"
#include "backend/Text.h"
#include "backend/facade/BackendState.h"
#include "backend/rest/RestApi.h"
#include "backend/stores/FriendManager.h"
#include "backend/stores/InboxManager.h"

namespace vyr {
namespace {

// An empty name or picture means that the provider did not tell, not that it is gone.
void refresh(FriendProfile& profile, const SocialFriend& social) {
    // With a new name and an empty picture, the profile takes the name and keeps the picture it
    // had.
    if (!social.name.empty()) {
        profile.setName(social.name);
    }
    if (!social.picture.empty()) {
        profile.setPicture(social.picture);
    }
}

// The stored friends that the provider still lists, refreshed. They are taken out of `unknown`.
std::vector<FriendProfile> keepListed(std::vector<FriendProfile> stored, const Provider& provider,
                                      std::vector<SocialFriend>& unknown) {
    // `stored` is a copy, so its profiles can be moved out. What remains in `unknown` afterwards
    // are the people who match no stored friend and still have to be searched for.
    std::vector<FriendProfile> kept;
    for (FriendProfile& profile : stored) {
        const std::string id = profile.getProviderId(provider);
        const auto listed = std::ranges::find(unknown, id, &SocialFriend::externalId);
        // A profile without an id at this provider must not match, or it would pair up with a
        // listed person whose id is empty too.
        if (!id.empty() && listed != unknown.end()) {
            // The profile is refreshed before it is moved away, and the entry is erased last,
            // because `listed` points into `unknown` and erasing ends its validity.
            refresh(profile, *listed);
            kept.push_back(std::move(profile));
            unknown.erase(listed);
        }
    }
    return kept;
}

// Adds the people for whom the server found an account.
std::vector<FriendProfile> addFound(std::vector<FriendProfile> friends, const std::vector<Identity>& found,
                                    const std::vector<SocialFriend>& searched) {
    // Each account ends up with one profile. One that is in the list already, also through an
    // earlier round of this loop, only takes on the provider id.
    for (const Identity& identity : found) {
        if (FriendProfile* known = findBy(friends, identity.userId, &FriendProfile::getCorvexId)) {
            // The pointer is used within its round only, since emplace_back below may move the
            // whole vector.
            known->setProviderId(identity.provider, identity.externalId);
        } else if (const SocialFriend* social =
                       findBy(searched, identity.externalId, &SocialFriend::externalId)) {
            // Reached only for an id that was searched for. An identity that matches neither a
            // friend nor a searched person is skipped.
            FriendProfile& profile = friends.emplace_back();
            profile.setCorvexId(identity.userId);
            profile.setProviderId(identity.provider, identity.externalId);
            refresh(profile, *social);
        }
    }
    return friends;
}

} // namespace

// `operation` is a pointer to a member of RestApi that takes the account, the items and a
// completion. Of three changed items, two ACCEPTED and one DELETED, the call for ACCEPTED sends
// two and the call for DELETED sends one. Without a matching item no request is made.
template <class Item, class Operation>
void BackendState::reportDecisions(const std::vector<Item>& changed, InboxStatus decision,
                                   Operation operation, const char* logPrefix) {
    std::vector<Item> items = changed;
    std::erase_if(items, [decision](const Item& item) { return item.status != decision; });
    if (!items.empty()) {
        (api().*operation)(currentAccount(), items, printStatus(logPrefix, ""));
    }
}

// The game hears the result through nsInboxUpdated alone. An item stays decided locally, and is reported at
// every fetch, until the server stops listing it.
void BackendState::fetchInbox(const Done&) {
    const auto onInbox = [this, asker = currentUser()](const Variant& result, const RestStatus& status) {
        if (!isUsable(status, asker)) {
            return;
        }
        // A part that the reply does not carry is left out of the merge, so it is not mistaken for
        // an empty list.
        if (result.hasFields(Variant::GIFTS)) {
            std::vector<InboxGift> changed;
            // merge fills `changed`, from which the two calls below each pick the items with their
            // own decision.
            mInbox->merge(result.getGifts(), changed);
            reportDecisions(changed, InboxStatus::ACCEPTED, &RestApi::acceptGifts, "Accept gifts: ");
            reportDecisions(changed, InboxStatus::DELETED, &RestApi::deleteGifts, "Delete gifts: ");
        }
        if (result.hasFields(Variant::REQUESTS)) {
            std::vector<InboxRequest> changed;
            mInbox->merge(result.getRequests(), changed);
            reportDecisions(changed, InboxStatus::ACCEPTED, &RestApi::acceptRequests, "Accept requests: ");
            reportDecisions(changed, InboxStatus::DELETED, &RestApi::deleteRequests, "Delete requests: ");
        }
        // Once for both kinds, after both are merged. A reply that is not usable emits nothing.
        BackendDelegate::nsInboxUpdated.emit();
    };
    api().getBatch(currentAccount(), Variant::GIFTS | Variant::REQUESTS, onInbox);
}

// Changes only the local status and sends nothing. The server learns of the decision from
// fetchInbox. The getters ask for PENDING items, so an accepted one is no longer handed out.
void BackendState::acceptInboxItems(const Strings& ids) {
    mInbox->updateStatus(ids, InboxStatus::ACCEPTED);
    BackendDelegate::nsInboxUpdated.emit();
}

void BackendState::deleteInboxItems(const Strings& ids) {
    mInbox->updateStatus(ids, InboxStatus::DELETED);
    BackendDelegate::nsInboxUpdated.emit();
}

void BackendState::getInboxGifts(std::vector<InboxGift>& out, const Strings& types) {
    out = mInbox->getGifts(InboxStatus::PENDING, types);
}

void BackendState::getInboxGiftsCount(uint16_t& count, const Strings& types) {
    count = mInbox->getGiftsCount(InboxStatus::PENDING, types);
}

void BackendState::getInboxRequests(std::vector<InboxRequest>& out, const Strings& types) {
    out = mInbox->getRequests(InboxStatus::PENDING, types);
}

void BackendState::getInboxRequestsCount(uint16_t& count, const Strings& types) {
    count = mInbox->getRequestsCount(InboxStatus::PENDING, types);
}

// Builds one gift per recipient, each with the full value: three ids and a value of 5 make three
// gifts of 5. An unknown type is refused before anything is built or sent.
void BackendState::sendGifts(const Strings& toIds, const std::string& type, uint32_t value) {
    if (!InboxGiftType::isValid(type)) {
        return print("Unknown gift type: " + type);
    }
    std::vector<InboxGift> gifts;
    for (const std::string& id : toIds) {
        gifts.push_back({.from = currentAccount(), .to = id, .type = type, .value = value});
    }
    api().postGifts(currentAccount(), gifts, printStatus("Send gifts: ", ""));
}

// Works as sendGifts does, but a request carries no value.
void BackendState::sendRequests(const Strings& toIds, const std::string& type) {
    if (!InboxRequestType::isValid(type)) {
        return print("Unknown request type: " + type);
    }
    std::vector<InboxRequest> requests;
    for (const std::string& id : toIds) {
        requests.push_back({.from = currentAccount(), .to = id, .type = type});
    }
    api().postRequests(currentAccount(), requests, printStatus("Send requests: ", ""));
}

// An empty list changes nothing, so the stored friends survive it. Otherwise, with A and B stored
// and the provider listing B and C, B is kept and refreshed, the server is asked about C, and A is
// dropped. C joins the list if an account is found.
void BackendState::fetchFriends(const Provider& provider, const std::vector<SocialFriend>& socialFriends) {
    if (socialFriends.empty()) {
        return;
    }
    std::vector<SocialFriend> unknown = socialFriends;
    const std::vector<FriendProfile> kept = keepListed(mFriends->getFriends(), provider, unknown);
    if (unknown.empty()) {
        // Everyone listed is known already, so the server need not be asked.
        return updateFriends(kept);
    }

    Strings externalIds;
    for (const SocialFriend& social : unknown) {
        externalIds.push_back(social.externalId);
    }
    // A failed search finds nobody, which still leaves the known friends to be refreshed.
    const auto onFound = [=, this, asker = currentUser()](const std::vector<Identity>& found,
                                                          const RestStatus&) {
        // Only the user is checked, not the status. After a change of user, `kept` belongs to
        // somebody else and must not go into the present list.
        if (asker == currentUser()) {
            updateFriends(addFound(kept, found, unknown));
        }
    };
    api().getIdentities(currentAccount(), provider, externalIds, onFound);
}

// Takes the complete list, not just additions. The signal comes after the store is set, so a
// listener that calls getFriends gets the new list.
void BackendState::updateFriends(const std::vector<FriendProfile>& friends) {
    mFriends->setFriends(friends);
    BackendDelegate::nsFriedsUpdated.emit();
}

void BackendState::getFriends(std::vector<FriendProfile>& out) {
    out = mFriends->getFriends();
}

void BackendState::getFriend(const std::string& id, FriendProfile& out) {
    out = mFriends->getFriendByCorvexId(id);
}

} // namespace vyr
