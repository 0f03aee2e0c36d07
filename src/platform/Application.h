// The program's application object. It holds the one installed exception
// handler: every handler that can fail catches at its own edge (atEdge) and
// hands the failure over, so no exception unwinds through Qt's code; notify()
// catches only what still escapes, as a last resort. It also keeps the
// title, the activation hook and the tooltip delay.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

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

    // Hands e to the exception handler.
    void handleException(const std::exception& e);

    // How many exceptions notify() has caught: each is a handler that
    // failed without catching at its own edge.
    int lastResortCatches() const { return lastResortCatches_; }

private:
    void applicationStateChangedTo(Qt::ApplicationState state);

    ExceptionHandler onException_;
    ActivateHandler onActivate_;
    QString title_;
    HintStyle* hintStyle_ = nullptr;  // owned by QApplication once installed
    int lastResortCatches_ = 0;
};

// Hands a failure caught at a handler's edge to the application's handler.
// Without the program's application object (a plain QApplication) there is
// no handler to take it, and the exception goes on to the caller.
void deliverException(const std::exception& e);
void deliverUnknownException();

// Runs a handler that can fail and delivers its failure from right here,
// so that nothing unwinds into the Qt code that called the handler.
template <class F>
void atEdge(F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        deliverException(e);
    } catch (...) {
        deliverUnknownException();
    }
}

// A handler to connect to a signal, running f at its edge; the signal's
// arguments are passed on to f where it takes them.
template <class F>
auto edge(F handler) {
    return [handler = std::move(handler)](auto&&... args) mutable {
        atEdge([&] {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>) {
                handler(std::forward<decltype(args)>(args)...);
            } else {
                handler();
            }
        });
    };
}

}  // namespace tellarby
