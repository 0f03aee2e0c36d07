// Every way a text reaches the entry field meets its rules: typed paths
// (keys, paste, an input method's commit) type each character through them;
// whole-text paths (a program's setText, a screen reader setting or
// replacing the text) take a plain number as a paste would and refuse
// anything else; a drop is refused. Afterwards the field still edits as
// its rules say.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

#include "controls/FnpNumericEdit.h"

namespace {

enum class Path {
    Keys,
    AltGrKeys,  // AltGr as some systems report it: Ctrl+Alt with the character
    Paste,
    InputMethod,
    Drop,
    ProgramSetText,
    AccessibleSetText,
    AccessibleReplace
};

const char* nameOf(Path path) {
    switch (path) {
        case Path::Keys:
            return "Keys";
        case Path::AltGrKeys:
            return "AltGrKeys";
        case Path::Paste:
            return "Paste";
        case Path::InputMethod:
            return "InputMethod";
        case Path::Drop:
            return "Drop";
        case Path::ProgramSetText:
            return "ProgramSetText";
        case Path::AccessibleSetText:
            return "AccessibleSetText";
        case Path::AccessibleReplace:
            return "AccessibleReplace";
    }
    return "?";
}

bool typesEachCharacter(Path path) {
    return path == Path::Keys || path == Path::AltGrKeys || path == Path::Paste ||
           path == Path::InputMethod;
}

struct TextCase {
    const char* name;
    QString text;
    QString typed;                 // after typing it over the whole of "786.70"
    std::optional<QString> whole;  // after setting it as a whole; nullopt: refused
    // A paste removes the selection even when the clipboard is empty.
    std::optional<QString> pasted = std::nullopt;
};

const TextCase kCases[] = {
    {"Letters", "abc", "0.00", std::nullopt},
    {"Empty", "", "786.70", std::nullopt, QString("0.00")},
    {"HugeExponent", "1e999", "1999.00", std::nullopt},
    {"CommaWhereThePointBelongs", "12,5", "125.00", std::nullopt},
    {"LoneMinus", "-", "-0.00", std::nullopt},
    {"ArabicIndicDigits", QString::fromUtf8("\u0661\u0662"), "0.00", std::nullopt},
    {"GoodNumber", "1234.5", "1234.50", QString("1234.50")},
    {"NegativeNumber", "-12", "-12.00", QString("-12.00")},
};

// Two fields in an active window, the first focused and showing "786.70"
// with a "." separator whatever the locale.
class FieldWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        field = new TFnpNumericEdit(&window);
        layout->addWidget(field);
        layout->addWidget(new TFnpNumericEdit(&window));
        field->SetDecimalSeparator(u'.');
        field->SetValue(786.7);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    void typeText(const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), modifiers);
        }
    }

    // Sends the text along the path; returns whether a drop was accepted.
    bool send(Path path, const QString& text) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        switch (path) {
            case Path::Keys:
                field->selectAll();
                typeText(text);
                break;
            case Path::AltGrKeys:
                field->selectAll();
                typeText(text, Qt::ControlModifier | Qt::AltModifier);
                break;
            case Path::Paste:
                QGuiApplication::clipboard()->setText(text);
                field->selectAll();
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                break;
            case Path::InputMethod: {
                field->selectAll();
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QApplication::sendEvent(field, &commit);
                break;
            }
            case Path::Drop: {
                QMimeData data;
                data.setText(text);
                QDropEvent drop(QPointF(field->rect().center()), Qt::CopyAction, &data,
                                Qt::LeftButton, {});
                QApplication::sendEvent(field, &drop);
                return drop.isAccepted();
            }
            case Path::ProgramSetText:
                field->setText(text);
                break;
            case Path::AccessibleSetText:
                EXPECT_NE(accessible, nullptr);
                if (accessible) accessible->setText(QAccessible::Value, text);
                break;
            case Path::AccessibleReplace:
                EXPECT_NE(accessible, nullptr);
                if (accessible && accessible->editableTextInterface()) {
                    accessible->editableTextInterface()->replaceText(
                        0, static_cast<int>(field->text().size()), text);
                } else {
                    ADD_FAILURE() << "no editable text interface";
                }
                break;
        }
        return false;
    }

    QWidget window;
    TFnpNumericEdit* field = nullptr;
};

class TextPaths : public FieldWindow,
                  public ::testing::WithParamInterface<std::tuple<Path, TextCase>> {};

TEST_P(TextPaths, KeepTheFieldsRules) {
    const auto& [path, c] = GetParam();
    QSignalSpy changes(field, &TFnpNumericEdit::OnChange);
    const bool dropAccepted = send(path, c.text);

    QString expected = typesEachCharacter(path) ? c.typed : c.whole.value_or("786.70");
    if (path == Path::Paste && c.pasted) expected = *c.pasted;
    if (path == Path::Drop) expected = "786.70";
    EXPECT_EQ(field->text().toStdString(), expected.toStdString());
    EXPECT_FALSE(dropAccepted);
    EXPECT_TRUE(QRegularExpression("^-?[0-9]+\\.[0-9]{2}$").match(field->text()).hasMatch());
    EXPECT_NO_THROW(field->Value());
    EXPECT_EQ(changes.isEmpty(), expected == "786.70") << "OnChange only for a new text";

    // Nothing broke, so nothing needs repair: Ctrl+A then 5 gives 5.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_5);
    EXPECT_EQ(field->text(), "5.00");
    EXPECT_EQ(field->cursorPosition(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    FnpNumericEdit, TextPaths,
    ::testing::Combine(::testing::Values(Path::Keys, Path::AltGrKeys, Path::Paste,
                                         Path::InputMethod, Path::Drop, Path::ProgramSetText,
                                         Path::AccessibleSetText, Path::AccessibleReplace),
                       ::testing::ValuesIn(kCases)),
    [](const ::testing::TestParamInfo<TextPaths::ParamType>& info) {
        return std::string(nameOf(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

// The screen reader's finer edits and the line edit's own commands, which
// a program can call, meet the same rules.
TEST_F(FieldWindow, PartialEditsAndLineEditCommandsKeepTheRules) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    // QLineEdit offers no value interface: no way past the text rules there.
    EXPECT_EQ(accessible->valueInterface(), nullptr);

    const struct {
        const char* name;
        std::function<void()> edit;
        QString after;
    } cases[] = {
        {"insert a digit", [&] { editable->insertText(3, "5"); }, "7865.70"},
        {"insert letters", [&] { editable->insertText(0, "x"); }, "786.70"},
        {"delete everything", [&] { editable->deleteText(0, 6); }, "786.70"},
        // A plain number is typed in whole, as a paste would type it.
        {"delete the separator", [&] { editable->deleteText(3, 4); }, "78670.00"},
        {"delete a decimal", [&] { editable->deleteText(5, 6); }, "786.70"},
        {"delete the first digit", [&] { editable->deleteText(0, 1); }, "86.70"},
        {"line edit insert", [&] { field->insert("abc"); }, "786.70"},
        {"line edit clear", [&] { field->clear(); }, "786.70"},
        {"line edit backspace", [&] { field->backspace(); }, "786.70"},
        {"line edit paste",
         [&] {
             QGuiApplication::clipboard()->setText("\u0661");
             field->paste();
         },
         "786.70"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetValue(786.7);
        field->setCursorPosition(6);
        c.edit();
        EXPECT_EQ(field->text(), c.after);
        EXPECT_NO_THROW(field->Value());
    }
}

}  // namespace
