#include "platform/Application.h"

#include <QProxyStyle>

#include "calc/Exceptions.h"
#include "platform/MessageService.h"

namespace tellarby {

// The style the application runs with, but with our own tooltip delay.
class HintStyle : public QProxyStyle {
public:
    int pause = -1;  // the base style's

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay && pause >= 0) return pause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    hintStyle_ = new HintStyle;
    setStyle(hintStyle_);
    connect(this, &QGuiApplication::applicationStateChanged, this,
            &Application::applicationStateChangedTo);
}

Application::~Application() = default;

Application* Application::instance() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Handlers catch at their own edge; whatever still gets here has already
    // unwound through Qt, which is counted, handled as the others are, and
    // survived: the event loop goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ++lastResortCatches_;
        handleException(e);
    } catch (...) {
        ++lastResortCatches_;
        handleException(Exception("Unknown exception"));
    }
    return false;
}

void Application::handleException(const std::exception& e) {
    try {
        if (onException_) {
            onException_(this, e);
        } else {
            messageService().information(QString::fromUtf8(e.what()));
        }
    } catch (...) {
        // A handler that fails in turn has nobody left to report to; the
        // program must keep running, so the second failure is dropped.
    }
}

void deliverException(const std::exception& e) {
    Application* app = Application::instance();
    if (!app) throw;
    app->handleException(e);
}

void deliverUnknownException() {
    Application* app = Application::instance();
    if (!app) throw;
    app->handleException(Exception("Unknown exception"));
}

void Application::setHintPause(int milliseconds) {
    hintStyle_->pause = milliseconds;
}

int Application::hintPause() const {
    return hintStyle_->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, nullptr, nullptr);
}

void Application::applicationStateChangedTo(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && onActivate_) onActivate_();
}

}  // namespace tellarby
