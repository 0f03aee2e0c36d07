// The program's messages to the user. Everything goes through one service
// so that tests can record messages instead of waiting on a modal box.
#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace tellarby {

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows text and returns once the user has closed the message.
    virtual void information(const QString& text) = 0;
};

// The installed service; the modal message box when none is installed.
MessageService& messageService();

// Installs service (not owned) and returns the one it replaces; nullptr
// goes back to the message box.
MessageService* setMessageService(MessageService* service);

// The box the default service shows: application-modal and centred on the
// screen, information icon, title "Information", the text with each
// line-feed, carriage-return pair (or the reverse) as one line break, and a
// single "OK" button that is both default and escape.
std::unique_ptr<QMessageBox> makeInformationBox(const QString& text);

}  // namespace tellarby
