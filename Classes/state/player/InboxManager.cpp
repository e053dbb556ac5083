/*
 * Keeps the inbox current by asking the backend client to fetch on a repeating timer, and turns
 * its gift and request records into InboxMessage values. Reads go out as signals whose handlers
 * fill in a variable passed along. Accepting or deleting reports the ids to the backend, then
 * replaces the repeating timer with a single short one, after which the normal period starts
 * again. When the backend says the inbox changed, the listed messages are counted afresh and
 * sigUpdate fires only if the total differs.
 */
#include "state/player/InboxManager.h"

#include "backend/BackendDelegate.h"
#include "engine/core/Scheduler.h"
#include "state/player/UserProfile.h"

#include <algorithm>

using vyr::BackendDelegate;
using vyr::InboxGiftType;
using vyr::InboxRequestType;

namespace {

using Strings = BackendDelegate::Strings;

const Strings kListedGifts = {InboxGiftType::UNLOCK, InboxGiftType::COINS, InboxGiftType::CRYSTALS,
                              InboxGiftType::LIFE};
// Kept apart from the listed kinds, so these gifts neither appear in getMessages nor add to
// messageCount.
const Strings kPaidGifts = {InboxGiftType::BUSTER};
const Strings kListedRequests = {InboxRequestType::UNLOCK, InboxRequestType::LIFE};

std::vector<InboxMessage> pendingGifts(const Strings& types) {
    std::vector<vyr::InboxGift> gifts;
    BackendDelegate::getInboxGifts.emit(gifts, types);
    std::vector<InboxMessage> messages;
    for (const vyr::InboxGift& gift : gifts) {
        // Clamps before narrowing: a value of 70000 becomes 65535, where a bare cast would wrap it
        // to 4464.
        const auto amount = static_cast<std::uint16_t>(std::min<std::uint32_t>(gift.value, UINT16_MAX));
        messages.push_back({.id = gift.id, .type = gift.type, .from = gift.from, .amount = amount});
    }
    return messages;
}

std::uint16_t countGifts(const Strings& types) {
    std::uint16_t count = 0;
    BackendDelegate::getInboxGiftsCount.emit(count, types);
    return count;
}

Strings idsOf(const std::vector<InboxMessage>& messages) {
    Strings ids;
    for (const InboxMessage& message : messages) {
        ids.push_back(message.id);
    }
    return ids;
}

// The server credits an accepted gift itself. Kinds other than these two arrive with the next profile.
void receive(const InboxMessage& gift) {
    // A life gift adds one life whatever its amount says. Coins pass false, because reporting them
    // would make the server add them a second time.
    if (gift.type == InboxGiftType::LIFE) {
        UserProfile::getInstance()->addLives(1);
    } else if (gift.type == InboxGiftType::COINS) {
        UserProfile::getInstance()->addCoins(gift.amount, false);
    }
}

} // namespace

InboxManager* InboxManager::getInstance() {
    static InboxManager instance;
    return &instance;
}

InboxManager::InboxManager() {
    engine::Scheduler::getInstance().schedule(this, &InboxManager::onFetch, DELAY_FETCH);
    BackendDelegate::nsInboxUpdated.connect(sigc::mem_fun(*this, &InboxManager::onInboxUpdated));
}

InboxManager::~InboxManager() {
    engine::Scheduler::getInstance().unscheduleAll(this);
}

void InboxManager::fetch() {
    BackendDelegate::fetchInbox.emit({});
}

void InboxManager::flush(float delay) {
    auto& scheduler = engine::Scheduler::getInstance();
    // Drops the repeating fetch and any delayed one still waiting, so several accepts in a row end
    // in one fetch, timed from the last of them. The delayed call returns here through onFlush
    // with 0, which restores the repeating timer.
    scheduler.unscheduleAll(this);
    if (delay != 0) {
        scheduler.scheduleOnce(this, &InboxManager::onFlush, delay);
    } else {
        scheduler.schedule(this, &InboxManager::onFetch, DELAY_FETCH);
        fetch();
    }
}

std::vector<InboxMessage> InboxManager::getMessages() const {
    std::vector<InboxMessage> messages = pendingGifts(kListedGifts);
    std::vector<vyr::InboxRequest> requests;
    BackendDelegate::getInboxRequests.emit(requests, kListedRequests);
    for (const vyr::InboxRequest& request : requests) {
        messages.push_back({.id = request.id, .type = request.type, .from = request.from, .isRequest = true});
    }
    return messages;
}

std::vector<InboxMessage> InboxManager::getPaidGifts() const {
    return pendingGifts(kPaidGifts);
}

std::uint16_t InboxManager::getPaidGiftsCount() const {
    return countGifts(kPaidGifts);
}

void InboxManager::acceptMessage(const InboxMessage& message) {
    acceptMessage(std::vector{message});
}

void InboxManager::acceptMessage(const std::vector<InboxMessage>& messages) {
    const Strings ids = idsOf(messages);
    for (const InboxMessage& message : messages) {
        // A request gives the player nothing here; its id only goes to the backend with the
        // others.
        if (!message.isRequest) {
            receive(message);
        }
    }
    BackendDelegate::acceptInboxItems.emit(ids);
    flush(DELAY_FLUSH);
}

void InboxManager::deleteMessage(const InboxMessage& message) {
    deleteMessage(std::vector{message});
}

void InboxManager::deleteMessage(const std::vector<InboxMessage>& messages) {
    BackendDelegate::deleteInboxItems.emit(idsOf(messages));
    flush(DELAY_FLUSH);
}

void InboxManager::onFetch() {
    fetch();
}

void InboxManager::onFlush() {
    flush(0);
}

void InboxManager::onInboxUpdated() {
    std::uint16_t requests = 0;
    BackendDelegate::getInboxRequestsCount.emit(requests, kListedRequests);
    const auto count = static_cast<std::uint16_t>(countGifts(kListedGifts) + requests);
    // The exchange stores the new total and yields the old one, so listeners already read the new
    // count. Going from 3 gifts and 2 requests to 2 and 3 leaves 5, and nothing is emitted.
    if (std::exchange(messageCount, count) != count) {
        sigUpdate.emit();
    }
}
