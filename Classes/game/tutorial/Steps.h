/*
 * Names the numbers that select a tutorial step's behaviour. GPTutorial compares its tutorialId
 * with them in the switches that start and undo a step, and looks them up in the tables of cell
 * and panel targets.
 */
#pragma once

#include "game/Lessons.h"

// The other tutorial steps that have a script. A step's number also names its text.
namespace lesson {

inline constexpr unsigned kMatch = 1;
inline constexpr unsigned kLastHit = 3;
inline constexpr unsigned kBounce = 6;
inline constexpr unsigned kNextBubble = 9;
inline constexpr unsigned kAboveTarget = 10;
// Both reward steps run showRewards, which shows one of each kind for this number and two of each
// for the other.
inline constexpr unsigned kRewards = 11;
inline constexpr unsigned kCollectRewards = 12;
inline constexpr unsigned kStone = 17;
inline constexpr unsigned kMinus = 18;
inline constexpr unsigned kAbsorbing = 19;
inline constexpr unsigned kIce = 20;
inline constexpr unsigned kRadiusBomb = 21;
inline constexpr unsigned kBlackBomb = 22;
inline constexpr unsigned kGhosts = 23;
inline constexpr unsigned kBlot = 24;
inline constexpr unsigned kLightning = 25;
inline constexpr unsigned kTimer = 26;
inline constexpr unsigned kWeb = 27;
inline constexpr unsigned kShields = 28;
inline constexpr unsigned kRubber = 29;
inline constexpr unsigned kGerm = 30;
inline constexpr unsigned kFirefly = 31;
inline constexpr unsigned kTwoColors = 32;
inline constexpr unsigned kSwap = 33;
// This step, the two aiming steps and kTapToShoot borrow the player's aim. Another step that does
// so also needs a case in undoScript, or the aim stays on touch.
inline constexpr unsigned kCancelShot = 45;
inline constexpr unsigned kAimAbove = 67;
inline constexpr unsigned kAimBelow = 68;
inline constexpr unsigned kGoal = 70;
inline constexpr unsigned kWheel = 71;
inline constexpr unsigned kBesideTarget = 72;
inline constexpr unsigned kIceBomb = 74;
inline constexpr unsigned kTornado = 75;
inline constexpr unsigned kWelcome = 84;
inline constexpr unsigned kLadybug = 88;
inline constexpr unsigned kTapToShoot = 100;

} // namespace lesson
