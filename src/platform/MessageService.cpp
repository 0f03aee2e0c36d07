#include "platform/MessageService.h"

#include <QMessageBox>
#include <QPushButton>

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
MessageService* installed = nullptr;

// Old texts pair line feed and carriage return either way round; a box
// would show the carriage return as a stray character. Each pair, in either
// order, and each lone one is one line break.
QString plainLines(const QString& text) {
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') {
            lines += c;
            continue;
        }
        const QChar partner = c == u'\n' ? u'\r' : u'\n';
        if (i + 1 < text.size() && text[i + 1] == partner) ++i;
        lines += u'\n';
    }
    return lines;
}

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
    box->setWindowTitle(QStringLiteral("Information"));
    box->setTextFormat(Qt::PlainText);
    box->setText(plainLines(text));
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

}  // namespace tellarby
