// A PDF read back as a reader would, by poppler's pdftotext; every reader
// gives nothing when the tool is missing or does not finish.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// What pdftotext prints for the file with this option ("-layout", "-bbox").
inline QString pdfText(const QString& option, const QString& file) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess process;
    process.start(pdftotext, {option, file, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, laid out as on paper.
inline QStringList pdfPages(const QString& file) {
    QStringList pages = pdfText(QStringLiteral("-layout"), file).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}
