// The program's start-up: the report engine's printer object, the title,
// and the four windows in their fixed order, each kept in its global.
#pragma once

namespace tellarby {

class Application;

inline constexpr const char* kProgramTitle = "Tellarby 32, 1.0";

// Creates frmMain, QRPaymentChart, FmPreview and AboutBox, in that order,
// all hidden. The main window's creation installs the application's hooks,
// so QRPrinter is made first.
void createWindows();

// Destroys the four windows, last made first, and clears their globals.
void destroyWindows();

// The whole program: title, windows, the main window shown, the event loop
// until the main window closes. Returns the loop's exit code.
int runProgram(Application& app);

}  // namespace tellarby
