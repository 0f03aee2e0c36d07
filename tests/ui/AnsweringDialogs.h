// File dialogs for tests: answer with a name the test chose instead of
// waiting on a modal dialog, and put the previous dialogs back when they go.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "ui/FileDialogs.h"

class AnsweringDialogs : public tellarby::FileDialogs {
public:
    AnsweringDialogs() : previous_(tellarby::setFileDialogs(this)) {}
    ~AnsweringDialogs() override { tellarby::setFileDialogs(previous_); }
    AnsweringDialogs(const AnsweringDialogs&) = delete;
    AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;

    QString saveFileName(QWidget* parent, const QString&, const QString& suggested,
                         const QString&) override {
        ++asked;
        lastParent = parent;
        lastSuggested = suggested;
        return answer;
    }
    QString openFileName(QWidget* parent, const QString&, const QString& filter) override {
        ++asked;
        lastParent = parent;
        EXPECT_TRUE(filter.contains(QLatin1String("*.tellarby"))) << filter.toStdString();
        return answer;
    }

    QString answer;  // empty: the user cancels
    int asked = 0;
    QWidget* lastParent = nullptr;
    QString lastSuggested;  // the name the last save dialog started with

private:
    tellarby::FileDialogs* previous_;
};
