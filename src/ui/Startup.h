// The program's start-up: the report engine's printer object, the title,
// and the four windows in their fixed order, each kept in its global.
#pragma once

#include <QStringList>

namespace tellarby {

class Application;

inline constexpr const char* kProgramTitle = "Tellarby 32, 1.0";

// Creates frmMain, QRPaymentChart, FmPreview and AboutBox, in that order,
// all hidden. The main window's creation installs the application's hooks,
// so QRPrinter is made first.
void createWindows();

// Destroys the four windows, last made first, and clears their globals.
void destroyWindows();

// Opens each plan file named (a file manager's `tellarby FILE`) in a
// schedule window of the main window; a file that cannot be opened gets its
// message and the others still open.
void openPlans(const QStringList& fileNames);

// The whole program: title, windows, the main window shown with the plans
// its arguments name, the event loop until the main window closes. Returns
// the loop's exit code.
int runProgram(Application& app);

}  // namespace tellarby
