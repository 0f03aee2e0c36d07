#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace {

// A bare host such as "www.example.com" must still reach the browser, so
// the text is read the way an address bar reads it.
void openWithDesktop(const QString& target) {
    QDesktopServices::openUrl(QUrl::fromUserInput(target));
}

ShellOpen::Opener& installedOpener() {
    static ShellOpen::Opener opener;
    return opener;
}

}  // namespace

void ShellOpen::open(const QString& target) {
    const Opener& opener = installedOpener();
    if (opener)
        opener(target);
    else
        openWithDesktop(target);
}

ShellOpen::Opener ShellOpen::install(Opener opener) {
    return std::exchange(installedOpener(), std::move(opener));
}
