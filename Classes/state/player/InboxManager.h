#pragma once

#include "engine/core/Object.h"

#include <sigc++/signal.h>

#include <cstdint>
#include <string>
#include <vector>

// A friend's gift or request, as the inbox shows it.
struct InboxMessage {
    std::string id;
    // One of vyr::InboxGiftType or vyr::InboxRequestType.
    std::string type;
    // The sender's account id.
    std::string from;
    std::uint16_t amount = 0;
    bool isRequest = false;

    bool empty() const { return id.empty(); }
};

// Keeps the inbox fresh, counts what waits in it, and gives the player the gifts that they accept.
class InboxManager : public engine::Object {
public:
    // Seconds between two fetches, and from an accept or a delete to the fetch that reports it.
    static constexpr float DELAY_FETCH = 60;
    static constexpr float DELAY_FLUSH = 5;

    // The number of messages changed.
    static inline sigc::signal<void()> sigUpdate;

    static InboxManager* getInstance();
    ~InboxManager() override;

    void fetch();
    // Fetches after the delay, or at once for 0, and starts the period anew from there.
    void flush(float delay);

    // The pending gifts, then the pending requests. Gifts of boosters are not among them.
    std::vector<InboxMessage> getMessages() const;
    std::uint16_t getMessageCount() const { return messageCount; }
    // The pending gifts of boosters.
    std::vector<InboxMessage> getPaidGifts() const;
    std::uint16_t getPaidGiftsCount() const;

    void acceptMessage(const InboxMessage& message);
    void acceptMessage(const std::vector<InboxMessage>& messages);
    void deleteMessage(const InboxMessage& message);
    void deleteMessage(const std::vector<InboxMessage>& messages);

private:
    InboxManager();

    void onFetch();
    void onFlush();
    void onInboxUpdated();

    std::uint16_t messageCount = 0;
};
