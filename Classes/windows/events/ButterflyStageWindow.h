#pragma once

#include "dialogs/Kit.h"
#include "dialogs/TZDialogWindow.h"

#include <cstdint>

// The base of the windows before and after a butterfly stage: the stage's title, the row of all five stages,
// and one button that leads on.
class ButterflyStageWindow : public TZDialogWindow {
public:
    enum class Result { Play = 1 };

    std::uint16_t getMapId() const { return mapId; }
    std::uint16_t getStage() const { return stage; }

protected:
    // How the row shows the window's own stage.
    enum class Mark { Active, Lost };

    void initStage(std::uint16_t map, std::uint16_t number, const Texts& texts, Mark mark);
    void addMessage(const std::string& text);
    void addButton(kit::Skin skin, float x, engine::Callback onClick);

private:
    void addStageRow(const std::string& stageWord, Mark mark);

    std::uint16_t mapId = 0;
    std::uint16_t stage = 0;
};
