#pragma once
// The colours of the 3D scene in both display modes. They go to glColor3fv, so with the colour
// material they set the ambient and diffuse reflectance of the faces that follow.
//
// Both modes keep apart what the player must tell apart: the three balls from one another, from
// the background and from every colour of the board; the three slots from one another, from a
// plain pit and from the background; the floor from the frame. In colour each ball and each slot
// is strongest in its own channel (red, green, blue). In greys every colour has r = g = b and
// brightness alone tells them: the balls, and the slots, run from light to dark red, green,
// blue. The background is the darkest colour of its mode (by luminance).

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline bool operator==(const Rgb& a, const Rgb& c) { return a.r == c.r && a.g == c.g && a.b == c.b; }

// The board list's colours, in the mode of the board it is compiled from.
Rgb frameColor(bool blackAndWhite);  // frame and walls
Rgb floorColor(bool blackAndWhite);  // floor strips and plain pits
Rgb slotColor(int color, bool blackAndWhite);  // pit of the goal slot of ball colour 0, 1 or 2

Rgb ballColor(int color, bool blackAndWhite);

// The clear colour: dark blue, or black in greys. Alpha is 0 either way.
Rgb backgroundColor(bool blackAndWhite);
