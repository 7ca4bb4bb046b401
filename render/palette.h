#pragma once
// The colours of the 3D scene in both display modes. They go to glColor3fv, so with the colour
// material they set the ambient and diffuse reflectance of the faces that follow.

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline bool operator==(const Rgb& a, const Rgb& c) { return a.r == c.r && a.g == c.g && a.b == c.b; }

// The board list's colours; the mode is the one in force when the list is compiled.
Rgb frameColor(bool blackAndWhite);  // frame and walls
Rgb floorColor(bool blackAndWhite);  // floor strips and plain pits
Rgb slotColor(int color, bool blackAndWhite);  // pit of the goal slot of ball colour 0, 1 or 2

Rgb ballColor(int color, bool blackAndWhite);

// The clear colour: dark blue, or black in greys. Alpha is 0 either way.
Rgb backgroundColor(bool blackAndWhite);
