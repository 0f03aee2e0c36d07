/*
 * Routes the program's file dialogs through one replaceable service: fileDialogs() returns the
 * installed object, else a static Qt-backed default, and setFileDialogs swaps the pointer and
 * returns the previous one so a caller can put it back.
 */
#include "ui/FileDialogs.h"

#include <QFileDialog>

namespace tellarby {

namespace {

class QtFileDialogs : public FileDialogs {
public:
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override {
        // An empty directory argument lets Qt choose the starting folder.
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }
};

QtFileDialogs qtDialogs;
FileDialogs* installed = nullptr;

}  // namespace

FileDialogs& fileDialogs() {
    return installed ? *installed : qtDialogs;
}

FileDialogs* setFileDialogs(FileDialogs* dialogs) {
    FileDialogs* previous = installed;
    installed = dialogs;
    return previous;
}

}  // namespace tellarby
