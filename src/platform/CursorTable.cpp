/*
 * Keeps one process-wide map from id to pointer, and empties it when the application object is
 * destroyed.
 */
#include "platform/CursorTable.h"

#include <QCoreApplication>

namespace {

// Pointers hold pixmaps, which must go before the application object does.
void clearTable() {
    CursorTable::instance() = CursorTable();
}

}  // namespace

CursorTable& CursorTable::instance() {
    static CursorTable table;
    return table;
}

void CursorTable::set(int id, const QCursor& cursor) {
    // Registering only on an empty table adds the clean-up once per filling, not once per call.
    if (cursors_.empty()) qAddPostRoutine(clearTable);
    cursors_.insert_or_assign(id, cursor);
}

bool CursorTable::contains(int id) const {
    return cursors_.find(id) != cursors_.end();
}

QCursor CursorTable::cursor(int id) const {
    const auto found = cursors_.find(id);
    return found != cursors_.end() ? found->second : QCursor(Qt::ArrowCursor);
}
