#include "print/Qrchart.h"

#include <QApplication>
#include <QPalette>
#include <array>

#include "calc/Exceptions.h"
#include "calc/Maker.h"
#include "calc/NumberToText.h"
#include "platform/Fonts.h"
#include "platform/report/QuickReport.h"
#include "print/PaymentChartSource.h"

TQRPaymentChart* QRPaymentChart = nullptr;
int ReportRow = 0;

namespace {

using tellarby::arial;

QColor windowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

TQRLabel* label(TQRBand* band, const char* name, QRect bounds, const QFont& font,
                const QString& caption, QColor color = Qt::black) {
    auto* result = new TQRLabel(band, QString::fromLatin1(name), bounds, caption);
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

}  // namespace

TQRPaymentChart::TQRPaymentChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("QRPaymentChart"));
    setWindowTitle(QStringLiteral("Payment Chart"));
    resize(826, 560);
    setFont(arial(13));

    // Bands are laid out in the order they are created.
    createTitle();
    createPageHeader();
    createDetail();
    createPageFooter();

    Rep = new TQuickReport(this, QStringLiteral("Rep"));
    Rep->Columns = 1;
    Rep->ColumnMarginInches = 0;
    Rep->ColumnMarginMM = 0;
    Rep->LeftMarginInches = 0;
    Rep->LeftMarginMM = 0;
    Rep->Orientation = poPortrait;
    Rep->PaperSize = qrpDefault;
    Rep->PaperLength = 0;
    Rep->PaperWidth = 0;
    Rep->DisplayPrintDialog = false;
    Rep->RestartData = true;
    Rep->ShowProgress = false;
    Rep->TitleBeforeHeader = true;
    Rep->ReportTitle.clear();
    Rep->BeforePrint = [this](bool& PrintReport) { RepBeforePrint(PrintReport); };
    Rep->OnNeedData = [this](bool& MoreData) { RepNeedData(MoreData); };
}

void TQRPaymentChart::createTitle() {
    Title = new TQRBand(this, QStringLiteral("Title"), rbTitle, 282);
    Title->BeforePrint = [this](bool& PrintBand) { TitleBeforePrint(PrintBand); };

    lblTitle = label(Title, "lblTitle", {127, 60, 520, 32}, arial(27, true),
                     QStringLiteral("Chart of Monthly Payments"));
    lblTitle->Alignment = taCenter;
    QRLabel5 = label(Title, "QRLabel5", {242, 94, 291, 19}, arial(16, true),
                     QStringLiteral("Compliments of Brindlemoor Software"));
    QRLabel7 = label(Title, "QRLabel7", {88, 142, 164, 15}, arial(12, true),
                     QStringLiteral("About Brindlemoor Software"));
    QRLabel2 =
        label(Title, "QRLabel2", {88, 160, 603, 15}, arial(12),
              QStringLiteral("Brindlemoor Software creates highly customized financial calculators "
                             "which enhance the visibility of our clients "),
              windowText());
    QRLabel11 = label(
        Title, "QRLabel11", {88, 175, 386, 15}, arial(12),
        QStringLiteral("in the banking, real estate, mortgage and financial services industries. "),
        windowText());
    QRLabel9 = label(Title, "QRLabel9", {88, 206, 191, 15}, arial(12),
                     QStringLiteral("We invite you to visit our website at "), windowText());
    QRLabel6 = label(Title, "QRLabel6", {282, 206, 163, 15}, arial(12, true),
                     QString::fromLatin1(maker::WebAddress));
    QRLabel1 = label(Title, "QRLabel1", {451, 206, 234, 15}, arial(12),
                     QStringLiteral("to download other free financial calculators"), windowText());
    QRLabel8 = label(
        Title, "QRLabel8", {88, 222, 577, 15}, arial(12),
        QStringLiteral("like this one.  Visit our \"Gallery of Clients\" and learn how others are "
                       "using Brindlemoor Software's financial"),
        windowText());
    QRLabel10 = label(Title, "QRLabel10", {88, 237, 437, 15}, arial(12),
                      QStringLiteral("calculators to promote their own companies with graphically "
                                     "\"branded\" software."),
                      windowText());
}

void TQRPaymentChart::createPageHeader() {
    PageHeader = new TQRBand(this, QStringLiteral("PageHeader"), rbPageHeader, 75);
    PageHeader->BeforePrint = [this](bool& PrintBand) { PageHeaderBeforePrint(PrintBand); };

    QRShape3 = new TQRShape(PageHeader, QStringLiteral("QRShape3"), {23, 3, 735, 4}, qrsHorLine);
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

void TQRPaymentChart::createDetail() {
    Detail = new TQRBand(this, QStringLiteral("Detail"), rbDetail, 24);

    struct Box {
        TQRShape*& shape;
        const char* shapeName;
        int left, width;
        TQRLabel*& label;
        const char* labelName;
        int labelLeft;
    };
    const std::array<Box, 8> boxes = {{
        {QRShape1, "QRShape1", 42, 90, lblColumn1, "lblColumn1", 46},
        {QRShape5, "QRShape5", 133, 85, lblColumn2, "lblColumn2", 134},
        {QRShape6, "QRShape6", 219, 85, lblColumn3, "lblColumn3", 220},
        {QRShape7, "QRShape7", 305, 85, lblColumn4, "lblColumn4", 306},
        {QRShape10, "QRShape10", 391, 85, lblColumn5, "lblColumn5", 393},
        {QRShape11, "QRShape11", 477, 85, lblColumn6, "lblColumn6", 479},
        {QRShape8, "QRShape8", 563, 85, lblColumn7, "lblColumn7", 565},
        {QRShape9, "QRShape9", 649, 86, lblColumn8, "lblColumn8", 651},
    }};
    // Each box before its label, so the label is painted over the outline.
    for (const Box& box : boxes) {
        box.shape = new TQRShape(Detail, QString::fromLatin1(box.shapeName),
                                 {box.left, 0, box.width, 22}, qrsRectangle);
        box.label = label(Detail, box.labelName, {box.labelLeft, 3, 82, 15}, arial(12), QString());
        box.label->Alignment = taCenter;
    }
}

void TQRPaymentChart::createPageFooter() {
    PageFooter = new TQRBand(this, QStringLiteral("PageFooter"), rbPageFooter, 109);

    QRShape2 = new TQRShape(PageFooter, QStringLiteral("QRShape2"), {23, 2, 735, 4}, qrsHorLine);
    QRLabel34 = label(
        PageFooter, "QRLabel34", {79, 9, 592, 14}, arial(11),
        QStringLiteral("NOTE:  The calculations performed by The Tellarby are approximate and "
                       "provided solely for your interactive"));
    QRLabel41 = label(
        PageFooter, "QRLabel41", {79, 24, 636, 14}, arial(11),
        QStringLiteral("entertainment.  While effort was made to ensure the accuracy of these "
                       "calculations, there is NO WARRANTY, expressed or implied,"));
    QRLabel36 = label(
        PageFooter, "QRLabel36", {79, 38, 603, 14}, arial(11),
        QStringLiteral("for the accuracy or applicability of this information to your particular "
                       "financial question.  Please check with your own financial"));
    QRLabel40 = label(PageFooter, "QRLabel40", {79, 53, 197, 14}, arial(11),
                      QStringLiteral("advisor before making any loan decision."));
    QRDateTime = new TQRSysData(PageFooter, QStringLiteral("QRDateTime"), {318, 79, 148, 14});
    QRDateTime->Data = qrsDateTime;
    QRDateTime->Text = QStringLiteral("Printed at ");
    QRDateTime->AutoSize = true;
    QRDateTime->Alignment = taCenter;
    QRDateTime->Font = arial(11);
    QRDateTime->FontColor = windowText();
}

const PaymentChartSource& TQRPaymentChart::chartSource() const {
    if (!source_) throw tellarby::Exception("The payment chart has no table to read.");
    return *source_;
}

void TQRPaymentChart::RepBeforePrint(bool&) {
    ReportRow = 0;
}

void TQRPaymentChart::TitleBeforePrint(bool&) {
    const int mode = chartSource().calculateItemIndex();
    if (mode == 0) lblTitle->setCaption(QStringLiteral("Chart of Monthly Payments"));
    if (mode == 1) lblTitle->setCaption(QStringLiteral("Chart of Loan Amounts"));
    if (mode == 2) lblTitle->setCaption(QStringLiteral("Chart of Interest Rates"));
}

void TQRPaymentChart::PageHeaderBeforePrint(bool&) {
    const PaymentChartSource& window = chartSource();
    const tellarby::RegionalSettings settings = window.regionalSettings();
    const QString loanCaption = QStringLiteral("Loan Amount:");
    const QString rateCaption = QStringLiteral("Interest Rate:");
    const QString termCaption = QStringLiteral("Term:");
    const QString paymentCaption = QStringLiteral("Payment:");
    const QString years = QStringLiteral(" years");

    const int mode = window.calculateItemIndex();
    if (mode == 0) {
        lbl1->setCaption(loanCaption);
        lblOne->setCaption(u'$' + figure(window.loanValue(), settings));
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
        lblThree->setCaption(u'$' + figure(window.paymentValue(), settings));
    }
    if (mode == 2) {
        lbl1->setCaption(loanCaption);
        lblOne->setCaption(u'$' + figure(window.loanValue(), settings));
        lbl2->setCaption(paymentCaption);
        lblTwo->setCaption(u'$' + figure(window.paymentValue(), settings));
        lbl3->setCaption(termCaption);
        lblThree->setCaption(figure(window.termValue(), settings) + years);
    }
}

void TQRPaymentChart::RepNeedData(bool& MoreData) {
    const PaymentChartSource& window = chartSource();
    const std::array<TQRLabel*, 8> columns = {lblColumn1, lblColumn2, lblColumn3, lblColumn4,
                                              lblColumn5, lblColumn6, lblColumn7, lblColumn8};
    for (int c = 0; c < 8; ++c) {
        columns[c]->setCaption(ReportRow < window.gridRowCount() ? window.cellText(c, ReportRow)
                                                                 : QString());
    }
    ++ReportRow;
    MoreData = window.gridRowCount() >= ReportRow;
}
