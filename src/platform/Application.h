// The program's application object. Every exception that escapes an event
// handler is handed to one installed handler instead of ending the program;
// it also keeps the title, the activation hook and the tooltip delay.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace tellarby {

class HintStyle;

class Application : public QApplication {
    Q_OBJECT
public:
    // sender is the application object, as for every application event.
    using ExceptionHandler = std::function<void(QObject* sender, const std::exception& e)>;
    using ActivateHandler = std::function<void()>;

    Application(int& argc, char** argv);
    ~Application() override;

    // The running application object, or nullptr when it is a plain QApplication.
    static Application* instance();

    bool notify(QObject* receiver, QEvent* event) override;

    // Without a handler an escaped exception shows its own text.
    void setOnException(ExceptionHandler handler) { onException_ = std::move(handler); }
    // Runs each time the program becomes the active application.
    void setOnActivate(ActivateHandler handler) { onActivate_ = std::move(handler); }

    // The program's name as the desktop shows it.
    void setTitle(const QString& title) { title_ = title; }
    const QString& title() const { return title_; }

    // Milliseconds a mouse rests on a control before its tooltip shows;
    // the style's own delay until set.
    void setHintPause(int milliseconds);
    int hintPause() const;

    // Hands e to the exception handler, exactly as an escaped exception is.
    void handleException(const std::exception& e);

private:
    void applicationStateChangedTo(Qt::ApplicationState state);

    ExceptionHandler onException_;
    ActivateHandler onActivate_;
    QString title_;
    HintStyle* hintStyle_ = nullptr;  // owned by QApplication once installed
};

}  // namespace tellarby
