// The numeric entry field as a widget, driven with real key and mouse events.
#include "controls/FnpNumericEdit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "calc/Exceptions.h"
#include "calc/RegionalSettings.h"

namespace {

// Two fields side by side in an active window; the first has the focus.
class FnpNumericEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window);
        first = new TFnpNumericEdit(&window);
        second = new TFnpNumericEdit(&window);
        // The same separator under every locale the suite runs in.
        first->SetDecimalSeparator(u'.');
        second->SetDecimalSeparator(u'.');
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        // Key events only reach a focused widget in an active window. An ASSERT failing in SetUp
        // skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        ASSERT_TRUE(first->hasFocus());
    }

    QWidget window;
    TFnpNumericEdit* first = nullptr;
    TFnpNumericEdit* second = nullptr;
};

// The field takes its separator from the C locale when it is built. The locale is restored
// straight after construction. SetVersion has no effect and Version stays "1.00.01".
TEST(FnpNumericEdit, StartsRightAlignedWithTwoDecimalsShowingZero) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    TFnpNumericEdit edit;  // the C locale's separator: "."
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(edit.width(), 73);
    EXPECT_EQ(edit.Alignment(), TFnpNumericEdit::taRightJustify);
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
    EXPECT_EQ(edit.Decimals(), 2);
    EXPECT_EQ(edit.text(), "0.00");
    EXPECT_EQ(edit.Value(), 0.0);
    edit.SetVersion("2.00.00");
    EXPECT_EQ(edit.Version(), "1.00.01");
}

TEST_F(FnpNumericEditTest, TypingIntoFullySelectedFieldReplacesTheNumber) {
    first->SetValue(100000);
    first->selectAll();
    QSignalSpy changes(first, &TFnpNumericEdit::OnChange);
    QTest::keyClicks(first, "123.45");
    EXPECT_EQ(first->text(), "123.45");
    EXPECT_EQ(first->cursorPosition(), 6);
    // 6 steps of removing 100000.00 down to 0.00, then 1, 2, 3, 4 and 5.
    EXPECT_EQ(changes.count(), 11);
    EXPECT_EQ(changes.first().first().value<QObject*>(), first);
}

// Focus gained by Tab selects the whole text, and focus gained by a mouse click does not. With
// SetAutoSelect(false), Tab selects nothing either.
TEST_F(FnpNumericEditTest, TabSelectsAllButLeftClickDoesNot) {
    second->SetValue(786.7);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), "786.70");

    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_FALSE(first->hasSelectedText());

    second->SetAutoSelect(false);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_FALSE(second->hasSelectedText()) << "AutoSelect off: Tab selects nothing either";
}

// Ctrl+V first reaches OnKeyPress as character 22, then each clipboard character in turn. The
// comma is dropped because it is not the separator. The fourth decimal is dropped because Decimals
// is 3. So "12,3.4567" becomes "123.456" with the caret at the end.
TEST_F(FnpNumericEditTest, PasteTypesEachCharacterThroughOnKeyPress) {
    first->SetDecimals(3);
    first->SetValue(8.75);
    first->selectAll();
    QGuiApplication::clipboard()->setText("12,3.4567");
    QString keys;
    QObject::connect(first, &TFnpNumericEdit::OnKeyPress, first,
                     [&keys](QObject*, QChar& key) { keys += key; });
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->text(), "123.456");
    EXPECT_EQ(first->cursorPosition(), 7);
    EXPECT_EQ(keys, QString(QChar(22)) + "12,3.4567");
}

// The clipboard gets the selected characters "12.5" out of "12.50". The field then falls back to
// 0.00 with the caret after the 0.
TEST_F(FnpNumericEditTest, CutPutsSelectionOnClipboardAndKeepsDisplayForm) {
    first->SetValue(12.5);
    first->setSelection(0, 4);
    QTest::keyClick(first, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.5");
    EXPECT_EQ(first->text(), "0.00");
    EXPECT_EQ(first->cursorPosition(), 1);
}

// setSelection(1, 2) selects "23" in "1234.00", so Delete leaves "14.00". The field turns Delete
// into key 0 at key-down and handles it there. Backspace keeps its key code and then arrives at
// OnKeyPress as character 8. At caret 4 in "12.34" it removes the 3.
TEST_F(FnpNumericEditTest, DeleteIsSpentAtKeyDownAndBackspaceArrivesAsCharacter8) {
    std::vector<int> keysDown;
    QString keysPressed;
    QObject::connect(first, &TFnpNumericEdit::OnKeyDown, first,
                     [&](QObject*, int& key, Qt::KeyboardModifiers) { keysDown.push_back(key); });
    QObject::connect(first, &TFnpNumericEdit::OnKeyPress, first,
                     [&](QObject*, QChar& key) { keysPressed += key; });

    first->SetValue(1234);
    first->setSelection(1, 2);
    QTest::keyClick(first, Qt::Key_Delete);
    EXPECT_EQ(first->text(), "14.00");
    EXPECT_EQ(first->cursorPosition(), 1);

    first->SetValue(12.34);
    first->setCursorPosition(4);
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), "12.40");
    EXPECT_EQ(first->cursorPosition(), 3);

    EXPECT_THAT(keysDown, ::testing::ElementsAre(0, int(Qt::Key_Backspace)));
    EXPECT_EQ(keysPressed, QString(QChar(8)));
}

// Return, Enter and Escape only remove the selection, leaving 0.00. The default button never
// clicks and the dialog never closes.
TEST(FnpNumericEdit, EnterAndEscapeStayInTheFieldAfterRemovingTheSelection) {
    QDialog dialog;
    auto* layout = new QHBoxLayout(&dialog);
    auto* edit = new TFnpNumericEdit(&dialog);
    edit->SetDecimalSeparator(u'.');
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QSignalSpy clicks(ok, &QPushButton::clicked);
    QSignalSpy finished(&dialog, &QDialog::finished);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        edit->SetValue(100000);
        edit->selectAll();
        QTest::keyClick(edit, key);
        EXPECT_EQ(edit->text(), "0.00");
        EXPECT_EQ(edit->cursorPosition(), 1);
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(dialog.isVisible());
    }
}

// The bounds 1 and 999 are inclusive. A value outside them raises OnInvalidEntry just before
// OnExit when Tab moves the focus away.
TEST_F(FnpNumericEditTest, ExitCheckRaisesOnInvalidEntryBeforeOnExit) {
    std::vector<std::string> events;
    QObject::connect(first, &TFnpNumericEdit::OnInvalidEntry, first, [&](QObject* sender) {
        events.push_back(sender == first ? "OnInvalidEntry" : "OnInvalidEntry from elsewhere");
    });
    QObject::connect(first, &TFnpNumericEdit::OnExit, first, [&](QObject* sender) {
        events.push_back(sender == first ? "OnExit" : "OnExit from elsewhere");
    });
    first->SetDecimals(0);
    first->SetMinValue(1);
    first->SetMaxValue(999);

    const struct {
        double value;
        std::vector<std::string> events;
    } cases[] = {{0, {"OnInvalidEntry", "OnExit"}},
                 {1, {"OnExit"}},
                 {999, {"OnExit"}},
                 {1000, {"OnInvalidEntry", "OnExit"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        first->setFocus();
        ASSERT_TRUE(first->hasFocus());
        first->SetValue(c.value);
        events.clear();
        QTest::keyClick(first, Qt::Key_Tab);
        ASSERT_TRUE(second->hasFocus());
        EXPECT_EQ(events, c.events);
    }
}

// Reaches the focus-lost handler without the event loop, which cannot
// carry an exception in a test.
class ExitProbe : public TFnpNumericEdit {
public:
    using TFnpNumericEdit::focusOutEvent;
};

// Value fails with the message shown. On focus-out the error is thrown before OnExit, so OnExit
// never fires.
TEST(FnpNumericEdit, TextThatDoesNotParseRaisesConvertError) {
    ExitProbe edit;
    // Only code that takes the field's gate away can set such a text.
    edit.setValidator(nullptr);
    edit.setText("12a");
    ASSERT_EQ(edit.text(), "12a");
    try {
        edit.Value();
        ADD_FAILURE() << "Value read without an error";
    } catch (const tellarby::EConvertError& e) {
        EXPECT_EQ(e.message(), "'12a' is not a valid floating point value");
    }

    edit.SetMinValue(1);
    edit.SetMaxValue(999);
    QSignalSpy exits(&edit, &TFnpNumericEdit::OnExit);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_THROW(edit.focusOutEvent(&focusOut), tellarby::EConvertError);
    EXPECT_EQ(exits.count(), 0);
}

// The field shows "-0" with the caret after the 0. A digit typed there replaces the 0 and the
// caret stays at 2, both with and without decimals. The caret is moved with a Right key so that
// the field's own key handling sets it.
TEST_F(FnpNumericEditTest, DigitAfterTheZeroAfterTheMinusReplacesTheZero) {
    // Two ways to "-0" with the caret after the 0: the sign typed before a
    // zero, and the last digit of a negative number removed.
    const struct {
        const char* name;
        double value;
        int caret;
        Qt::Key key;
    } ways[] = {{"minus typed", 0, 1, Qt::Key_Minus}, {"digit removed", -5, 2, Qt::Key_Backspace}};
    for (const int decimals : {2, 0}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + ", decimals " + std::to_string(decimals));
            first->SetDecimals(decimals);
            first->SetValue(way.value);
            first->setCursorPosition(way.caret);
            QTest::keyClick(first, way.key);
            ASSERT_EQ(first->text(), decimals == 2 ? "-0.00" : "-0");
            first->setCursorPosition(1);
            QTest::keyClick(first, Qt::Key_Right);
            ASSERT_EQ(first->cursorPosition(), 2);
            QTest::keyClick(first, Qt::Key_9);
            EXPECT_EQ(first->text(), decimals == 2 ? "-9.00" : "-9");
            EXPECT_EQ(first->cursorPosition(), 2);
        }
    }
}

// The drag is refused at enter and move. Drops of both letters and digits are refused and leave
// the text unchanged.
TEST_F(FnpNumericEditTest, ADropOfTextIsRefused) {
    first->SetValue(786.7);
    QMimeData data;
    data.setText("abc");
    const QPointF at = first->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(first, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(first, &move);
    EXPECT_FALSE(move.isAccepted());
    for (const QString text : {"abc", "12"}) {
        data.setText(text);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(first, &drop);
        EXPECT_FALSE(drop.isAccepted()) << text.toStdString();
        EXPECT_EQ(first->text(), "786.70") << text.toStdString();
    }
    EXPECT_FALSE(first->acceptDrops()) << "the window system offers it no drops at all";
}

struct SeparatorCase {
    const char* name;
    std::string settings;  // the regional decimal separator, UTF-8
    QChar separator;
};

// The regional separator is taken only when it is a single character that is not a digit, and the
// point is used otherwise. The text is rewritten with the new separator without moving the caret.
// OnChange fires only when the text actually changes.
TEST_F(FnpNumericEditTest, NewRegionalSettingsChangeTheSeparatorAndKeepTheValue) {
    const SeparatorCase cases[] = {
        {"comma", ",", u','},
        {"point", ".", u'.'},
        {"Arabic", "\u066B", QChar(0x066B)},
        {"none: the point", "", u'.'},
        {"a digit: the point", "5", u'.'},
        {"two characters: the point", ",,", u'.'},
    };
    for (const SeparatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        first->SetDecimalSeparator(u'.');
        first->SetDecimals(3);
        first->SetValue(8.75);
        first->setCursorPosition(3);
        QSignalSpy changes(first, &TFnpNumericEdit::OnChange);
        tellarby::RegionalSettings settings;
        settings.decimalSeparator = c.settings;
        first->ApplyRegionalSettings(settings);
        EXPECT_EQ(first->DecimalSeparator(), c.separator);
        EXPECT_EQ(first->text(), QString("8") + c.separator + "750");
        EXPECT_EQ(first->Value(), 8.75);
        EXPECT_EQ(first->cursorPosition(), 3) << "the caret stays where it was";
        EXPECT_EQ(changes.count(), c.separator == u'.' ? 0 : 1);
        // The new separator is the one typed.
        first->selectAll();
        // The whole string goes in as one key event. That checks the new separator is the one the
        // field accepts as typed.
        QTest::sendKeyEvent(QTest::Click, first, Qt::Key_unknown, QString("1") + c.separator + "5",
                            {});
        EXPECT_EQ(first->text(), QString("1") + c.separator + "500");
    }
}

// With a comma separator, the typed point is ignored and "12,5." gives "12,50", which reads back
// as 12.5.
TEST_F(FnpNumericEditTest, CommaSeparatorIsTypedParsedAndFormatted) {
    first->SetDecimalSeparator(u',');
    first->SetValue(100000);
    EXPECT_EQ(first->text(), "100000,00");
    first->selectAll();
    QTest::keyClicks(first, "12,5.");
    EXPECT_EQ(first->text(), "12,50");
    EXPECT_EQ(first->Value(), 12.5);
}

TEST(FnpNumericEdit, TakesTheSeparatorFromTheUsersLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // Skips the test on systems that lack this locale rather than failing it.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    TFnpNumericEdit edit;
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(edit.DecimalSeparator(), u',');
    edit.SetValue(100000);
    EXPECT_EQ(edit.text(), "100000,00");
}

// Cut, paste, Delete, Backspace and typing all leave a read-only field and the clipboard
// unchanged. Ctrl+C still copies the text.
TEST_F(FnpNumericEditTest, ReadOnlyFieldIgnoresEditingButCopies) {
    first->SetValue(12.34);
    first->setReadOnly(true);
    first->selectAll();
    QGuiApplication::clipboard()->setText("5");
    QTest::keyClick(first, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_Delete);
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClicks(first, "7-");
    EXPECT_EQ(first->text(), "12.34");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5");

    QTest::keyClick(first, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.34");
}

// The menu has no undo or redo entries. Its delete action goes through the field's rules, so
// deleting the whole selection leaves 0.00.
TEST_F(FnpNumericEditTest, ContextMenuOffersNoUndoAndDeletesThroughTheRules) {
    first->SetValue(100000);
    first->selectAll();
    std::unique_ptr<QMenu> menu(first->createContextMenu());
    QStringList names;
    QAction* remove = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        names << action->objectName();
        if (action->objectName() == "edit-delete") remove = action;
    }
    EXPECT_EQ(names,
              QStringList({"edit-cut", "edit-copy", "edit-paste", "edit-delete", "select-all"}));
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    EXPECT_EQ(first->text(), "0.00");
}

}  // namespace
