#pragma once

#include "dialogs/TZDialogWindow.h"

#include <cstdint>

// Announces a newly opened location. From the second on, closing it pays the location's reward.
class TZWindowOpenNewLocation : public TZDialogWindow {
public:
    static constexpr int kButtonTag = 78696;

    // Locations count from 1.
    static TZWindowOpenNewLocation* create(std::uint16_t location, engine::Callback onClosed = {});
    bool init(std::uint16_t number, engine::Callback onClosed);

    void dialogOnClose() { close(); }
    void close() override;

private:
    bool isFirstLocation() const { return location <= 1; }
    void addPicture();
    void addReward();

    std::uint16_t location = 0;
    // The reward, in coins.
    int price = 0;
};
