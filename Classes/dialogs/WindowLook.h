#pragma once

// What the framed window, the full-screen window and the floating message have in common.
namespace window_look {

inline constexpr char kOpenSound[] = "Sounds/window_open.mp3";
inline constexpr char kCloseSound[] = "Sounds/window_close.mp3";
inline constexpr char kBackMask[] = "Dialogs/backmask.png";
inline constexpr char kNoticeBackground[] = "Dialogs/messagebox_background.png";
inline constexpr int kCloseButtonZ = 1000;

} // namespace window_look
