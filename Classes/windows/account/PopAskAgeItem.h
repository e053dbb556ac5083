#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

// One age range of the age question, with its check box.
class PopAskAgeItem : public engine::Node {
public:
    static PopAskAgeItem* create(short id, const std::string& text, int touchPriority) {
        return engine::create<PopAskAgeItem>(id, text, touchPriority);
    }
    bool init(short rowId, const std::string& text, int touchPriority);

    short getId() const { return id; }
    std::string getRange() const { return range; }
    void setCheck(bool checked) { checkMark->setVisible(checked); }
    bool isChecked() const { return checkMark->isVisible(); }
    // Called after each tap, whether it checked the row or cleared it.
    void setOnCheck(std::function<void(PopAskAgeItem*)> handler) { onCheck = std::move(handler); }

private:
    void onClick();

    short id = 0;
    std::string range;
    engine::Node* checkMark = nullptr;
    std::function<void(PopAskAgeItem*)> onCheck;
};
