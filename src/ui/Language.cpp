#include "ui/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>
#include <cstdlib>

namespace tellarby {

namespace {

// Texts of Qt's own that its file dialogs show in the Type column. Debian's
// French translation of Qt lacks them; ours carries them, in every language
// for one list. Only lupdate reads this.
struct QtText {
    const char* source;
    const char* comment;
};
[[maybe_unused]] constexpr QtText kQtTypeNames[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),
};

// The languages are the translations built into the program.
QString translationFile(const QString& language) {
    return QStringLiteral(":/i18n/tellarby_") + language + QStringLiteral(".qm");
}

bool translated(const QString& language) {
    return !language.isEmpty() && QFile::exists(translationFile(language));
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "de_DE.UTF-8@euro" → "de"; "C", "POSIX" and "C.UTF-8" → "c".
QString languageOf(const std::string& locale) {
    QString name = QString::fromStdString(locale).toLower();
    for (QChar end : {u'.', u'@', u'_', u'-'}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0) name.truncate(at);
    }
    return name == u"posix" ? QStringLiteral("c") : name;
}

}  // namespace

LanguageEnvironment languageEnvironment() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

QString chooseLanguage(const LanguageEnvironment& environment) {
    std::string locale = environment.lcAll;
    if (locale.empty()) locale = environment.lcMessages;
    if (locale.empty()) locale = environment.lang;
    const QString own = locale.empty() ? QStringLiteral("c") : languageOf(locale);
    if (own == u"c") return {};

    if (!environment.language.empty()) {
        for (const QString& entry : QString::fromStdString(environment.language).split(u':')) {
            const QString wanted = languageOf(entry.toStdString());
            if (wanted == u"en") return {};
            if (translated(wanted)) return wanted;
        }
        return {};
    }
    return translated(own) ? own : QString();
}

InstalledLanguage::InstalledLanguage(const QString& language) {
    if (language.isEmpty() || language == u"en") return;
    // Qt's own texts from Debian's translations, where they are installed.
    if (qt_.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    }
    if (own_.load(translationFile(language))) {
        ownInstalled_ = QCoreApplication::installTranslator(&own_);
    }
}

InstalledLanguage::~InstalledLanguage() {
    if (ownInstalled_) QCoreApplication::removeTranslator(&own_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
}

}  // namespace tellarby
