/*
 * Records the touches, keys and typed text that reach a layer as short lines, which a test fetches
 * with take() and compares as a list. The layer signs up for touches and keys when it is built,
 * while text arrives once a test gives it the focus.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/TextInput.h"

#include <fmt/format.h>

namespace test {

// A layer that writes down all the input that reaches it, a line for each event.
class InputLog final : public engine::Layer, public engine::TextReceiver {
public:
    InputLog() {
        listenForTouches(0, true);
        setKeypadEnabled(true);
    }

    // The lines since the last call.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

private:
    bool onTouchBegan(const engine::Touch& touch) override {
        note("began", touch);
        // Claims the touch, so that its moves and its end are reported here too.
        return true;
    }
    void onTouchMoved(const engine::Touch& touch) override { note("moved", touch); }
    void onTouchEnded(const engine::Touch& touch) override { note("ended", touch); }
    void keyBackClicked() override { lines.emplace_back("back"); }
    void keyMenuClicked() override { lines.emplace_back("menu"); }
    void onTextTyped(std::string_view text) override { lines.push_back(fmt::format("typed {}", text)); }
    void onEditKey(engine::EditKey key) override {
        // Edit keys other than Backspace share one word, so a test cannot tell them apart by their
        // lines.
        lines.emplace_back(key == engine::EditKey::Backspace ? "backspace" : "edit");
    }
    void onFocusLost() override { lines.emplace_back("focus lost"); }
    std::string getTypedText() const override { return {}; }

    void note(std::string_view phase, const engine::Touch& touch) {
        const engine::Vec2 point = touch.getLocation();
        // Coordinates are rounded to whole numbers: a touch #0 beginning at 99.6, 700.2 reads
        // "began #0 100,700".
        lines.push_back(fmt::format("{} #{} {:.0f},{:.0f}", phase, touch.getId(), point.x, point.y));
    }

    std::vector<std::string> lines;
};

} // namespace test
