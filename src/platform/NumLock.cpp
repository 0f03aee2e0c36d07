/*
 * Reads and sets the NumLock lock state through the X keyboard extension when the build has X11
 * and Qt's xcb support; otherwise every function returns false and does nothing. The overload
 * without arguments finds the application's X display through Qt's native interface and passes it
 * on. The display overload looks up NumLock's modifier bit, locks it if it is not already locked,
 * and then reads the state back.
 */
#include "platform/NumLock.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>

#if defined(TELLARBY_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#define TELLARBY_NUMLOCK_X11 1
#endif

namespace tellarby {

#ifdef TELLARBY_NUMLOCK_X11

namespace {

// The modifier bit that the keyboard map gives the NumLock key; 0 when the
// map has none.
unsigned numLockMask(Display* display) {
    return XkbKeysymToModifiers(display, XK_Num_Lock);
}

}  // namespace

bool numLockIsOn(Display* display) {
    if (!display) return false;
    const unsigned mask = numLockMask(display);
    XkbStateRec state;
    // The state reads as off when the keyboard map has no NumLock modifier or the state query
    // fails.
    if (mask == 0 || XkbGetState(display, XkbUseCoreKbd, &state) != Success) return false;
    return (state.locked_mods & mask) != 0;
}

bool switchNumLockOn(Display* display) {
    if (!display) return false;
    const unsigned mask = numLockMask(display);
    if (mask == 0) return false;
    if (!numLockIsOn(display)) {
        XkbLockModifiers(display, XkbUseCoreKbd, mask, mask);
        // XSync flushes the lock request and waits until the server has processed it, so the
        // read-back below sees the new state.
        XSync(display, False);
    }
    return numLockIsOn(display);
}

bool switchNumLockOn() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? switchNumLockOn(x11->display()) : false;
}

#else

bool numLockIsOn(_XDisplay*) {
    return false;
}
bool switchNumLockOn(_XDisplay*) {
    return false;
}
bool switchNumLockOn() {
    return false;
}

#endif

}  // namespace tellarby
