// The title screen the font editor opens with and the farewell picture it
// leaves on the terminal when it ends.
#pragma once

// Draws the title screen and returns when Enter is pressed; every other key,
// extended keys included, is read and ignored.
void IntroScreen();
// Draws the farewell picture in rows 3 to 12 and leaves the cursor at (1,15),
// light grey on black, so that what follows starts below the picture.
void FarewellScreen();
