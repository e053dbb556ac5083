#pragma once

// Posted in this order when the app goes to the background.
inline constexpr char kNotificationComeToBackground[] = "TZNotificationComeToBackground";
inline constexpr char kNotificationGamePause[] = "TZNotificationGamePause";
inline constexpr char kNotificationHardwarePause[] = "TZNotificationHardwarePause";

// Posted in this order when it comes back.
inline constexpr char kNotificationGameResume[] = "TZNotificationGameResume";
inline constexpr char kNotificationComeToForeground[] = "TZNotificationComeToForeground";
inline constexpr char kNotificationHardwareResume[] = "TZNotificationHardwareResume";
