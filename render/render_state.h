#pragma once
// Display settings that every drawing reads: the 3D scene, the board list, the texts over the
// picture and the thumbnails.

// false draws in colour, true in greys. Set at start-up from the profile value "game"/"bw";
// afterwards only the Color and Black && white commands change it.
extern bool blackAndWhite;

// true draws the marks of render/marks.h on the balls and in the slots. Set at start-up from
// the profile value "game"/"marks"; afterwards only the Marks command changes it. The board
// list holds the slots' marks, so it is compiled again whenever this changes.
extern bool showMarks;

// Turn of the board about the screen's horizontal axis, degrees. 0 at start; only the turn
// command changes it; never stored, never reset, never wrapped.
extern float viewAngle;
