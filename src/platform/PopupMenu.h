// Right-button menus. A control with a menu opens it; a control without
// one leaves the click to its parent, so the nearest enclosing control
// that has a menu opens its own.
#pragma once

class QMenu;
class QWidget;

namespace tellarby {

// Gives control the menu (not owned) for its right-button clicks.
void setPopupMenu(QWidget* control, QMenu* menu);

// Makes control pass right-button clicks on to its parent instead of
// opening a menu of its own (an edit field's standard menu, say).
void passPopupToParent(QWidget* control);

}  // namespace tellarby
