#pragma once

#include "engine/scene/Layer.h"
#include "state/events/AdventureManager.h"

#include <functional>

enum class TZAdventureIconType { None = 0, Passed = 1, Available = 2, LastOpened = 3, NoIcon = 4 };
enum class TZAdventureTextType { None = 0, Title = 1, Keys = 3 };

// An adventure's tile in the selector: its icon in a frame, over the keys collected there. One that has no
// icon yet shows its month, and only shakes when it is tapped.
class TZAdventureDesc : public engine::Layer {
public:
    using Opener = std::function<void(const std::string& name)>;

    static TZAdventureDesc* create(const AdventureManager::AdventureConfig& config, const std::string& month,
                                   Opener opener);
    bool init(const AdventureManager::AdventureConfig& config, const std::string& month, Opener opener);

    std::uint16_t getMapId() const { return mapId; }
    int getGoal() const { return goal; }
    bool hasIcon() const;
    bool isLocked() const { return locked; }
    void setLocked(bool value) { locked = value; }
    // Shows from the next setTextType on.
    void setKeys(int count) { keys = count; }

    TZAdventureIconType getIconType() const { return iconType; }
    void setIconType(TZAdventureIconType type);
    void setTextType(TZAdventureTextType type);

private:
    void buttonSelectLevelOnClick();
    void shake();

    std::uint16_t mapId = 0;
    std::string id;
    std::string title;
    std::string iconPath;
    std::string keyIconPath;
    TZAdventureIconType iconType = TZAdventureIconType::None;
    TZAdventureTextType textType = TZAdventureTextType::None;
    engine::Node* textNode = nullptr;
    engine::Node* iconNode = nullptr;
    int keys = 0;
    int goal = 0;
    Opener openAdventure;
    bool locked = true;
};
