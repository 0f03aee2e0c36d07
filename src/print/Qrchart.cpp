/*
 * Builds the hidden payment-chart report and fills it while the report engine prepares pages. The
 * constructor creates the title, page header, column header, detail and footer bands, then the
 * TQuickReport whose hooks call back into this class. RepBeforePrint resets ReportRow to 0. The
 * band handlers read captions through chartSource(). Each RepNeedData call fills one detail line
 * from grid row ReportRow and advances it, so ReportRow is the state these handlers share across
 * one preparation.
 */
#include "print/Qrchart.h"

#include <QApplication>
#include <QPalette>
#include <array>

#include "calc/Exceptions.h"
#include "calc/Maker.h"
#include "calc/NumberToText.h"
#include "platform/Fonts.h"
#include "print/PaymentChartSource.h"
#include "report/QuickReport.h"

// Starts null; nothing in this file sets it.
TQRPaymentChart* QRPaymentChart = nullptr;
int ReportRow = 0;

namespace {

using tellarby::arial;

// Body-copy labels take the application palette's text colour rather than fixed black, so they
// follow the palette in force when the label is made.
QColor windowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

// Gives the label the band as its parent and applies font and colour in one step; black is the
// default, used for headings, values and footer notes.
TQRLabel* label(TQRBand* band, const QString& name, QRect bounds, const QFont& font,
                const QString& caption, QColor color = Qt::black) {
    auto* result = new TQRLabel(band, name, bounds, caption);
    result->Font = font;
    result->FontColor = color;
    return result;
}

// A figure of an entry field as the header shows it: up to 15 significant
// digits, no thousands separator.
QString figure(double value, const tellarby::RegionalSettings& settings) {
    return QString::fromStdString(
        tellarby::NumberToText(value, tellarby::FloatFormat::General, 15, 0, settings));
}

// A money figure of the header: the same digits, with the regional currency
// symbol where the positive currency format puts it.
QString money(double value, const tellarby::RegionalSettings& settings) {
    const QString digits = figure(value, settings);
    const QString symbol = QString::fromStdString(settings.currencySymbol);
    // For 100000 with symbol "$": format 1 gives "100000$", 2 gives "$ 100000", 3 gives "100000
    // $", and 0 or any other value falls to the default "$100000".
    switch (settings.positiveCurrencyFormat) {
        case 1:
            return digits + symbol;
        case 2:
            return symbol + u' ' + digits;
        case 3:
            return digits + u' ' + symbol;
        default:
            return symbol + digits;
    }
}

// The columns of a detail line: box left and width, label left.
struct ColumnBox {
    // The column header and the detail line share this table, so each heading box sits exactly
    // above its column of figures.
    int left, width, labelLeft;
};
// Each box starts one pixel past the previous box's end: 42+90=132, so the next starts at 133, and
// 133+85=218 gives 219. The last box ends at 649+86=735, the width of the page rules.
constexpr std::array<ColumnBox, 8> kColumnBoxes = {{{42, 90, 46},
                                                    {133, 85, 134},
                                                    {219, 85, 220},
                                                    {305, 85, 306},
                                                    {391, 85, 393},
                                                    {477, 85, 479},
                                                    {563, 85, 565},
                                                    {649, 86, 651}}};

}  // namespace

TQRPaymentChart::TQRPaymentChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("QRPaymentChart"));
    setWindowTitle(tr("Payment Chart"));
    resize(826, 560);
    setFont(arial(13));

    // Bands are laid out in the order they are created.
    createTitle();
    createPageHeader();
    createColumnHeader();
    createDetail();
    createPageFooter();

    // The report is created after the bands. Its two hooks are lambdas capturing this, so they
    // reach RepBeforePrint and RepNeedData only while this form exists.
    Rep = new TQuickReport(this, QStringLiteral("Rep"));
    Rep->LeftMarginInches = 0;
    Rep->LeftMarginMM = 0;
    Rep->Orientation = poPortrait;
    Rep->TitleBeforeHeader = true;
    Rep->ReportTitle.clear();
    Rep->BeforePrint = [this](bool& PrintReport) { RepBeforePrint(PrintReport); };
    Rep->OnNeedData = [this](bool& MoreData) { RepNeedData(MoreData); };
}

void TQRPaymentChart::createTitle() {
    Title = new TQRBand(this, QStringLiteral("Title"), rbTitle, 282);
    Title->BeforePrint = [this](bool& PrintBand) { TitleBeforePrint(PrintBand); };

    // This caption is a placeholder until TitleBeforePrint replaces it according to the
    // calculation mode.
    lblTitle = label(Title, "lblTitle", {127, 60, 520, 32}, arial(27, true),
                     tr("Chart of Monthly Payments"));
    lblTitle->Alignment = taCenter;
    QRLabel5 = label(Title, "QRLabel5", {242, 94, 291, 19}, arial(16, true),
                     tr("Compliments of Brindlemoor Software"));
    QRLabel7 = label(Title, "QRLabel7", {88, 142, 164, 15}, arial(12, true),
                     tr("About Brindlemoor Software"));
    QRLabel2 = label(Title, "QRLabel2", {88, 160, 603, 15}, arial(12),
                     tr("Brindlemoor Software creates highly customized financial calculators "
                        "which enhance the visibility of our clients "),
                     windowText());
    QRLabel11 =
        label(Title, "QRLabel11", {88, 175, 386, 15}, arial(12),
              tr("in the banking, real estate, mortgage and financial services industries. "),
              windowText());
    QRLabel9 = label(Title, "QRLabel9", {88, 206, 191, 15}, arial(12),
                     tr("We invite you to visit our website at "), windowText());
    // The three labels at y 206 form one printed line: 88+191=279 and 282+163=445 leave small gaps
    // before 282 and 451, with the bold address in the middle.
    QRLabel6 = label(Title, "QRLabel6", {282, 206, 163, 15}, arial(12, true),
                     QString::fromLatin1(maker::WebAddress));
    QRLabel1 = label(Title, "QRLabel1", {451, 206, 234, 15}, arial(12),
                     tr("to download other free financial calculators"), windowText());
    QRLabel8 = label(Title, "QRLabel8", {88, 222, 577, 15}, arial(12),
                     tr("like this one.  Visit our \"Gallery of Clients\" and learn how others are "
                        "using Brindlemoor Software's financial"),
                     windowText());
    QRLabel10 = label(Title, "QRLabel10", {88, 237, 437, 15}, arial(12),
                      tr("calculators to promote their own companies with graphically "
                         "\"branded\" software."),
                      windowText());
}

void TQRPaymentChart::createPageHeader() {
    // The header's figures sit between the rule at y 3 and the rule at y 46 within the 75-pixel
    // band.
    PageHeader = new TQRBand(this, QStringLiteral("PageHeader"), rbPageHeader, 75);
    PageHeader->BeforePrint = [this](bool& PrintBand) { PageHeaderBeforePrint(PrintBand); };

    QRShape3 = new TQRShape(PageHeader, QStringLiteral("QRShape3"), {23, 3, 735, 4}, qrsHorLine);
    // Each caption is right-justified and auto-sized at its left position, with its bold value
    // about 25 pixels to the right. Both start out showing their own object names until
    // PageHeaderBeforePrint replaces them.
    auto caption = [this](const char* name, int left) {
        TQRLabel* result = label(PageHeader, name, {left, 17, 20, 16}, arial(13),
                                 QString::fromLatin1(name), windowText());
        result->AutoSize = true;
        result->Alignment = taRightJustify;
        return result;
    };
    auto value = [this](const char* name, int left) {
        TQRLabel* result =
            label(PageHeader, name, {left, 17, 20, 16}, arial(13, true), QString::fromLatin1(name));
        result->AutoSize = true;
        return result;
    };
    lbl1 = caption("lbl1", 158);
    lblOne = value("lblOne", 183);
    lbl2 = caption("lbl2", 406);
    lblTwo = value("lblTwo", 432);
    lbl3 = caption("lbl3", 593);
    lblThree = value("lblThree", 619);
    QRShape4 = new TQRShape(PageHeader, QStringLiteral("QRShape4"), {23, 46, 735, 4}, qrsHorLine);
}

void TQRPaymentChart::createColumnHeader() {
    // This band shares the page-header type but prints only on later pages. On the first page,
    // grid row 0 reaches the paper as an ordinary detail line, because ReportRow starts at 0 and
    // this band reads that same row.
    ColumnHeader = new TQRBand(this, QStringLiteral("ColumnHeader"), rbPageHeader, 24);
    ColumnHeader->PrintOn = bpLaterPages;
    ColumnHeader->BeforePrint = [this](bool& PrintBand) { ColumnHeaderBeforePrint(PrintBand); };
    for (size_t c = 0; c < kColumnBoxes.size(); ++c) {
        const ColumnBox& box = kColumnBoxes[c];
        // c is zero-based, so the names run from "lblHeading1" to "lblHeading8".
        const QString number = QString::number(c + 1);
        QRShapeHeading[c] = new TQRShape(ColumnHeader, QStringLiteral("QRShapeHeading") + number,
                                         {box.left, 0, box.width, 22}, qrsRectangle);
        lblHeading[c] = label(ColumnHeader, QStringLiteral("lblHeading") + number,
                              {box.labelLeft, 3, 82, 15}, arial(12), QString());
        lblHeading[c]->Alignment = taCenter;
        lblHeading[c]->ShrinkToFit = true;
    }
}

void TQRPaymentChart::createDetail() {
    Detail = new TQRBand(this, QStringLiteral("Detail"), rbDetail, 24);

    // The fields are references to the member pointers, so assigning names[c].shape or
    // names[c].label in the loop sets the members themselves. The table order pairs QRShape10 and
    // QRShape11 with columns 5 and 6.
    struct Names {
        TQRShape*& shape;
        const char* shapeName;
        TQRLabel*& label;
        const char* labelName;
    };
    const std::array<Names, 8> names = {{
        {QRShape1, "QRShape1", lblColumn1, "lblColumn1"},
        {QRShape5, "QRShape5", lblColumn2, "lblColumn2"},
        {QRShape6, "QRShape6", lblColumn3, "lblColumn3"},
        {QRShape7, "QRShape7", lblColumn4, "lblColumn4"},
        {QRShape10, "QRShape10", lblColumn5, "lblColumn5"},
        {QRShape11, "QRShape11", lblColumn6, "lblColumn6"},
        {QRShape8, "QRShape8", lblColumn7, "lblColumn7"},
        {QRShape9, "QRShape9", lblColumn8, "lblColumn8"},
    }};
    // Each box before its label, so the label is painted over the outline.
    for (size_t c = 0; c < names.size(); ++c) {
        const ColumnBox& box = kColumnBoxes[c];
        names[c].shape = new TQRShape(Detail, QString::fromLatin1(names[c].shapeName),
                                      {box.left, 0, box.width, 22}, qrsRectangle);
        names[c].label =
            label(Detail, names[c].labelName, {box.labelLeft, 3, 82, 15}, arial(12), QString());
        names[c].label->Alignment = taCenter;
        // Long figures (loans of a billion, "€" formats) stay inside their box.
        names[c].label->ShrinkToFit = true;
    }
}

void TQRPaymentChart::createPageFooter() {
    PageFooter = new TQRBand(this, QStringLiteral("PageFooter"), rbPageFooter, 109);

    QRShape2 = new TQRShape(PageFooter, QStringLiteral("QRShape2"), {23, 2, 735, 4}, qrsHorLine);
    QRLabel34 = label(PageFooter, "QRLabel34", {79, 9, 592, 14}, arial(11),
                      tr("NOTE:  The calculations performed by The Tellarby are approximate and "
                         "provided solely for your interactive"));
    QRLabel41 = label(PageFooter, "QRLabel41", {79, 24, 636, 14}, arial(11),
                      tr("entertainment.  While effort was made to ensure the accuracy of these "
                         "calculations, there is NO WARRANTY, expressed or implied,"));
    QRLabel36 = label(PageFooter, "QRLabel36", {79, 38, 603, 14}, arial(11),
                      tr("for the accuracy or applicability of this information to your particular "
                         "financial question.  Please check with your own financial"));
    QRLabel40 = label(PageFooter, "QRLabel40", {79, 53, 197, 14}, arial(11),
                      tr("advisor before making any loan decision."));
    // This prints "Printed at " followed by the date and time of printing, centred on the footer.
    QRDateTime = new TQRSysData(PageFooter, QStringLiteral("QRDateTime"), {318, 79, 148, 14});
    QRDateTime->Data = qrsDateTime;
    QRDateTime->Text = tr("Printed at ");
    QRDateTime->AutoSize = true;
    QRDateTime->Alignment = taCenter;
    QRDateTime->Font = arial(11);
    QRDateTime->FontColor = windowText();
    // Right-aligned at the end of the rule, on the line of the date.
    QRPageNumber = new TQRSysData(PageFooter, QStringLiteral("QRPageNumber"), {638, 79, 120, 14});
    QRPageNumber->Data = qrsPageOfPages;
    // On a one-page chart the page number is hidden, leaving only the date line.
    QRPageNumber->HideOnSinglePage = true;
    QRPageNumber->AutoSize = true;
    QRPageNumber->Alignment = taRightJustify;
    QRPageNumber->Font = arial(11);
    QRPageNumber->FontColor = windowText();
}

// Every band handler comes here, so a preparation without setSource throws as soon as the title
// band's handler runs; RepBeforePrint does not read the source.
const PaymentChartSource& TQRPaymentChart::chartSource() const {
    if (!source_) throw tellarby::Exception("The payment chart has no table to read.");
    return *source_;
}

// This joins the captions the page header last received. Before any preparation it yields the
// placeholder names, for example "lbl1 lblOne".
QString TQRPaymentChart::documentTitle() const {
    return lblTitle->Caption() + QStringLiteral(" (") + lbl1->Caption() + u' ' + lblOne->Caption() +
           QStringLiteral(", ") + lbl2->Caption() + u' ' + lblTwo->Caption() +
           QStringLiteral(", ") + lbl3->Caption() + u' ' + lblThree->Caption() + u')';
}

// Resetting the row here makes a second preparation, such as print after preview, start again at
// grid row 0.
void TQRPaymentChart::RepBeforePrint(bool&) {
    ReportRow = 0;
}

void TQRPaymentChart::TitleBeforePrint(bool&) {
    // Only modes 0, 1 and 2 set a title; any other index leaves the caption from the previous
    // preparation.
    const int mode = chartSource().calculateItemIndex();
    if (mode == 0) lblTitle->setCaption(tr("Chart of Monthly Payments"));
    if (mode == 1) lblTitle->setCaption(tr("Chart of Loan Amounts"));
    if (mode == 2) lblTitle->setCaption(tr("Chart of Interest Rates"));
}

void TQRPaymentChart::PageHeaderBeforePrint(bool&) {
    const PaymentChartSource& window = chartSource();
    const tellarby::RegionalSettings settings = window.regionalSettings();
    const QString loanCaption = tr("Loan Amount:");
    const QString rateCaption = tr("Interest Rate:");
    const QString termCaption = tr("Term:");
    const QString paymentCaption = tr("Payment:");
    const QString years = tr(" years");

    // Each mode lists the three inputs that are not the charted quantity. Mode 0 shows loan, rate
    // and term; mode 1 shows term, rate and payment; mode 2 shows loan, payment and term. Any
    // other index changes nothing.
    const int mode = window.calculateItemIndex();
    if (mode == 0) {
        lbl1->setCaption(loanCaption);
        lblOne->setCaption(money(window.loanValue(), settings));
        lbl2->setCaption(rateCaption);
        lblTwo->setCaption(figure(window.interestValue(), settings) + u'%');
        lbl3->setCaption(termCaption);
        lblThree->setCaption(figure(window.termValue(), settings) + years);
    }
    if (mode == 1) {
        lbl1->setCaption(termCaption);
        lblOne->setCaption(figure(window.termValue(), settings) + years);
        lbl2->setCaption(rateCaption);
        lblTwo->setCaption(figure(window.interestValue(), settings) + u'%');
        lbl3->setCaption(paymentCaption);
        lblThree->setCaption(money(window.paymentValue(), settings));
    }
    if (mode == 2) {
        lbl1->setCaption(loanCaption);
        lblOne->setCaption(money(window.loanValue(), settings));
        lbl2->setCaption(paymentCaption);
        lblTwo->setCaption(money(window.paymentValue(), settings));
        lbl3->setCaption(termCaption);
        lblThree->setCaption(figure(window.termValue(), settings) + years);
    }
}

void TQRPaymentChart::ColumnHeaderBeforePrint(bool&) {
    const PaymentChartSource& window = chartSource();
    // An empty grid gives eight blank headings rather than reading a row that is not there.
    for (int c = 0; c < 8; ++c)
        lblHeading[c]->setCaption(window.gridRowCount() > 0 ? window.cellText(c, 0) : QString());
}

void TQRPaymentChart::RepNeedData(bool& MoreData) {
    const PaymentChartSource& window = chartSource();
    const std::array<TQRLabel*, 8> columns = {lblColumn1, lblColumn2, lblColumn3, lblColumn4,
                                              lblColumn5, lblColumn6, lblColumn7, lblColumn8};
    // A row at or past the grid's end fills the line with blanks.
    for (int c = 0; c < 8; ++c) {
        columns[c]->setCaption(ReportRow < window.gridRowCount() ? window.cellText(c, ReportRow)
                                                                 : QString());
    }
    ++ReportRow;
    // With 3 rows, the first three calls read rows 0 to 2 and leave ReportRow at 1, 2 and 3, each
    // answering true. The fourth call blanks the line, sets ReportRow to 4 and answers false. With
    // an empty grid the first call already answers false.
    MoreData = window.gridRowCount() >= ReportRow;
}
