#pragma once

#include "dialogs/Kit.h"

// What the windows of the timed events have in common.
namespace eventkit {

inline constexpr engine::Size kFrame{720, 740};
inline constexpr kit::Ink kBrownInk{{90, 31, 0}, engine::kWhite};
inline constexpr kit::Ink kTimerInk{engine::kWhite, {128, 0, 0}};
inline constexpr char kButtonPlaque[] = "Dialogs/BeginEndLevel/bottom_frame_1_button.png";
// The window's main button stands over all else that it draws.
inline constexpr int kButtonZ = 20;

// A glint of light at a random angle, unseen until it is faded in.
engine::Sprite* sparkle();
// Swells to that multiple of the node's scale, and springs back.
engine::ActionPtr swell(const engine::Node& node, float factor);

} // namespace eventkit
