// The language of the window program. It is chosen from the environment the
// way gettext chooses a message catalogue; English, the program's own
// language, is the default and needs no translation.
#pragma once

#include <QString>
#include <QTranslator>
#include <string>

namespace tellarby {

// The environment variables the choice depends on, as they are set ("" for
// unset).
struct LanguageEnvironment {
    std::string language;    // LANGUAGE: a colon-separated list, first choice first
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
};

LanguageEnvironment languageEnvironment();

// "de", "fr", or "" for English. The messages locale is the first of LC_ALL,
// LC_MESSAGES and LANG that is set; when it is C or POSIX the program speaks
// English whatever LANGUAGE says, as gettext does. Otherwise LANGUAGE, when
// set, lists the languages in order of preference and the first one we have
// wins (English counts as one we have); without LANGUAGE the messages
// locale's own language is taken. A language we do not have gives English.
QString chooseLanguage(const LanguageEnvironment& environment);

// The program's translation and Qt's own (its dialogs and buttons) for one
// language, installed in the application for as long as the object lives.
// An empty language, or English, installs nothing.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& language);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    // Whether the program's own translation for the language was found.
    bool installed() const { return ownInstalled_; }

private:
    QTranslator qt_;
    QTranslator own_;
    bool qtInstalled_ = false;
    bool ownInstalled_ = false;
};

}  // namespace tellarby
