// The application's table of custom mouse pointers, looked up by a small
// integer id, so that a number such as HandId names the same pointer in every
// window. One table serves the whole process.
#pragma once

#include <QCursor>
#include <map>

class CursorTable {
public:
    // The pointing hand that link labels show.
    static constexpr int HandId = 5;

    static CursorTable& instance();

    // Stores the pointer under the id, replacing any earlier entry.
    void set(int id, const QCursor& cursor);

    bool contains(int id) const;

    // The pointer stored under the id, or the ordinary arrow if there is none.
    QCursor cursor(int id) const;

private:
    std::map<int, QCursor> cursors_;
};
