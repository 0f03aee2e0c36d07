// The window program in German and French: the language the environment
// chooses, the windows in that language, and room for every caption in each
// language. English, chosen for C and en_US, stays the program's own words
// byte for byte.
#include "ui/Language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <memory>
#include <vector>

#include "MainWindowFixture.h"
#include "calc/Exceptions.h"
#include "controls/UrlLabel.h"
#include "platform/ExplorerButton.h"
#include "platform/Label.h"
#include "print/Preview.h"
#include "print/Qrchart.h"
#include "report/QuickReport.h"
#include "ui/About.h"
#include "ui/ScheduleWindow.h"

namespace {

using tellarby::chooseLanguage;
using tellarby::LanguageEnvironment;

// One row of the choice table: an environment and the language code chooseLanguage must return for
// it, with an empty code meaning English.
struct ChoiceCase {
    const char* name;
    LanguageEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    // Latin-1 text, turned into a QString before the comparison.
    const char* expected;
};

// Lets gtest name a failing case by its label instead of printing the struct's bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs no window: each case only passes an environment to chooseLanguage and compares the code it
// returns.
class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTest, FollowsGettextsOrder) {
    EXPECT_EQ(chooseLanguage(GetParam().environment), QString::fromLatin1(GetParam().expected));
}

// The rows trace the precedence. Among LC_ALL, LC_MESSAGES and LANG the first non-empty one
// decides. LANGUAGE, a colon-separated list, counts only when that locale is set and is neither C
// nor POSIX. Its first entry with a translation wins, and an English entry ahead of it, as in
// "en_GB:de", gives English. A locale name is cut to its language, so de_AT.ISO-8859-15@euro gives
// de.
const ChoiceCase kChoices[] = {
    {"NothingSetIsEnglish", {}, ""},
    {"LangGerman", {"", "", "", "de_DE.UTF-8"}, "de"},
    {"LangFrenchOfCanada", {"", "", "", "fr_CA.UTF-8"}, "fr"},
    {"CodesetAndModifier", {"", "", "", "de_AT.ISO-8859-15@euro"}, "de"},
    {"LcAllBeforeTheOthers", {"", "fr_FR.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"}, "fr"},
    {"LcMessagesBeforeLang", {"", "", "de_DE.UTF-8", "fr_FR.UTF-8"}, "de"},
    {"EmptyLcAllCountsAsUnset", {"", "", "", "fr_FR.UTF-8"}, "fr"},
    {"EnglishLocale", {"", "en_US.UTF-8", "", ""}, ""},
    {"CLocale", {"", "C.UTF-8", "", "de_DE.UTF-8"}, ""},
    {"LanguageWeDoNotHaveIsEnglish", {"", "", "", "it_IT.UTF-8"}, ""},
    {"LanguageListBeforeTheLocale", {"fr", "de_DE.UTF-8", "", ""}, "fr"},
    {"LanguageListFirstOneWeHave", {"it:es_ES:de_CH:fr", "en_US.UTF-8", "", ""}, "de"},
    {"LanguageListEnglishFirst", {"en_GB:de", "de_DE.UTF-8", "", ""}, ""},
    {"LanguageListNoneWeHaveIsEnglish", {"it:es", "de_DE.UTF-8", "", ""}, ""},
    {"LanguageIgnoredUnderC", {"de", "C.UTF-8", "", ""}, ""},
    {"LanguageIgnoredUnderPosix", {"fr", "POSIX", "", ""}, ""},
    {"LanguageIgnoredWithoutALocale", {"de", "", "", ""}, ""},
};

// The test names come from each row's label, so every label must be unique and usable as a test
// name.
INSTANTIATE_TEST_SUITE_P(Environments, LanguageChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// InstalledLanguage works by scope. Made with a code, it installs that language's translations,
// and they are removed when it is destroyed, as the checks after the second block show.
TEST(InstalledLanguage, EnglishInstallsNothingAndALanguageGoesAgain) {
    const QString source = QStringLiteral("Calculate:");
    {
        // An empty code installs nothing, so installed() is false and tr hands back the source
        // text unchanged.
        const tellarby::InstalledLanguage english(QString{});
        EXPECT_FALSE(english.installed());
        EXPECT_EQ(TfrmMain::tr("Calculate:"), source);
    }
    {
        const tellarby::InstalledLanguage german(QStringLiteral("de"));
        // ASSERT rather than EXPECT: without the translation the checks that follow would only
        // fail again for the same reason.
        ASSERT_TRUE(german.installed());
        EXPECT_EQ(TfrmMain::tr("Calculate:"), QStringLiteral("Berechnen:"));
        // Qt's own buttons come from Debian's translations of Qt.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Abbrechen"));
    }
    // With german out of scope, both the program's texts and Qt's own are back to their source
    // words.
    EXPECT_EQ(TfrmMain::tr("Calculate:"), source);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The file dialogs' Type column names a folder's type through Qt's own
// texts, which Debian's French translation of Qt lacks.
TEST(InstalledLanguage, FileDialogsNameAFoldersTypeInTheLanguage) {
    // Each row installs one language, empty for English, and asks QFileIconProvider what type a
    // folder is, using the folder QDir::tempPath() names.
    const struct {
        const char* language;
        const char* folder;
    } cases[] = {{"", "Folder"}, {"de", "Verzeichnis"}, {"fr", "Dossier"}};
    for (const auto& c : cases) {
        // Lives only for one pass of the loop, so each row's translation is gone before the next
        // row installs its own.
        const tellarby::InstalledLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())),
                  QString::fromUtf8(c.folder))
            << c.language;
    }
}

// What a person sees first in each language, written out.
struct WindowCase {
    const char* name;
    // Passed to chooseLanguage by the fixture, in the same four-string order as ChoiceCase.
    LanguageEnvironment environment;
    QString calculate;             // Label7
    QStringList modes;             // rgCalculate's items
    QStringList paymentsCaptions;  // lbl1, lbl2, lbl3, lblLeft, lblRight in Payments mode
    QStringList loansCaptions;     // the same in Loans mode
    QString corner;                // the grid's corner in Payments mode
    QString agree;                 // btnAgree
    QString popupPreview;          // the popup menu's first item
    QString printHint;             // btnPrint's tooltip
    QString yearsMessage;          // a term of 0 left
    QString mathMessage;           // an arithmetic failure
    QString aboutTitle;            // the About box's title
    QString aboutFirstLine;        // its Label4
    QString aboutClose;            // its close button's name
    // A resource path. The image loaded from it is compared pixel for pixel with the one the About
    // box shows.
    QString aboutBanner;           // its banner, whose motto is lettering
    QString previewZoomOut;        // the preview's first button
    QString chartNote;             // the chart's first footer line
    QString scheduleTitle;         // the start of the schedule window's title
    // Three texts in fixed order: the summary's first caption trimmed, the schedule grid's first
    // column heading, and the copy button's text.
    QStringList scheduleCaptions;  // its first summary line, first heading and Copy
    QString scheduleRefusal;       // a negative extra payment refused
};

// Names a failing case by its label.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// The no-break space that the French texts put before a colon.
const QString kNbsp(QChar(0x00A0));

// The source texts themselves, "\n\r" pairs included, so a case that falls back to English must
// match them exactly.
const WindowCase kEnglish = {
    "C",
    {"", "C.UTF-8", "", ""},
    QStringLiteral("Calculate:"),
    {QStringLiteral("Payments"), QStringLiteral("Loans"), QStringLiteral("Rates")},
    {QStringLiteral("Loan"), QStringLiteral("Years"), QStringLiteral("Rate"),
     QStringLiteral("Increment Loan Amounts By:"), QStringLiteral("Increment Interest Rates By:")},
    {QStringLiteral("PMT:"), QStringLiteral("Years:"), QStringLiteral("Rate:"),
     QStringLiteral("Increment Payments By:"), QStringLiteral("Increment Interest Rates By:")},
    QStringLiteral(" Loan / Rate"),
    QStringLiteral("  I Agree"),
    QStringLiteral("&Print Preview"),
    QStringLiteral("Print Preview"),
    QStringLiteral("The number of years must be greater than 0."),
    QStringLiteral("Valid results cannot be calculated using\n\rthe variables you have "
                   "entered.\n\r\n\rPlease try again with reasonable values."),
    QStringLiteral("Compliments of Brindlemoor Software"),
    QStringLiteral(" Brindlemoor Software creates highly customized financial calculators which"),
    QStringLiteral("Close"),
    QStringLiteral(":/about/banner.png"),
    QStringLiteral(" Zoom &Out"),
    QStringLiteral("NOTE:  The calculations performed by The Tellarby are approximate and "
                   "provided solely for your interactive"),
    QStringLiteral("Payment Schedule: "),
    {QStringLiteral("Loan"), QStringLiteral("Month"), QStringLiteral("&Copy")},
    QStringLiteral("The extra payment must not be negative."),
};

// Copies the English expectations under another name and environment, for environments that must
// also end in English.
WindowCase englishUnder(const char* name, LanguageEnvironment environment) {
    WindowCase c = kEnglish;
    c.name = name;
    c.environment = std::move(environment);
    return c;
}

// C and en_US both expect kEnglish's texts; the German and French rows spell out their own.
const WindowCase kWindowCases[] = {
    kEnglish,
    englishUnder("en_US", {"", "en_US.UTF-8", "", ""}),
    {
        "de_DE",
        {"", "de_DE.UTF-8", "", ""},
        QStringLiteral("Berechnen:"),
        {QStringLiteral("Raten"), QStringLiteral("Kredite"), QStringLiteral("Zinsen")},
        {QStringLiteral("Kredit"), QStringLiteral("Jahre"), QStringLiteral("Zins"),
         QStringLiteral("Schritt der Kreditbeträge:"), QStringLiteral("Schritt der Zinssätze:")},
        {QStringLiteral("Rate:"), QStringLiteral("Jahre:"), QStringLiteral("Zins:"),
         QStringLiteral("Schritt der Raten:"), QStringLiteral("Schritt der Zinssätze:")},
        QStringLiteral(" Kredit / Zins"),
        QStringLiteral("  Zustimmen"),
        QStringLiteral("&Druckvorschau"),
        QStringLiteral("Druckvorschau"),
        QStringLiteral("Die Anzahl der Jahre muss größer als 0 sein."),
        QStringLiteral("Mit den eingegebenen Werten lassen sich\n\rkeine gültigen Ergebnisse "
                       "berechnen.\n\r\n\rBitte versuchen Sie es mit sinnvollen Werten erneut."),
        QStringLiteral("Mit Empfehlung von Brindlemoor Software"),
        QStringLiteral(" Brindlemoor Software entwickelt maßgeschneiderte Finanzrechner, die die"),
        QStringLiteral("Schließen"),
        QStringLiteral(":/about/banner_de.png"),
        QStringLiteral(" Ver&kleinern"),
        QStringLiteral("HINWEIS:  Die Berechnungen von The Tellarby sind Näherungswerte und "
                       "dienen allein Ihrer interaktiven"),
        QStringLiteral("Tilgungsplan: "),
        {QStringLiteral("Kredit"), QStringLiteral("Monat"), QStringLiteral("&Kopieren")},
        QStringLiteral("Die Zusatzrate darf nicht negativ sein."),
    },
    {
        "fr_FR",
        {"", "fr_FR.UTF-8", "", ""},
        QStringLiteral("Calculer") + kNbsp + u':',
        {QStringLiteral("Paiement"), QStringLiteral("Prêt"), QStringLiteral("Taux")},
        {QStringLiteral("Prêt"), QStringLiteral("Ans"), QStringLiteral("Taux"),
         QStringLiteral("Pas des montants de prêt") + kNbsp + u':',
         QStringLiteral("Pas des taux d’intérêt") + kNbsp + u':'},
        {QStringLiteral("Mens.") + kNbsp + u':', QStringLiteral("Ans") + kNbsp + u':',
         QStringLiteral("Taux") + kNbsp + u':',
         QStringLiteral("Pas des mensualités") + kNbsp + u':',
         QStringLiteral("Pas des taux d’intérêt") + kNbsp + u':'},
        QStringLiteral(" Prêt / Taux"),
        QStringLiteral("  J’accepte"),
        QStringLiteral("&Aperçu avant impression"),
        QStringLiteral("Aperçu avant impression"),
        QStringLiteral("Le nombre d’années doit être supérieur à 0."),
        QStringLiteral("Les valeurs saisies ne permettent pas\n\rde calculer des résultats "
                       "valides.\n\r\n\rVeuillez réessayer avec des valeurs raisonnables."),
        QStringLiteral("Avec les compliments de Brindlemoor Software"),
        QStringLiteral(" Brindlemoor Software crée des calculatrices financières sur mesure qui"),
        QStringLiteral("Fermer"),
        QStringLiteral(":/about/banner_fr.png"),
        QStringLiteral(" &Réduire"),
        QStringLiteral("REMARQUE") + kNbsp +
            QStringLiteral(":  Les calculs effectués par The Tellarby sont approximatifs et "
                           "fournis uniquement pour votre"),
        QStringLiteral("Échéancier") + kNbsp + QStringLiteral(": "),
        {QStringLiteral("Prêt"), QStringLiteral("Mois"), QStringLiteral("&Copier")},
        QStringLiteral("Le supplément ne doit pas être négatif."),
    },
};

// The language is installed before the windows are made, as at start-up,
// and removed again after them.
class TranslatedWindowTest : public MainWindowTest,
                             public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        // chooseLanguage turns the case's environment into a code, so each case also runs the
        // choice the program makes at start-up.
        language_ =
            std::make_unique<tellarby::InstalledLanguage>(chooseLanguage(GetParam().environment));
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the windows go while their language is still installed, then the
        // translation is removed so the next case starts without it.
        MainWindowTest::TearDown();
        language_.reset();
    }

    // The five caption labels in the order WindowCase lists them. Their texts change with the
    // mode, so one helper serves both the Payments and the Loans checks.
    static QStringList captions() {
        return {frmMain->lbl1->text(), frmMain->lbl2->text(), frmMain->lbl3->text(),
                frmMain->lblLeft->text(), frmMain->lblRight->text()};
    }

private:
    // Holds the translation for the whole test. As a pointer, it lets SetUp and TearDown decide
    // when it begins and ends.
    std::unique_ptr<tellarby::InstalledLanguage> language_;
};

TEST_P(TranslatedWindowTest, MainWindowSpeaksTheLanguage) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(frmMain->Label7->text(), c.calculate);
    EXPECT_EQ(frmMain->rgCalculate->items(), c.modes);
    EXPECT_EQ(captions(), c.paymentsCaptions);
    EXPECT_EQ(frmMain->grdPayment->cell(0, 0), c.corner);
    EXPECT_EQ(frmMain->btnAgree->text(), c.agree);
    EXPECT_EQ(frmMain->mnuPop->actions().value(0)->text(), c.popupPreview);
    EXPECT_EQ(frmMain->btnPrint->toolTip(), c.printHint);
    // Mode 1 is Loans, whose captions differ from Payments'.
    chooseMode(1);
    EXPECT_EQ(captions(), c.loansCaptions);
}

TEST_P(TranslatedWindowTest, MessagesSpeakTheLanguage) {
    const WindowCase& c = GetParam();
    // A term of 0, left, gives the years message first. The direct AppOnException call with an
    // EOverflow then adds the arithmetic message, and messages must hold the two in that order.
    frmMain->edtTerm->SetValue(0);
    leave(frmMain->edtTerm);
    frmMain->AppOnException(nullptr, tellarby::EOverflow());
    EXPECT_EQ(messages.messages, QStringList({c.yearsMessage, c.mathMessage}));
}

TEST_P(TranslatedWindowTest, AboutBoxPreviewAndChartSpeakTheLanguage) {
    const WindowCase& c = GetParam();
    // A new About box, built while the case's language is installed.
    const TAboutBox box;
    EXPECT_EQ(box.windowTitle(), c.aboutTitle);
    EXPECT_EQ(box.Label4->text(), c.aboutFirstLine);
    EXPECT_EQ(box.BtnClose->accessibleName(), c.aboutClose);
    const QImage banner = QPixmap(c.aboutBanner).toImage();
    // Stops the test if the resource does not load, since an image compared against a null image
    // proves nothing.
    ASSERT_FALSE(banner.isNull());
    EXPECT_TRUE(box.Image1->pixmap().toImage() == banner)
        << "not the banner " << c.aboutBanner.toStdString();
    // The maker's name and address are no words to translate.
    EXPECT_EQ(box.UrlLabel1->text(), QStringLiteral("www.brindlemoor.example"));
    // The preview and the chart are checked through their global forms: the first button and the
    // first footer line.
    EXPECT_EQ(FmPreview->bbZoomOut->text(), c.previewZoomOut);
    EXPECT_EQ(QRPaymentChart->QRLabel34->Caption(), c.chartNote);
}

TEST_P(TranslatedWindowTest, ScheduleWindowSpeaksTheLanguage) {
    const WindowCase& c = GetParam();
    leave(frmMain->edtLoan);  // the placeholder grid has no schedules
    // Column 4, row 6 is a cell of the table computed just before; nullptr would mean no window
    // opened.
    const ScheduleWindow* window = frmMain->openSchedule(4, 6);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowTitle().startsWith(c.scheduleTitle))
        << window->windowTitle().toStdString();
    // summary() is a list of caption pairs, and front() needs at least one.
    ASSERT_FALSE(window->summary().empty());
    // The summary's captions without their colon (and French space).
    EXPECT_EQ(QStringList({window->summary().front().first.trimmed(),
                           window->grdSchedule->model()->headerData(0, Qt::Horizontal).toString(),
                           window->btnCopy->text()}),
              c.scheduleCaptions);
    // A refusal of the core reaches the user in the window's language too.
    ScheduleWindow* open = frmMain->openSchedule(4, 6);
    open->edtExtra->SetValue(-5);
    // The handler is called directly instead of moving the focus, and the core's refusal must be
    // the only message shown.
    open->edtExtraExit();
    EXPECT_EQ(messages.messages, QStringList{c.scheduleRefusal});
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, ::testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Room for the words: in every language and mode each caption is shown
// whole, inside its window, without running into its neighbours.
struct FitCase {
    // The code as InstalledLanguage takes it, empty for English.
    const char* language;
    // The index passed to chooseMode: 0 is Payments, 1 Loans and 2 Rates, the order of
    // rgCalculate's items.
    int mode;
};

// An empty language prints as "en", so no case has a blank name.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << (*c.language ? c.language : "en") << " mode " << c.mode;
}

// Installs the code directly, without chooseLanguage, because here only the language matters, not
// how it was chosen.
class CaptionFitTest : public MainWindowTest, public ::testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override {
        language_ =
            std::make_unique<tellarby::InstalledLanguage>(QString::fromLatin1(GetParam().language));
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        language_.reset();
    }

    // Shown whole: the text is no wider than the room the control gives it.
    static void expectWhole(const QWidget* control, int textWidth, int room) {
        // Both numbers are pixels, and a failure names the control and the text it cuts off.
        EXPECT_LE(textWidth, room) << control->objectName().toStdString() << " cuts off \""
                                   << textOf(control).toStdString() << '"';
    }
    // Only labels and buttons have a text to report; any other control gives an empty string,
    // which affects only the failure message.
    static QString textOf(const QWidget* control) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            return button->text();
        return {};
    }
    // A button's glyph, the gap after it and its text (the mnemonic's '&'
    // not shown)...
    static int buttonContent(const QAbstractButton* button) {
        // TextShowMnemonic measures the text with its '&' removed, as it is drawn, so "&Copy"
        // takes the width of "Copy".
        const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        const bool glyph = !button->icon().isNull();
        // A glyph adds its icon width and a 4-pixel gap. A 20-pixel icon with 60 pixels of text
        // needs 84.
        return (glyph ? button->iconSize().width() + 4 : 0) + text;
    }
    // ...inside its two-pixel bevel.
    static int buttonRoom(const QAbstractButton* button) { return button->width() - 4; }
    // No two of the visible controls share a pixel, and each lies inside
    // its parent.
    static void expectApartAndInside(const QWidget* parent, const QRect& inside) {
        // Only direct children that are visible count: controls hidden in this state are left out
        // and may lie anywhere.
        std::vector<const QWidget*> shown;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) shown.push_back(child);
        }
        // Each pair is checked once, j after i, so 10 shown controls give 45 pair checks.
        for (size_t i = 0; i < shown.size(); ++i) {
            // Geometry is in the parent's coordinates, the same system as the rectangle passed in.
            EXPECT_TRUE(inside.contains(shown[i]->geometry()))
                << shown[i]->objectName().toStdString() << " leaves "
                << parent->objectName().toStdString();
            for (size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << shown[i]->objectName().toStdString() << " runs into "
                    << shown[j]->objectName().toStdString();
            }
        }
    }

private:
    std::unique_ptr<tellarby::InstalledLanguage> language_;
};

TEST_P(CaptionFitTest, MainWindowCaptionsFitTheirControls) {
    // Each mode shows its own captions and radio groups, so every language is measured once per
    // mode.
    chooseMode(GetParam().mode);
    focusAwayFromFields();
    // contentsRect leaves out the panel's frame, so a control that runs onto the bevel counts as
    // leaving.
    expectApartAndInside(frmMain->Panel1, frmMain->Panel1->contentsRect());
    for (const TRadioGroup* group :
         frmMain->Panel1->findChildren<TRadioGroup*>(Qt::FindDirectChildrenOnly)) {
        // Groups hidden in this mode are skipped.
        if (!group->isVisible()) continue;
        for (int i = 0; i < group->items().size(); ++i) {
            const QRadioButton* item = group->button(i);
            const QStyle* style = item->style();
            // A radio item needs its indicator, the style's gap after it and its text's advance,
            // each asked of the item's own style and font.
            const int needed =
                style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item) +
                item->fontMetrics().horizontalAdvance(item->text());
            expectWhole(item, needed, item->width());
            EXPECT_TRUE(group->contentsRect().contains(item->geometry()));
        }
    }
    // The corner text must fit in the first column's width less 2 pixels.
    const int cornerRoom = frmMain->grdPayment->colWidth(0) - 2;
    const QString corner = frmMain->grdPayment->cell(0, 0);
    EXPECT_LE(frmMain->grdPayment->fontMetrics().horizontalAdvance(corner), cornerRoom) << "corner";

    // The disclaimer's notices keep to their lines, and I Agree to its button.
    frmMain->btnDisclaimClick();
    for (const TLabel* notice : {frmMain->Label1, frmMain->Label12}) {
        // Wrapped at the label's width inside a box 1000 pixels high, so the height that comes
        // back is the height the text needs; it must fit the label's own height.
        const QRect needed = notice->fontMetrics().boundingRect(
            QRect(0, 0, notice->width(), 1000), Qt::TextWordWrap | notice->alignment(),
            notice->text());
        expectWhole(notice, needed.height(), notice->height());
    }
    expectWhole(frmMain->btnAgree, buttonContent(frmMain->btnAgree), buttonRoom(frmMain->btnAgree));
}

// The other windows have no modes.
class OtherWindowsFitTest : public CaptionFitTest {};

// The mode is always 0 here, which gives one case per language.
TEST_P(OtherWindowsFitTest, AboutBoxAndPreviewCaptionsFit) {
    TAboutBox box;
    // Shown so that its children count as visible, which expectApartAndInside requires.
    box.show();
    // Inside the bevel, and the line with the link does not collide.
    expectApartAndInside(box.Panel1, box.Panel1->rect().adjusted(2, 2, -2, -2));

    // findChildren searches at every depth, so nested preview buttons are checked too.
    for (QAbstractButton* button : FmPreview->findChildren<QAbstractButton*>()) {
        expectWhole(button, buttonContent(button), buttonRoom(button));
    }
    // Measured as if every 1 were a 9, the widest the page label is assumed to get.
    const QString lastPage = FmPreview->Label1->text().replace(u'1', u'9');
    expectWhole(FmPreview->Label1, FmPreview->Label1->fontMetrics().horizontalAdvance(lastPage),
                FmPreview->Label1->width());
}

TEST_P(OtherWindowsFitTest, ChartCaptionsStayOnThePage) {
    // The bands' rules run from 23 to 758 design pixels.
    constexpr int right = 23 + 735;
    // Only the title and page footer bands are checked.
    for (const TQRBand* band : {QRPaymentChart->Title, QRPaymentChart->PageFooter}) {
        std::vector<QRect> texts;
        for (const TQRPrintable* printable : band->printables()) {
            const auto* label = qobject_cast<const TQRLabel*>(printable);
            // Skips non-labels, auto-sized labels and empty captions.
            if (!label || label->AutoSize || label->Caption().isEmpty()) continue;
            const int width = QFontMetrics(label->Font).horizontalAdvance(label->Caption());
            // The caption's box starts at the label's top left and is as wide as the caption in
            // the label's font.
            const QRect text(label->bounds().topLeft(), QSize(width, label->bounds().height()));
            // A centred caption must fit its label's own width. Any other must end by the right
            // edge of the rules and must not overlap an earlier uncentred caption of the same
            // band.
            if (label->Alignment == taCenter) {
                EXPECT_LE(width, label->bounds().width()) << label->Caption().toStdString();
            } else {
                EXPECT_LE(text.right(), right) << label->Caption().toStdString();
                for (const QRect& other : texts) {
                    EXPECT_FALSE(text.intersects(other)) << label->Caption().toStdString();
                }
                // texts restarts for each band, so captions of the title and the footer are never
                // compared with each other.
                texts.push_back(text);
            }
        }
    }
}

// Mirrors PrintTo's naming: {"de", 2} gives "de_mode2" and {"", 0} gives "en_mode0".
std::string fitName(const ::testing::TestParamInfo<FitCase>& info) {
    return std::string(*info.param.language ? info.param.language : "en") + "_mode" +
           std::to_string(info.param.mode);
}

// Three languages times three modes, nine cases in all.
const FitCase kFitCases[] = {{"", 0},   {"", 1},   {"", 2},   {"de", 0}, {"de", 1},
                             {"de", 2}, {"fr", 0}, {"fr", 1}, {"fr", 2}};

INSTANTIATE_TEST_SUITE_P(LanguagesAndModes, CaptionFitTest, ::testing::ValuesIn(kFitCases),
                         fitName);
// Mode fixed at 0, since these windows have no modes.
INSTANTIATE_TEST_SUITE_P(Languages, OtherWindowsFitTest,
                         ::testing::Values(FitCase{"", 0}, FitCase{"de", 0}, FitCase{"fr", 0}),
                         fitName);

}  // namespace
