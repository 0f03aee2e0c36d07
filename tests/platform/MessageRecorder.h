// A message service for tests: records each message instead of showing a
// modal box, and puts the previous service back when it goes.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/MessageService.h"

class MessageRecorder : public tellarby::MessageService {
public:
    MessageRecorder() : previous_(tellarby::setMessageService(this)) {}
    ~MessageRecorder() override { tellarby::setMessageService(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void information(const QString& text) override {
        messages << text;
        if (onMessage) onMessage(text);
    }

    QStringList messages;
    // Runs while the message is "shown", as code behind a modal box would.
    std::function<void(const QString&)> onMessage;

private:
    tellarby::MessageService* previous_;
};
