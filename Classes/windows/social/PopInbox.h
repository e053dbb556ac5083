#pragma once

#include "dialogs/TZDialogWindow.h"
#include "windows/social/PopInboxItem.h"

#include <vector>

class KXLayerScrollVertical;

// Lists the friends' gifts and requests, to be handled one by one or all at once. It follows the inbox for as
// long as it is open.
class PopInbox : public TZDialogWindow {
public:
    enum class Result { AcceptedAll = 88656 };

    static constexpr std::size_t kMaxRows = 100;

    static PopInbox* create(engine::Callback onClosed = {}) {
        return engine::create<PopInbox>(std::move(onClosed));
    }
    bool init(engine::Callback onClosed);

    void onEnter() override;
    void close() override;

private:
    void onInboxUpdated();
    void updateContent();
    void addHeader(const std::string& text, float depth);
    void stopFollowing();
    void itemActionCallback(engine::Node* sender);
    void dialogUserCallback();

    KXLayerScrollVertical* list = nullptr;
    KXButton* acceptAllButton = nullptr;
    engine::Node* inboxConnection = nullptr;
    std::vector<engine::Ref<PopInboxItem>> rows;
};
