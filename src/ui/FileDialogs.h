// The program's file dialogs. Everything goes through one service so that
// tests can answer them instead of waiting on a modal dialog.
#pragma once

#include <QString>

class QWidget;

namespace tellarby {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file chosen to write, or an empty string when the user cancels.
    // `suggested` is the name (or path) the dialog starts with.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter) = 0;
    // The file chosen to read, or an empty string when the user cancels.
    virtual QString openFileName(QWidget* parent, const QString& caption,
                                 const QString& filter) = 0;
};

// The installed service; Qt's file dialogs when none is installed.
FileDialogs& fileDialogs();

// Installs `dialogs` (not owned) and returns the one it replaces; nullptr
// goes back to Qt's dialogs.
FileDialogs* setFileDialogs(FileDialogs* dialogs);

}  // namespace tellarby
