// The one way the program asks the desktop to open an address (a web page or
// a "mailto:" address) with whatever program is registered for it. Tests
// install their own opener to record the requests instead.
#pragma once

#include <QString>
#include <functional>

class ShellOpen {
public:
    using Opener = std::function<void(const QString& target)>;

    // Hands the target, exactly as given, to the installed opener. Whether
    // the desktop managed to open it is not reported: callers never ask.
    static void open(const QString& target);

    // Installs an opener and returns the one it replaces; an empty function
    // puts the desktop opener back.
    static Opener install(Opener opener);
};
