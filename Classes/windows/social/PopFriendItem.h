#pragma once

#include "ui/KXButton.h"
#include "ui/KXLayerScroll.h"

#include <functional>
#include <string>

struct PopFriendData {
    std::string name;
    // The friend's account id.
    std::string id;
    std::string picture;
};

// One cell of the friends window: a picture, a name and a check mark that a tap switches.
class PopFriendItem : public engine::Node, public KXLayerScrollItemProtocol, public KXButtonProtocol {
public:
    // A disabled cell ignores taps.
    enum class State { Checked = 0, Unchecked = 1, Disabled = 2 };

    static PopFriendItem* create(const PopFriendData& data) { return engine::create<PopFriendItem>(data); }
    bool init(const PopFriendData& friendData);

    const PopFriendData& getData() const { return data; }
    // The touch priority counts from the next time that the cell comes into view.
    int getPriority() const { return priority; }
    void setPriority(int value) { priority = value; }
    State getState() const { return state; }
    void setState(State value);
    void setOnCheck(const std::function<void(PopFriendItem*)>& handler) { onCheck = handler; }

    bool checkIntersect(const engine::Rect& rect) override;
    void onLoad() override;
    void onUnload() override;
    void onButtonPress(engine::Node*) override { springTo(0.95f); }
    void onButtonRelease(engine::Node*) override { springTo(1); }

private:
    void refreshView();
    void showAvatar();
    void springTo(float scale);
    void onClick(const KXButton& button);
    void onUpdatePicture(const std::string& userId);

    PopFriendData data;
    int priority = 0;
    State state = State::Unchecked;
    std::function<void(PopFriendItem*)> onCheck;
    engine::Rect visibleRect;

    // Null while the cell is out of view.
    engine::Node* holder = nullptr;
    engine::Node* checkMark = nullptr;
    engine::Node* avatar = nullptr;
};
