/*
 * Sets a control's right-button behaviour through its context-menu policy. A custom policy pops
 * the menu up; no policy lets the click reach the parent.
 */
#include "platform/PopupMenu.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace tellarby {

void setPopupMenu(QWidget* control, QMenu* menu) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // The guard reads null once the menu is deleted, and a request then opens nothing.
    QPointer<QMenu> guarded(menu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
                     [control, guarded](const QPoint& pos) {
                         if (guarded) guarded->popup(control->mapToGlobal(pos));
                     });
}

void passPopupToParent(QWidget* control) {
    control->setContextMenuPolicy(Qt::NoContextMenu);
}

}  // namespace tellarby
