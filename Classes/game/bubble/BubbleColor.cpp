/*
 * Builds picture names from colours through one shared table, so Red becomes "red" and then
 * "bubble/red.png", while a value outside the table ends up as "bubble/unknown.png".
 */
#include "game/bubble/BubbleColor.h"

const std::map<BubbleColor, std::string>& BubbleColors() {
    static const std::map<BubbleColor, std::string> names{
        {BubbleColor::None, "none"},     {BubbleColor::Blue, "blue"}, {BubbleColor::Green, "green"},
        {BubbleColor::Violet, "violet"}, {BubbleColor::Red, "red"},   {BubbleColor::Orange, "orange"},
    };
    return names;
}

std::string bubbleColorName(BubbleColor color) {
    const auto entry = BubbleColors().find(color);
    return entry == BubbleColors().end() ? "unknown" : entry->second;
}

std::string bubbleFrameName(BubbleColor color) {
    return "bubble/" + bubbleColorName(color) + ".png";
}
