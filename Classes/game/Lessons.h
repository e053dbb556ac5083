#pragma once

// The tutorials that play itself brings up, as against those that a level's record lists.
namespace lesson {

inline constexpr unsigned kMultiplierBubble = 2;
inline constexpr unsigned kFirstLevelDone = 4;
inline constexpr unsigned kPandoraHit = 5;
inline constexpr unsigned kMultiplierRaised = 7;
inline constexpr unsigned kMultiplierDropped = 8;
inline constexpr unsigned kLifeLost = 13;

// True once for each player: the profile flag is then cleared and saved.
bool takeOnce(const char* profileFlag);

} // namespace lesson
