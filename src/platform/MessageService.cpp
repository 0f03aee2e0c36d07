/*
 * Keeps the program's message service as a pointer to an installed service, with a file-local
 * object that shows a modal message box as the fallback. messageService() checks the pointer on
 * every call, so installing or removing a service takes effect at once. setMessageService returns
 * the previous pointer so that a caller can restore it.
 */
#include "platform/MessageService.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "calc/LineBreaks.h"

namespace tellarby {

namespace {

class MessageBoxService : public MessageService {
public:
    void information(const QString& text) override {
        // No parent: the box is centred on the screen and application-modal.
        makeInformationBox(text)->exec();
    }
};

MessageBoxService defaultService;
// The grid does not own this pointer: an installed service has to outlive its time as the
// installed one.
MessageService* installed = nullptr;

}  // namespace

MessageService& messageService() {
    return installed ? *installed : defaultService;
}

MessageService* setMessageService(MessageService* service) {
    MessageService* previous = installed;
    installed = service;
    return previous;
}

std::unique_ptr<QMessageBox> makeInformationBox(const QString& text) {
    auto box = std::make_unique<QMessageBox>();
    box->setWindowModality(Qt::ApplicationModal);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QCoreApplication::translate("MessageService", "Information"));
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(plainLines(text.toStdString())));
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    box->setDefaultButton(ok);
    // Because the OK button is also the escape button, closing the box with Esc counts as pressing
    // OK.
    box->setEscapeButton(ok);
    return box;
}

}  // namespace tellarby
