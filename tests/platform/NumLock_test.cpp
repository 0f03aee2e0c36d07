/*
 * When built with X11, tests NumLock handling against the display named by DISPLAY. SetUp records
 * the current lock state, each test switches NumLock off through XKB, and TearDown restores the
 * recorded state. The tests check that switchNumLockOn turns NumLock on and still returns true
 * when it is already on. Without a display, switchNumLockOn returns false whether it gets no
 * argument or nullptr.
 */
#include "platform/NumLock.h"

#include <gtest/gtest.h>

#ifdef TELLARBY_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cstdlib>

namespace {

// Runs against the X display in DISPLAY (Xvfb will do); skipped without one.
class NumLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* name = std::getenv("DISPLAY");
        // If DISPLAY is unset or empty, or the display cannot be opened, display stays null and
        // TearDown returns early.
        if (!name || !*name || !(display = XOpenDisplay(name))) GTEST_SKIP() << "no X display";
        // This is the modifier bit that the keyboard map binds to Num_Lock; 0 means there is none
        // to toggle.
        mask = XkbKeysymToModifiers(display, XK_Num_Lock);
        if (mask == 0) GTEST_SKIP() << "the keyboard map has no NumLock modifier";
        XkbStateRec state;
        XkbGetState(display, XkbUseCoreKbd, &state);
        wasOn = state.locked_mods & mask;
    }
    void TearDown() override {
        if (!display) return;
        // After a skip for a zero mask the display is still open, so it is closed, but no lock
        // state is restored.
        if (mask) setLocked(wasOn);
        XCloseDisplay(display);
    }
    void setLocked(bool on) {
        // The third argument selects which modifiers change and the fourth sets their values: mask
        // locks NumLock and 0 unlocks it. XSync then waits until the server has applied the
        // change.
        XkbLockModifiers(display, XkbUseCoreKbd, mask, on ? mask : 0);
        XSync(display, False);
    }

    Display* display = nullptr;
    unsigned mask = 0;
    bool wasOn = false;
};

TEST_F(NumLockTest, SwitchesOnWhenOffAndLeavesItOn) {
    setLocked(false);
    ASSERT_FALSE(tellarby::numLockIsOn(display));
    EXPECT_TRUE(tellarby::switchNumLockOn(display));
    EXPECT_TRUE(tellarby::numLockIsOn(display));
    EXPECT_TRUE(tellarby::switchNumLockOn(display));
    EXPECT_TRUE(tellarby::numLockIsOn(display));
}

}  // namespace

#endif

TEST(NumLockWithoutX, DoesNothingAndNeverFails) {
    // The tests run offscreen: there is no X display behind the application.
    EXPECT_FALSE(tellarby::switchNumLockOn());
    EXPECT_FALSE(tellarby::switchNumLockOn(nullptr));
}
