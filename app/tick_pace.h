#pragma once
// How long the frame's animation timer waits for its next tick. While anything runs on ticks (a
// move, a hint's time on the board, Solve playing its moves) the timer ticks every 100 ms, so a
// move of eight ticks lasts 0.8 s. At rest the only thing a tick can change is the clock's
// second, so the timer wakes once a second, just after the second turns, instead of ten times.
// Any change of the play sets it back to 100 ms at once. With Smooth motion a running move is
// drawn besides at the screen's pace (frameMilliseconds), by a timer of the view's own.

#include <cstdint>

// Milliseconds per tick while something runs on ticks.
inline constexpr int tickMilliseconds = 100;

// Milliseconds past a whole second at which a resting tick comes, so that the system clock
// certainly shows the new second.
inline constexpr int restingTickLateness = 2;

// The wait before the next tick: tickMilliseconds while not at rest; at rest, until
// restingTickLateness ms after the next whole second of the UTC clock (msSinceEpoch), 1 to
// 1000 + restingTickLateness ms.
int nextTickMilliseconds(bool atRest, std::int64_t msSinceEpoch);

// The fastest pace at which a move is drawn smoothly: 60 pictures a second.
inline constexpr double smoothFramesPerSecond = 60;

// Milliseconds between two pictures of a move drawn smoothly on a screen refreshed refreshHz
// times a second: one refresh, but never more often than smoothFramesPerSecond; a screen that
// reports no sound rate (0, negative, not a number) is taken as a 60 Hz one.
int frameMilliseconds(double refreshHz);
