// The payment chart prepared from a computed table and read back from its
// pages: the lines, the title and header per mode, the footer's date.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "calc/Exceptions.h"
#include "print/ChartPdf.h"
#include "print/ComputedTableSource.h"
#include "print/PdfText.h"
#include "print/Qrchart.h"
#include "print/TestPaper.h"
#include "report/PageRecorder.h"
#include "report/QuickReport.h"

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload for QString has to sit in
// Qt's namespace, which these macros open when Qt is built inside one.
QT_BEGIN_NAMESPACE
// Readable strings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using tellarby::CalcMode;

// At 600 dpi and 96 design pixels per inch each design pixel is 6.25 device pixels, the factor
// every expected position below is multiplied by.
constexpr int kResolution = 600;
constexpr qreal kScale = kResolution / 96.0;

// The lefts of the eight detail labels, and of the first box, in design pixels.
constexpr int kLabelLefts[8] = {46, 134, 220, 306, 393, 479, 565, 651};
constexpr int kFirstBoxLeft = 42;

// lines, firstBoxes and lineTexts run in parallel, one entry per boxed line from top to bottom.
struct ChartPage {
    RecordedPage recorded;
    std::vector<QStringList> lines;  // one per boxed line, eight texts each
    std::vector<QRectF> firstBoxes;  // the first box of each line
    std::vector<std::vector<RecordedText>> lineTexts;
};

// Reads the boxed lines of a page: the rectangles are the boxes, the texts
// inside them the cells.
ChartPage readPage(int pageNumber) {
    ChartPage page;
    page.recorded = PageRecorder::record(*QRPrinter, pageNumber);
    std::map<int, std::vector<QRectF>> rows;  // by top
    for (const QRectF& rect : page.recorded.rects) rows[qRound(rect.top())].push_back(rect);
    for (auto& [top, boxes] : rows) {
        std::sort(boxes.begin(), boxes.end(),
                  [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        QStringList line(static_cast<int>(boxes.size()));
        std::vector<RecordedText> texts(boxes.size());
        for (const RecordedText& text : page.recorded.texts) {
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].contains(text.box.center())) {
                    line[static_cast<int>(i)] = text.text;
                    texts[i] = text;
                }
            }
        }
        page.lines.push_back(line);
        page.firstBoxes.push_back(boxes.front());
        page.lineTexts.push_back(texts);
    }
    return page;
}

QStringList gridRow(const PaymentChartSource& source, int row) {
    QStringList result;
    for (int c = 0; c < 8; ++c) result << source.cellText(c, row);
    return result;
}

class Chart : public ::testing::Test {
protected:
    // Each test starts on A4 at the chart resolution, with the default computed table as source.
    void SetUp() override {
        setPaper(QPageSize::A4);
        chart.setSource(&source);
    }
    static void setPaper(QPageSize::PageSizeId paper) { useTestPaper(paper, kResolution); }
    // Undoes what a test may have set on the shared printer and the clock, so its paper, pages or
    // fixed time do not carry into the next test.
    void TearDown() override {
        QRPrinter->setPreviewHook({});
        QRPrinter->clearPages();
        QRPrinter->overridePageSetup(std::nullopt);
        TQRSysData::setClock({});
    }

    // Previews the chart and reads every page while the preview is open.
    std::vector<ChartPage> preview() {
        std::vector<ChartPage> pages;
        QRPrinter->setPreviewHook([&] {
            for (int p = 1; p <= QRPrinter->PageCount(); ++p) pages.push_back(readPage(p));
        });
        chart.Rep->Preview();
        return pages;
    }

    ComputedTableSource source;
    TQRPaymentChart chart;
};

TEST_F(Chart, HasOneBoxedLinePerGridRowHeadingsFirst) {
    int needDataCalls = 0;
    // The original handler is copied before being replaced, so the wrapper counts each call and
    // still feeds the real data.
    const auto feed = chart.Rep->OnNeedData;
    chart.Rep->OnNeedData = [&](bool& more) {
        ++needDataCalls;
        feed(more);
    };
    const std::vector<ChartPage> pages = preview();
    ASSERT_EQ(pages.size(), 1u);
    const ChartPage& page = pages[0];
    // Thirteen requests for twelve grid rows, one more call than there are rows; ReportRow ends at
    // the same count.
    EXPECT_EQ(needDataCalls, 13);
    EXPECT_EQ(ReportRow, 13);
    ASSERT_EQ(page.lines.size(), 12u);
    EXPECT_EQ(page.lines[0], gridRow(source, 0));
    EXPECT_EQ(page.lines[0][0].trimmed(), QStringLiteral("Loan / Rate"))
        << "the corner label heads the first box";
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(page.lines[row], gridRow(source, row));
    }
    EXPECT_EQ(QRPrinter->PageCount(), 0) << "the pages go once the preview returns";
}

TEST_F(Chart, LaysTheLinesOutAsDesigned) {
    const ChartPage page = preview().at(0);
    ASSERT_EQ(page.lines.size(), 12u);
    // Recovers the design's origin on the page: the first box's outline is drawn half a pixel
    // inside its left of 42, so origin = box left − 42.5 × 6.25.
    const qreal origin = page.firstBoxes[0].left() - (kFirstBoxLeft + 0.5) * kScale;
    for (size_t line = 0; line < page.lines.size(); ++line) {
        SCOPED_TRACE(line);
        // Lines 24 apart, boxes 22 high, the first box 90 wide (the outline
        // runs through the middle of a one-pixel pen, inside the box).
        EXPECT_NEAR(page.firstBoxes[line].top() - page.firstBoxes[0].top(), line * 24 * kScale, 2);
        EXPECT_NEAR(page.firstBoxes[line].height(), 21 * kScale, 2);
        EXPECT_NEAR(page.firstBoxes[line].width(), 89 * kScale, 2);
        for (int c = 0; c < 8; ++c) {
            const RecordedText& text = page.lineTexts[line][c];
            ASSERT_FALSE(text.text.isEmpty()) << "column " << c;
            // Centred in an 82-wide label whose top is 3 below the box's.
            EXPECT_NEAR(text.box.center().x(), origin + (kLabelLefts[c] + 41) * kScale, 1 * kScale)
                << c;
            // The label's top is 3 below the box's, and the box's recorded top is already half a
            // pixel down, so 2.5 remains.
            EXPECT_NEAR(text.box.top(), page.firstBoxes[line].top() + 2.5 * kScale, 2 * kScale)
                << c;
        }
    }
}

TEST_F(Chart, PreviewingTwiceGivesTheSameLines) {
    // Two previews in a row must give exactly the same 12 lines, so nothing left by the first
    // changes the second.
    const std::vector<ChartPage> first = preview();
    const std::vector<ChartPage> second = preview();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].lines.size(), 12u);
    EXPECT_EQ(second[0].lines, first[0].lines);
}

// "A4", "Letter": a paper's name up to its first blank.
std::string paperName(QPageSize::PageSizeId paper) {
    return QPageSize::name(paper).section(u' ', 0, 0).toStdString();
}

// A grid taller than a page, on wide and on narrow paper.
class TallChart : public Chart, public ::testing::WithParamInterface<QPageSize::PageSizeId> {};

TEST_P(TallChart, RepeatsTheColumnHeadingsAndNumbersEveryPage) {
    setPaper(GetParam());
    // 30 extra rows make 42 grid rows, which take two pages on both A4 and A6.
    ComputedTableSource tall(CalcMode::Payments, {}, 30);
    chart.setSource(&tall);
    const std::vector<ChartPage> pages = preview();
    ASSERT_EQ(pages.size(), 2u);
    const QStringList headings = gridRow(tall, 0);
    std::vector<QStringList> lines;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const ChartPage& page = pages[p];
        ASSERT_FALSE(page.lines.empty());
        EXPECT_EQ(page.lines.front(), headings) << "each page starts with the headings";
        // The repeated headings at the top of page 2 are skipped, so the collected lines should be
        // the 42 grid rows exactly once each.
        lines.insert(lines.end(), page.lines.begin() + (p == 0 ? 0 : 1), page.lines.end());
        EXPECT_TRUE(page.recorded.find("Loan Amount:"));
        EXPECT_TRUE(page.recorded.find("advisor before making any loan decision."));
        EXPECT_TRUE(page.recorded.find(QStringLiteral("Page %1 of 2").arg(p + 1)));
    }
    ASSERT_EQ(lines.size(), 42u) << "every grid row once, in order";
    for (int row = 0; row < 42; ++row) EXPECT_EQ(lines[row], gridRow(tall, row)) << row;
    // The title is checked on the first page only, while the header, disclaimer and page number
    // must recur on each.
    EXPECT_TRUE(pages[0].recorded.find("Chart of Monthly Payments"));
    EXPECT_FALSE(pages[1].recorded.find("Chart of Monthly Payments"))
        << "the title is on the first page only";
}

INSTANTIATE_TEST_SUITE_P(Papers, TallChart, ::testing::Values(QPageSize::A4, QPageSize::A6),
                         [](const auto& info) { return paperName(info.param); });

// The chart on paper of each common size: the 735-pixel design keeps its
// size where it fits and is scaled down where it does not.
struct PaperCase {
    const char* name;
    QPageSize::PageSizeId paper;
    // Whether the 735-pixel design is wider than the space between the side margins, so the chart
    // is expected to shrink.
    bool scaled;
};

// Prints the case's name in failure messages instead of its bytes.
void PrintTo(const PaperCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartPaper : public Chart, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(ChartPaper, ShowsTheWholeDesignOnOnePage) {
    const PaperCase& c = GetParam();
    setPaper(c.paper);
    const std::vector<ChartPage> pages = preview();
    ASSERT_EQ(pages.size(), 1u);
    const ChartPage& page = pages[0];
    ASSERT_EQ(page.lines.size(), 12u);
    for (int row = 0; row < 12; ++row) EXPECT_EQ(page.lines[row], gridRow(source, row)) << row;
    for (const char* text : {"Chart of Monthly Payments", "Term:", "30 years",
                             "NOTE:  The "
                             "calculations performed by The Tellarby are approximate and provided "
                             "solely for your interactive"})
        EXPECT_TRUE(page.recorded.find(QString::fromLatin1(text))) << text;
    for (const RecordedText& text : page.recorded.texts)
        EXPECT_FALSE(text.text.startsWith(QStringLiteral("Page ")))
            << "a single page is not numbered";

    // Nothing reaches into the side margins.
    const qreal width = QPageSize(c.paper).sizePixels(kResolution).width();
    // The side margin in device pixels, less 2 pixels of tolerance for rounding and pen width.
    const qreal margin = TQuickReport::kMarginSide * kScale - 2;
    auto inside = [&](const QRectF& box) {
        return box.left() >= margin && box.right() <= width - margin;
    };
    for (const RecordedText& text : page.recorded.texts)
        EXPECT_TRUE(inside(text.box)) << text.text.toStdString();
    for (const QRectF& rect : page.recorded.rects) EXPECT_TRUE(inside(rect));
    // A line is tested as its normalised bounding rectangle, so both its ends must lie inside.
    for (const QLineF& line : page.recorded.lines)
        EXPECT_TRUE(inside(QRectF(line.p1(), line.p2()).normalized()));

    // Scaled only when the design does not fit: the rules run 735 wide.
    ASSERT_FALSE(page.recorded.lines.empty());
    // On scaled paper fit is the width between both margins divided by the design's 735 × 6.25 =
    // 4593.75 pixels; otherwise it is 1.
    const qreal fit =
        c.scaled ? (width - 2 * TQuickReport::kMarginSide * kScale) / (735 * kScale) : 1;
    // The first recorded line is taken as a full-width rule, so its length shows the scale; the
    // first box's 89 pixels must shrink by the same factor.
    EXPECT_NEAR(page.recorded.lines.front().length(), 735 * kScale * fit, 2 * kScale);
    EXPECT_NEAR(page.firstBoxes[0].width(), 89 * kScale * fit, 2 * kScale);
}

INSTANTIATE_TEST_SUITE_P(Papers, ChartPaper,
                         ::testing::Values(PaperCase{"A4", QPageSize::A4, false},
                                           PaperCase{"Letter", QPageSize::Letter, false},
                                           PaperCase{"A5", QPageSize::A5, true},
                                           PaperCase{"A6", QPageSize::A6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
    const char* name;
    CalcMode mode;
    const char* title;
    QStringList header;  // caption, value, caption, value, caption, value
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartMode : public Chart, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ChartMode, TitleAndHeaderNameTheEnteredFigures) {
    const ModeCase& c = GetParam();
    // The mode must be set before recompute, since the table is computed in the mode current when
    // recompute runs.
    source.setMode(c.mode);
    source.recompute();
    const ChartPage page = preview().at(0);
    EXPECT_TRUE(page.recorded.find(QString::fromLatin1(c.title))) << c.title;

    // The header's six texts in their order across the page.
    std::vector<RecordedText> header;
    // Each caption and value must be found; header keeps them in the case's order.
    for (const QString& text : c.header) {
        const RecordedText* found = page.recorded.find(text);
        ASSERT_TRUE(found) << text.toStdString();
        header.push_back(*found);
    }
    for (size_t i = 1; i < header.size(); ++i) {
        // Left to right without overlap, each top within a device pixel of the first's.
        EXPECT_LT(header[i - 1].box.right(), header[i].box.left()) << i;
        EXPECT_NEAR(header[i].box.top(), header[0].box.top(), 1);
    }
    // Each caption ends five or six pixels before its value, whatever its length.
    for (size_t i = 0; i < header.size(); i += 2)
        EXPECT_NEAR(header[i + 1].box.left() - header[i].box.right(), 5.5 * kScale, 1 * kScale)
            << i;
    const qreal origin = page.firstBoxes.at(0).left() - (kFirstBoxLeft + 0.5) * kScale;
    // Captions end 5.5 × 6.25 ≈ 34 device pixels before their values; the first caption ends at
    // 178 and the second value starts at 432 design pixels from the origin, however long their
    // texts.
    EXPECT_NEAR(header[0].box.right(), origin + 178 * kScale, 1 * kScale);
    EXPECT_NEAR(header[3].box.left(), origin + 432 * kScale, 1 * kScale);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ChartMode,
    ::testing::Values(
        ModeCase{"Payments",
                 CalcMode::Payments,
                 "Chart of Monthly Payments",
                 {"Loan Amount:", "$100000", "Interest Rate:", "8.75%", "Term:", "30 years"}},
        ModeCase{"Loans",
                 CalcMode::Loans,
                 "Chart of Loan Amounts",
                 {"Term:", "30 years", "Interest Rate:", "8.75%", "Payment:", "$786.7"}},
        ModeCase{"Rates",
                 CalcMode::Rates,
                 "Chart of Interest Rates",
                 {"Loan Amount:", "$100000", "Payment:", "$786.7", "Term:", "30 years"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Chart, HeaderFiguresKeepFifteenDigitsAndTheSystemsDecimalSeparator) {
    // A default RegionalSettings with only the separators changed: the loan must show a decimal
    // comma and no thousands dot, and the rate 1/3 fifteen significant digits, fifteen threes
    // after "0,".
    tellarby::RegionalSettings german;
    german.decimalSeparator = ",";
    german.thousandSeparator = ".";
    source.setSettings(german);
    source.figures().loan = 1234567.125;
    source.figures().rate = 1.0 / 3;
    const ChartPage page = preview().at(0);
    EXPECT_TRUE(page.recorded.find("$1234567,125")) << "no thousands separator";
    EXPECT_TRUE(page.recorded.find("0,333333333333333%"));
}

// The header's money figures in the regional settings of a few countries
// (as the platform layer reads them from each locale), whatever the
// process's own locale is.
struct CurrencyCase {
    const char* name;
    const char* symbol;
    // As the cases use it: 0 puts the symbol before with no space, 1 after with no space, 2 before
    // with a space, 3 after with a space.
    int positiveFormat;
    const char* decimalSeparator;
    const char* thousandSeparator;
    CalcMode mode;
    double loan, payment;
    QStringList values;  // the header's three values, left to right
};

void PrintTo(const CurrencyCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartCurrency : public Chart, public ::testing::WithParamInterface<CurrencyCase> {};

TEST_P(ChartCurrency, HeaderMoneyTakesTheRegionalSymbolInItsPlace) {
    const CurrencyCase& c = GetParam();
    tellarby::RegionalSettings settings;
    settings.currencySymbol = c.symbol;
    settings.positiveCurrencyFormat = c.positiveFormat;
    settings.decimalSeparator = c.decimalSeparator;
    settings.thousandSeparator = c.thousandSeparator;
    source.setSettings(settings);
    source.setMode(c.mode);
    source.figures().loan = c.loan;
    source.figures().payment = c.payment;
    source.recompute();
    const ChartPage page = preview().at(0);
    // The three value labels are read directly as well as searched on the page, so their
    // left-to-right order is checked, not only their presence.
    const QStringList shown = {chart.lblOne->Caption(), chart.lblTwo->Caption(),
                               chart.lblThree->Caption()};
    EXPECT_EQ(shown, c.values);
    for (const QString& value : c.values)
        EXPECT_TRUE(page.recorded.find(value)) << value.toStdString();
}

// No case shows a thousands separator in the header, not even the narrow no-break space given for
// fr_FR; in Rates mode the payment takes the rate's place.
INSTANTIATE_TEST_SUITE_P(Regions, ChartCurrency,
                         ::testing::Values(CurrencyCase{"en_US",
                                                        "$",
                                                        0,
                                                        ".",
                                                        ",",
                                                        CalcMode::Payments,
                                                        100000,
                                                        786.7,
                                                        {"$100000", "8.75%", "30 years"}},
                                           CurrencyCase{"en_US_Rates",
                                                        "$",
                                                        0,
                                                        ".",
                                                        ",",
                                                        CalcMode::Rates,
                                                        100000,
                                                        786.7,
                                                        {"$100000", "$786.7", "30 years"}},
                                           CurrencyCase{"de_DE",
                                                        "€",
                                                        3,
                                                        ",",
                                                        ".",
                                                        CalcMode::Payments,
                                                        250000.5,
                                                        786.7,
                                                        {"250000,5 €", "8,75%", "30 years"}},
                                           CurrencyCase{"de_DE_Loans",
                                                        "€",
                                                        3,
                                                        ",",
                                                        ".",
                                                        CalcMode::Loans,
                                                        250000.5,
                                                        1234.56,
                                                        {"30 years", "8,75%", "1234,56 €"}},
                                           CurrencyCase{"fr_FR_Rates",
                                                        "€",
                                                        3,
                                                        ",",
                                                        "\u202f",
                                                        CalcMode::Rates,
                                                        1234567.5,
                                                        786.7,
                                                        {"1234567,5 €", "786,7 €", "30 years"}},
                                           CurrencyCase{"SymbolAfterWithoutSpace",
                                                        "kr",
                                                        1,
                                                        ",",
                                                        ".",
                                                        CalcMode::Payments,
                                                        100000,
                                                        786.7,
                                                        {"100000kr", "8,75%", "30 years"}},
                                           CurrencyCase{"SymbolBeforeWithSpace",
                                                        "€",
                                                        2,
                                                        ",",
                                                        ".",
                                                        CalcMode::Payments,
                                                        100000,
                                                        786.7,
                                                        {"€ 100000", "8,75%", "30 years"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// After a Rates preview, item index 3 names none of the three modes: the second preview must keep
// the first one's title and its $100000 loan though the loan is now 5, and still print all 12
// lines.
TEST_F(Chart, AModeOutsideTheThreeLeavesTitleAndHeaderAsTheyWere) {
    source.setMode(CalcMode::Rates);
    source.recompute();
    preview();
    source.setItemIndex(3);
    source.figures().loan = 5;
    const ChartPage page = preview().at(0);
    EXPECT_TRUE(page.recorded.find("Chart of Interest Rates"));
    EXPECT_TRUE(page.recorded.find("$100000"));
    EXPECT_EQ(page.lines.size(), 12u);
}

// Payments −25…425 around a loan of 10,000: the first column has no rate,
// and the chart prints "n/a" there as the grid shows it.
TEST_F(Chart, RatesCellsWithoutARatePrintAsTheGridShowsThem) {
    // Item index 2 matches Rates mode here, so the title and header follow it.
    source.setMode(CalcMode::Rates);
    source.setItemIndex(2);
    source.figures() = EnteredFigures{10000, 5, 8.75, 200};
    source.recompute();
    const ChartPage page = preview().at(0);
    ASSERT_EQ(page.lines.size(), 12u);
    // Column 1 of row 1 holds "n/a" in the grid, and the chart must print that text as it stands.
    EXPECT_EQ(source.cellText(1, 1), "n/a");
    for (int row = 0; row < 12; ++row) EXPECT_EQ(page.lines.at(row), gridRow(source, row)) << row;
}

TEST_F(Chart, ShowsTheDateAndTimeOfPreparation) {
    // The clock is fixed before Prepare and moved far ahead before the page is read, so the footer
    // must carry the time of preparation, not of reading.
    const QDateTime prepared(QDate(2024, 2, 29), QTime(9, 41, 7));
    TQRSysData::setClock([&] { return prepared; });
    chart.Rep->Prepare();
    TQRSysData::setClock([] { return QDateTime(QDate(2031, 12, 1), QTime(23, 59, 59)); });
    const RecordedPage page = PageRecorder::record(*QRPrinter, 1);
    EXPECT_TRUE(page.find(QStringLiteral("Printed at ") + TQRSysData::dateTimeText(prepared)));
}

TEST_F(Chart, CarriesThePromotionalLinesExactly) {
    const ChartPage page = preview().at(0);
    const RecordedText* invite = page.recorded.find("We invite you to visit our website at ");
    const RecordedText* site = page.recorded.find("www.brindlemoor.example");
    const RecordedText* download =
        page.recorded.find("to download other free financial calculators");
    // The three parts of the invitation must share a line within 2 pixels and run in this order.
    ASSERT_TRUE(invite && site && download);
    EXPECT_NEAR(site->box.top(), invite->box.top(), 2);
    EXPECT_LT(invite->box.left(), site->box.left());
    EXPECT_LT(site->box.right(), download->box.left());
    EXPECT_TRUE(page.recorded.find(
        "Brindlemoor Software creates highly customized financial calculators which "
        "enhance the visibility of our clients "));
    EXPECT_TRUE(page.recorded.find(
        "in the banking, real estate, mortgage and financial services industries. "));
    EXPECT_TRUE(page.recorded.find("Compliments of Brindlemoor Software"));
}

// The print job takes the report's own name, which is empty; only the PDF
// file is titled with the chart and its loan.
TEST_F(Chart, ThePrintJobKeepsTheReportsEmptyName) {
    // Prepare leaves its pages on the printer; documentName stays empty while documentTitle
    // carries the mode and the header's three pairs.
    chart.Rep->Prepare();
    EXPECT_EQ(QRPrinter->documentName(), QString());
    EXPECT_EQ(chart.documentTitle(),
              QStringLiteral("Chart of Monthly Payments (Loan Amount: $100000, Interest Rate: "
                             "8.75%, Term: 30 years)"));
    QRPrinter->clearPages();
}

TEST_F(Chart, AnUnreadableFieldStopsThePreparationAndOpensNoPreview) {
    // Makes loanValue throw EConvertError, which must leave Preview before the hook ever runs and
    // with no pages left behind.
    source.setLoanUnreadable(true);
    bool shown = false;
    QRPrinter->setPreviewHook([&] { shown = true; });
    EXPECT_THROW(chart.Rep->Preview(), tellarby::EConvertError);
    EXPECT_FALSE(shown);
    EXPECT_EQ(QRPrinter->PageCount(), 0);
}

// Whether a page's text holds a grid row as one line of eight cells.
bool holdsRow(const QString& text, const QStringList& cells) {
    QStringList patterns;
    for (const QString& cell : cells) patterns << QRegularExpression::escape(cell.trimmed());
    return text.contains(QRegularExpression(patterns.join(QStringLiteral(R"(\s+)"))));
}

class ChartPdf : public Chart, public ::testing::WithParamInterface<QPageSize::PageSizeId> {
protected:
    // Chart::SetUp runs first so the source is set even for a skipped test; GTEST_SKIP in SetUp
    // skips the body, and only then is the parameter's paper applied.
    void SetUp() override {
        Chart::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        setPaper(GetParam());
    }
    QTemporaryDir dir;
};

TEST_P(ChartPdf, HoldsEveryHeadingAndFigureOfTheGrid) {
    const QString file = dir.filePath(QStringLiteral("chart.pdf"));
    writeChartPdf(source, file);
    // Writing the PDF must leave no pages on the printer.
    EXPECT_EQ(QRPrinter->PageCount(), 0);

    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    const QString& text = pages[0];
    for (const char* expected :
         {"Chart of Monthly Payments", "Loan Amount:", "$100000", "Interest Rate:", "8.75%",
          "Term:", "30 years", "advisor before making any loan decision."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    for (int row = 0; row < 12; ++row)
        EXPECT_TRUE(holdsRow(text, gridRow(source, row)))
            << "row " << row << ": " << gridRow(source, row).join(u' ').toStdString() << "\n"
            << text.toStdString();
}

TEST_P(ChartPdf, RepeatsTheHeadingsOnEveryPageOfALongChart) {
    // 60 extra rows give 72 grid rows, so the last row index is 71.
    ComputedTableSource tall(CalcMode::Payments, {}, 60);
    const QString file = dir.filePath(QStringLiteral("tall.pdf"));
    writeChartPdf(tall, file);

    const QStringList pages = pdfPages(file);
    ASSERT_GE(pages.size(), 2);
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(holdsRow(pages[p], gridRow(tall, 0))) << pages[p].toStdString();
        EXPECT_TRUE(
            pages[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())));
    }
    EXPECT_TRUE(holdsRow(pages.last(), gridRow(tall, 71))) << "down to the last row";
}

INSTANTIATE_TEST_SUITE_P(Papers, ChartPdf,
                         ::testing::Values(QPageSize::A4, QPageSize::Letter, QPageSize::A5,
                                           QPageSize::A6),
                         [](const auto& info) { return paperName(info.param); });

// A word pdftotext found on a page, in points.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of each page of a PDF, by pdftotext -bbox; empty when the tool is missing.
std::vector<std::vector<PdfWord>> pdfWords(const QString& file, QString* title = nullptr) {
    const QString html = pdfText(QStringLiteral("-bbox"), file);
    if (html.isEmpty()) return {};
    if (title) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("<title>(.*)</title>")).match(html);
        *title = m.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    std::vector<std::vector<PdfWord>> pages;
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
        if (m.captured(0) == QStringLiteral("<page ")) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty()) continue;
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        // Turns the HTML entities in a word's text back into their characters.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        pages.back().push_back({text, QRectF(topLeft, bottomRight)});
    }
    return pages;
}

// A page's words joined line by line (words whose tops agree), top to bottom.
QStringList pdfLines(const std::vector<PdfWord>& words) {
    // Words whose tops lie within half a point of a line already seen join it: tops 100.02 and
    // 100.4 give keys 1000 and 1004, one line. Each line is then sorted left to right and joined
    // by single spaces.
    std::map<int, std::vector<const PdfWord*>> lines;  // by top, in tenths of a point
    for (const PdfWord& word : words) {
        int top = qRound(word.box.top() * 10);
        for (const auto& [known, line] : lines)
            if (std::abs(known - top) <= 5) top = known;
        // When several known keys are near, the last in ascending order is the one used.
        lines[top].push_back(&word);
    }
    QStringList result;
    for (auto& [top, line] : lines) {
        std::sort(line.begin(), line.end(),
                  [](const PdfWord* a, const PdfWord* b) { return a->box.left() < b->box.left(); });
        QStringList texts;
        for (const PdfWord* word : line) texts << word->text;
        result << texts.join(u' ');
    }
    return result;
}

// A grid row as pdfLines shows it.
QString rowLine(const QStringList& cells) {
    // simplified() drops leading blanks and collapses runs of them, matching the single spaces
    // pdfLines joins with.
    return cells.join(u' ').simplified();
}

// A computed table whose body is repeated down to `rows` lines.
class RepeatedSource : public PaymentChartSource {
public:
    // Row 0 is the table's headings and each later row cycles through the body rows: with 12 table
    // rows, row 12 maps to 1 + 11 % 11 = 1. Only a reference to the table is kept, so the table
    // must outlive this source.
    RepeatedSource(const ComputedTableSource& table, int rows) : table_(table), rows_(rows) {}
    QString cellText(int column, int row) const override {
        if (row < 0 || row >= rows_) return {};
        return table_.cellText(column, row == 0 ? 0 : 1 + (row - 1) % (table_.gridRowCount() - 1));
    }
    int gridRowCount() const override { return rows_; }
    int calculateItemIndex() const override { return table_.calculateItemIndex(); }
    double loanValue() const override { return table_.loanValue(); }
    double termValue() const override { return table_.termValue(); }
    double interestValue() const override { return table_.interestValue(); }
    double paymentValue() const override { return table_.paymentValue(); }
    tellarby::RegionalSettings regionalSettings() const override {
        return table_.regionalSettings();
    }

private:
    const ComputedTableSource& table_;
    int rows_;
};

// The chart on every common paper, both ways round, with figures up to 15
// characters wide: read back from the PDF as a reader would.
struct SheetCase {
    const char* name;
    QPageSize paper;
    QPageLayout::Orientation orientation;
    tellarby::CalcMode mode;
    EnteredFigures figures;
    bool euro;  // "1.000.000.000,00 €" rather than "$1,000,000,000.00"
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartSheet : public Chart, public ::testing::WithParamInterface<SheetCase> {
protected:
    // Paper and orientation go straight to overridePageSetup, as useTestPaper sets no orientation;
    // with euro figures the table is recomputed, since its constructor computed it in the default
    // United States settings.
    void SetUp() override {
        Chart::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        const SheetCase& c = GetParam();
        TQRPageSetup setup;
        setup.pageSize = c.paper;
        setup.orientation = c.orientation;
        setup.resolution = kResolution;
        createQRPrinter()->overridePageSetup(setup);
        table = std::make_unique<ComputedTableSource>(c.mode, c.figures);
        if (c.euro) {
            tellarby::RegionalSettings euro;
            euro.currencySymbol = "€";
            euro.positiveCurrencyFormat = 3;
            euro.negativeCurrencyFormat = 8;
            euro.decimalSeparator = ",";
            euro.thousandSeparator = ".";
            table->setSettings(euro);
            table->recompute();
        }
    }
    std::unique_ptr<ComputedTableSource> table;
    QTemporaryDir dir;
};

TEST_P(ChartSheet, EveryFigureOnceNoWordOverAnotherHeadingsOnEveryPage) {
    RepeatedSource tall(*table, 40);
    const QString file = dir.filePath(QStringLiteral("chart.pdf"));
    writeChartPdf(tall, file);
    QString title;
    const std::vector<std::vector<PdfWord>> pages = pdfWords(file, &title);
    ASSERT_FALSE(pages.empty());
    const char* names[] = {"Chart of Monthly Payments (", "Chart of Loan Amounts (",
                           "Chart of Interest Rates ("};
    // The PDF title must start with the chart name of the case's mode, indexed by the mode's
    // integer value.
    EXPECT_TRUE(title.startsWith(QString::fromLatin1(names[static_cast<int>(GetParam().mode)])))
        << title.toStdString();

    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const std::vector<PdfWord>& words = pages[p];
        for (size_t i = 0; i < words.size(); ++i) {
            for (size_t j = i + 1; j < words.size(); ++j) {
                // A hair of common edge is rounding, not overlap.
                const QRectF common = words[i].box.intersected(words[j].box);
                // Every pair of words on a page is compared; an overlap counts only when it
                // exceeds 0.2 points both ways.
                EXPECT_FALSE(common.width() > 0.2 && common.height() > 0.2)
                    << "'" << words[i].text.toStdString() << "' and '"
                    << words[j].text.toStdString() << "' overlap";
            }
        }
    }

    // Each page starts its body with the headings; the figure rows follow in
    // order, every one once, and the first page holds some of them.
    const QString headings = rowLine(gridRow(tall, 0));
    // next walks the figure rows across all pages: after each page's headings, a line equal to the
    // next expected row moves it on, so a row out of order or missing leaves next short of 40.
    int next = 1;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const QStringList lines = pdfLines(pages[p]);
        const qsizetype at = lines.indexOf(headings);
        ASSERT_GE(at, 0) << "no headings: " << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.count(headings), 1);
        const int first = next;
        for (qsizetype l = at + 1; l < lines.size() && next < tall.gridRowCount(); ++l)
            if (lines[l] == rowLine(gridRow(tall, next))) ++next;
        EXPECT_GT(next, first) << "a page without figures: " << lines.join(u'\n').toStdString();
        // Page numbers are expected only when there is more than one page.
        if (pages.size() > 1) {
            const QString number = QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size());
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const QString& line) { return line.endsWith(number); }));
        }
    }
    EXPECT_EQ(next, tall.gridRowCount()) << "rows missing from row " << next;
}

// No text of the grid runs past its box, however long the figure.
TEST_P(ChartSheet, EveryFigureInsideItsBox) {
    RepeatedSource tall(*table, 40);
    chart.setSource(&tall);
    const std::vector<ChartPage> pages = preview();
    ASSERT_FALSE(pages.empty());
    int lines = 0;
    for (const ChartPage& page : pages) {
        for (size_t line = 0; line < page.lines.size(); ++line) {
            ++lines;
            for (const RecordedText& text : page.lineTexts[line]) {
                ASSERT_FALSE(text.text.isEmpty());
                // A text counts as inside when some recorded rectangle holds its centre and spans
                // its whole width.
                bool inside = false;
                for (const QRectF& rect : page.recorded.rects)
                    inside = inside ||
                             (rect.contains(text.box.center()) && text.box.left() >= rect.left() &&
                              text.box.right() <= rect.right());
                EXPECT_TRUE(inside) << text.text.toStdString();
            }
        }
    }
    // Every page repeats the headings, so 40 rows plus one headings line for each page after the
    // first.
    EXPECT_EQ(lines, 40 + static_cast<int>(pages.size()) - 1) << "headings on each page";
}

// The rules above and below the header and above the footer, which no PDF
// reader reports as words, run through no text and no box of a line.
TEST_P(ChartSheet, NoRuleCrossesATextOrABox) {
    RepeatedSource tall(*table, 40);
    chart.setSource(&tall);
    const std::vector<ChartPage> pages = preview();
    ASSERT_FALSE(pages.empty());
    // Texts and boxes are shrunk by half a design pixel, 3.125 device pixels, so a rule merely
    // touching an edge does not count as crossing it.
    const qreal hair = 0.5 * kScale;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const RecordedPage& page = pages[p].recorded;
        ASSERT_FALSE(page.lines.empty());
        for (const QLineF& line : page.lines) {
            // Each rule becomes a rectangle one device pixel tall around its line.
            const QRectF rule = QRectF(line.p1(), line.p2()).normalized().adjusted(0, -0.5, 0, 0.5);
            for (const RecordedText& text : page.texts)
                EXPECT_FALSE(text.box.adjusted(hair, hair, -hair, -hair).intersects(rule))
                    << "a rule through '" << text.text.toStdString() << "'";
            for (const QRectF& box : page.rects)
                EXPECT_FALSE(box.adjusted(hair, hair, -hair, -hair).intersects(rule))
                    << "a rule through a box at " << box.top();
        }
    }
}

// A billion loan with a payment of 7,867,000, wide figures that must still stay inside their
// boxes.
const EnteredFigures kBillion{1e9, 30, 8.75, 7867000};

// Covers both orientations of common papers, all three modes, dollar and euro formats, and two
// short custom sheets.
INSTANTIATE_TEST_SUITE_P(
    Papers, ChartSheet,
    ::testing::Values(SheetCase{"A4Landscape",
                                QPageSize(QPageSize::A4),
                                QPageLayout::Landscape,
                                CalcMode::Payments,
                                {},
                                false},
                      SheetCase{"LetterLandscape", QPageSize(QPageSize::Letter),
                                QPageLayout::Landscape, CalcMode::Loans, kBillion, false},
                      SheetCase{"LegalPortrait", QPageSize(QPageSize::Legal), QPageLayout::Portrait,
                                CalcMode::Payments, kBillion, true},
                      SheetCase{"A5Portrait", QPageSize(QPageSize::A5), QPageLayout::Portrait,
                                CalcMode::Loans, kBillion, true},
                      SheetCase{"A5Landscape", QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                CalcMode::Payments, kBillion, false},
                      SheetCase{"A6Portrait",
                                QPageSize(QPageSize::A6),
                                QPageLayout::Portrait,
                                CalcMode::Rates,
                                {},
                                true},
                      SheetCase{"A6Landscape", QPageSize(QPageSize::A6), QPageLayout::Landscape,
                                CalcMode::Loans, kBillion, true},
                      SheetCase{"A5LandscapeRates", QPageSize(QPageSize::A5),
                                QPageLayout::Landscape, CalcMode::Rates, kBillion, true},
                      // Short custom paper: 400 and 300 points high.
                      SheetCase{"Wide400", QPageSize(QSizeF(842, 400), QPageSize::Point),
                                QPageLayout::Portrait, CalcMode::Payments, kBillion, true},
                      SheetCase{"Short300",
                                QPageSize(QSizeF(420, 300), QPageSize::Point),
                                QPageLayout::Portrait,
                                CalcMode::Loans,
                                {},
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
