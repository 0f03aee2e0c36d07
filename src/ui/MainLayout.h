// Places in the main window that the layout and mode switching share.
// Coordinates are pixels at 96 dots per inch, relative to the input panel
// unless said otherwise.
#pragma once

#include <QPoint>
#include <QSize>

// The client area inside the 572 by 412 window frame (a classic sizeable
// frame: 4 pixels each side and a 19-pixel title bar).
inline constexpr QSize kClientSize(564, 385);
inline constexpr int kHeaderHeight = 32;
inline constexpr int kInputHeight = 97;
inline constexpr int kGridHeight = 257;

// The three entry rows, and the right edge of the labels beside them.
inline constexpr QPoint kFirstRow(295, 9);
inline constexpr QPoint kSecondRow(295, 37);
inline constexpr QPoint kThirdRow(295, 65);
inline constexpr QSize kEntrySize(93, 23);
inline constexpr int kLabelRight = 291;

// The two increment groups and their captions.
inline constexpr QPoint kLeftGroup(93, 21);
inline constexpr QPoint kRightGroup(394, 21);
inline constexpr QSize kGroupSize(159, 66);
inline constexpr QPoint kLeftLabel(103, 7);
inline constexpr QPoint kRightLabel(405, 7);
