// Switches NumLock on so that the numeric keypad types figures. Only the X
// window system lets a program do that; elsewhere nothing happens.
#pragma once

struct _XDisplay;

namespace tellarby {

// Turns NumLock on for the display the application runs on, when it is an
// X display and NumLock is off. Never fails; returns whether NumLock is on
// afterwards as far as the platform can tell (false where it cannot).
bool switchNumLockOn();

// The same for an X display of the caller's choosing.
bool switchNumLockOn(_XDisplay* display);

// Whether NumLock is locked on display; false where that cannot be told.
bool numLockIsOn(_XDisplay* display);

}  // namespace tellarby
