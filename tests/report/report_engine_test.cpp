// The report engine: layout of bands onto pages, labels, the date label,
// the preview operation and the printer's failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "calc/Exceptions.h"
#include "report/PageRecorder.h"
#include "report/QuickReport.h"

namespace {

// Small paper at 96 per inch so that design pixels are device pixels:
// 300 wide, 400 high.
TQRPageSetup smallPaper() {
    // 225 by 300 points at 96 per inch is 225 / 72 × 96 = 300 by 300 / 72 × 96 = 400 pixels.
    // Design pixels and device pixels therefore coincide.
    TQRPageSetup setup;
    setup.pageSize =
        QPageSize(QSize(225, 300), QStringLiteral("small"), QPageSize::ExactMatch);  // points
    setup.resolution = 96;
    return setup;
}

// A pixel size keeps text height the same whatever the resolution, so positions in tests depend
// only on the layout.
QFont pixels(int size) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    return font;
}

// A report with one label per band; the detail shows a running number.
class SmallReport : public ::testing::Test {
protected:
    // The bands are 40, 20, 30 and 50 high. OnNeedData reports more while its call count is at
    // most lines. With lines set to 20, calls 1 to 20 say more and call 21 says stop. The caption
    // is set on every call.
    void SetUp() override {
        createQRPrinter()->overridePageSetup(smallPaper());
        title = new TQRBand(&form, "Title", rbTitle, 40);
        header = new TQRBand(&form, "Header", rbPageHeader, 20);
        detail = new TQRBand(&form, "Detail", rbDetail, 30);
        footer = new TQRBand(&form, "Footer", rbPageFooter, 50);
        titleLabel = label(title, "title");
        label(header, "header");
        detailLabel = label(detail, "");
        label(footer, "footer");
        report = new TQuickReport(&form, "Rep");
        report->OnNeedData = [this](bool& more) {
            ++needDataCalls;
            more = needDataCalls <= lines;
            detailLabel->setCaption(QStringLiteral("line %1").arg(needDataCalls));
        };
    }
    void TearDown() override {
        QRPrinter->clearPages();
        QRPrinter->overridePageSetup(std::nullopt);
    }

    // Each label sits at 10, 5 inside its band and is 100 wide, 15 high.
    TQRLabel* label(TQRBand* band, const char* caption) {
        auto* result =
            new TQRLabel(band, QString(), {10, 5, 100, 15}, QString::fromLatin1(caption));
        result->Font = pixels(10);
        return result;
    }

    // Page number and top (in design pixels from the page top) of every text.
    std::vector<std::pair<int, RecordedText>> allTexts() const {
        std::vector<std::pair<int, RecordedText>> result;
        for (int page = 1; page <= QRPrinter->PageCount(); ++page)
            for (const RecordedText& text : PageRecorder::record(*QRPrinter, page).texts)
                result.push_back({page, text});
        return result;
    }

    QObject form;
    TQRBand* title;
    TQRBand* header;
    TQRBand* detail;
    TQRBand* footer;
    TQRLabel* titleLabel;
    TQRLabel* detailLabel;
    TQuickReport* report;
    int lines = 0;
    int needDataCalls = 0;
};

// Inclusive at both ends: (8, 15) gives eight strings.
QStringList numberedLines(int first, int last) {
    QStringList result;
    for (int i = first; i <= last; ++i) result << QStringLiteral("line %1").arg(i);
    return result;
}

TEST_F(SmallReport, FillsPagesAboveTheFooterAndRepeatsTheHeader) {
    // 400 high less 36 above and below, and 50 for the footer, leaves 278:
    // the first page holds title and header (60) and 7 lines of 30, later
    // pages the header and 8 lines.
    lines = 20;
    report->Prepare();
    // Twenty calls that report more, plus the final one that reports stop.
    EXPECT_EQ(needDataCalls, 21);
    ASSERT_EQ(QRPrinter->PageCount(), 3);

    std::map<int, QStringList> perPage;
    for (const auto& [page, text] : allTexts()) perPage[page] << text.text;
    EXPECT_EQ(perPage[1], QStringList{"title"} + QStringList{"header"} + numberedLines(1, 7) +
                              QStringList{"footer"});
    EXPECT_EQ(perPage[2], QStringList{"header"} + numberedLines(8, 15) + QStringList{"footer"});
    EXPECT_EQ(perPage[3], QStringList{"header"} + numberedLines(16, 20) + QStringList{"footer"});
}

TEST_F(SmallReport, StacksBandsFromTheTopMarginAndPutsTheFooterAtThePageFoot) {
    lines = 2;
    report->Prepare();
    ASSERT_EQ(QRPrinter->PageCount(), 1);
    const RecordedPage page = PageRecorder::record(*QRPrinter, 1);
    const qreal top = TQuickReport::kMarginTop + 5;  // every label sits 5 below its band's top
    ASSERT_TRUE(page.find("title") && page.find("header") && page.find("line 2") &&
                page.find("footer"));
    EXPECT_NEAR(page.find("title")->box.top(), top, 1.5);
    EXPECT_NEAR(page.find("header")->box.top(), top + 40, 1.5);
    EXPECT_NEAR(page.find("line 1")->box.top(), top + 60, 1.5);
    EXPECT_NEAR(page.find("line 2")->box.top(), top + 90, 1.5);
    EXPECT_NEAR(page.find("footer")->box.top(), 400 - TQuickReport::kMarginBottom - 50 + 5, 1.5);
}

// A title too high for the paper: the design is scaled down until the first
// page holds it, the header, the footer and two lines (the first may be
// column headings, which never stand alone), with nothing over anything.
TEST_F(SmallReport, ScalesADesignTooHighForThePaperSoTheFirstPageHoldsTwoLines) {
    title->Height = 300;  // 300 + 20 + 2 × 30 + 50 = 430 for 328 of room
    lines = 3;
    report->Prepare();
    const RecordedPage page = PageRecorder::record(*QRPrinter, 1);
    ASSERT_TRUE(page.find("title") && page.find("line 1") && page.find("line 2") &&
                page.find("footer"));
    const qreal scale = 328.0 / 430;
    EXPECT_NEAR(page.find("line 2")->box.top() - page.find("line 1")->box.top(), 30 * scale, 1);
    EXPECT_LE(page.find("line 2")->box.top() + 30 * scale - 5 * scale,
              page.find("footer")->box.top() - 5 * scale + 0.5)
        << "the second line ends where the footer begins";
    for (size_t i = 0; i < page.texts.size(); ++i)
        for (size_t j = i + 1; j < page.texts.size(); ++j)
            EXPECT_FALSE(page.texts[i].box.intersects(page.texts[j].box))
                << page.texts[i].text.toStdString() << " / " << page.texts[j].text.toStdString();
}

// A text wider than its label: drawn smaller inside the bounds when the
// label asks for it, otherwise across them as it always was.
TEST_F(SmallReport, ShrinksATextTooWideForItsBoundsWhereTheLabelSaysSo) {
    // Runs the same report twice, first unshrunk then shrunk. Pages are cleared between runs so
    // each recording reads only its own run.
    for (const bool shrink : {false, true}) {
        SCOPED_TRACE(shrink);
        titleLabel->setCaption(QStringLiteral("$1,000,000,000,000.00 and more"));
        titleLabel->ShrinkToFit = shrink;
        titleLabel->Alignment = taCenter;
        report->Prepare();
        const RecordedPage page = PageRecorder::record(*QRPrinter, 1);
        const RecordedText* text = page.find(titleLabel->Caption());
        ASSERT_TRUE(text);
        // The label spans 10…110 across a 300-wide page, centred: 100…200.
        const qreal left = (300 - 100) / 2.0;
        if (shrink) {
            EXPECT_GE(text->box.left(), left - 0.5);
            EXPECT_LE(text->box.right(), left + 100 + 0.5);
            // The shrunk text is centred in the label's 100…200 span, at 150.
            EXPECT_NEAR(text->box.center().x(), left + 50, 1);
        } else {
            EXPECT_GT(text->box.width(), 100);
        }
        QRPrinter->clearPages();
    }
}

TEST_F(SmallReport, PutsTheHeaderFirstWhenTheTitleComesAfterIt) {
    report->TitleBeforeHeader = false;
    report->Prepare();
    const RecordedPage page = PageRecorder::record(*QRPrinter, 1);
    ASSERT_TRUE(page.find("title") && page.find("header"));
    EXPECT_LT(page.find("header")->box.top(), page.find("title")->box.top());
}

// With the title left out, the header takes the title's place at the top margin.
TEST_F(SmallReport, LeavesOutABandWhoseBeforePrintSaysNo) {
    title->BeforePrint = [](bool& print) { print = false; };
    lines = 1;
    report->Prepare();
    const RecordedPage page = PageRecorder::record(*QRPrinter, 1);
    EXPECT_EQ(page.find("title"), nullptr);
    ASSERT_TRUE(page.find("header"));
    EXPECT_NEAR(page.find("header")->box.top(), TQuickReport::kMarginTop + 5, 1.5);
}

TEST_F(SmallReport, RunsTheReportBeforePrintFirstAndPreparesNothingWhenItSaysNo) {
    std::vector<std::string> order;
    bool goAhead = false;
    report->BeforePrint = [&](bool& print) {
        order.push_back("report");
        // The engine calls the hook with print already true. The hook can only veto.
        EXPECT_TRUE(print) << "the engine asks with true";
        print = goAhead;
    };
    title->BeforePrint = [&](bool&) { order.push_back("title"); };
    report->Prepare();
    EXPECT_EQ(order, std::vector<std::string>{"report"});
    // When the report's hook says no, no band hook runs and no page is made.
    EXPECT_EQ(QRPrinter->PageCount(), 0);

    order.clear();
    goAhead = true;
    report->Prepare();
    EXPECT_EQ(order, (std::vector<std::string>{"report", "title"}));
    EXPECT_EQ(QRPrinter->PageCount(), 1);
}

TEST_F(SmallReport, PreviewShowsThePreparedPagesAndDiscardsThemAfterwards) {
    lines = 10;
    int pagesSeen = -1;
    // The hook runs while the pages still exist. Ten lines need two pages. After Preview returns,
    // the pages are gone.
    QRPrinter->setPreviewHook([&] { pagesSeen = QRPrinter->PageCount(); });
    report->Preview();
    QRPrinter->setPreviewHook({});
    EXPECT_EQ(pagesSeen, 2);
    EXPECT_EQ(QRPrinter->PageCount(), 0);
}

TEST_F(SmallReport, PreviewDiscardsThePagesWhenTheHookRaises) {
    QRPrinter->setPreviewHook([] { throw tellarby::Exception("preview failed"); });
    EXPECT_THROW(report->Preview(), tellarby::Exception);
    QRPrinter->setPreviewHook({});
    EXPECT_EQ(QRPrinter->PageCount(), 0);
}

TEST_F(SmallReport, AnErrorWhilePreparingLeavesNoPagesAndShowsNoPreview) {
    lines = 3;
    // A stale page is set first, so a count of 0 afterwards shows that the failed Prepare also
    // discarded the earlier pages.
    QRPrinter->setPages({QPicture()}, smallPaper());
    report->OnNeedData = [](bool&) { throw tellarby::EConvertError("not a number"); };
    bool shown = false;
    QRPrinter->setPreviewHook([&] { shown = true; });
    EXPECT_THROW(report->Preview(), tellarby::EConvertError);
    QRPrinter->setPreviewHook({});
    EXPECT_FALSE(shown);
    EXPECT_EQ(QRPrinter->PageCount(), 0);
}

// Where an auto-sized label puts its text for each alignment.
struct AutoSizeCase {
    const char* name;
    TAlignment alignment;
    bool autoSize;
    qreal
        expectedLeft;  // design pixels from the band's left edge; < 0: right edge expected instead
    qreal expectedRight;  // < 0: not checked
};

void PrintTo(const AutoSizeCase& c, std::ostream* os) {
    *os << c.name;
}

class LabelPlacement : public SmallReport, public ::testing::WithParamInterface<AutoSizeCase> {};

TEST_P(LabelPlacement, KeepsTheEdgeOrCentreItsAlignmentNames) {
    const AutoSizeCase& c = GetParam();
    // The marker's text starts at the band's left edge. Measuring from it gives the title text's
    // position in band coordinates.
    TQRLabel* marker = label(header, "|");  // the band's left edge, through the label's left at 10
    marker->setBounds({0, 5, 5, 15});
    titleLabel->setBounds({100, 5, 60, 15});
    titleLabel->AutoSize = c.autoSize;
    titleLabel->Alignment = c.alignment;
    titleLabel->setCaption("Loan Amount:");
    report->Prepare();
    const RecordedPage page = PageRecorder::record(*QRPrinter, 1);
    ASSERT_TRUE(page.find("Loan Amount:") && page.find("|"));
    const qreal bandLeft = page.find("|")->box.left();
    const QRectF box = page.find("Loan Amount:")->box.translated(-bandLeft, 0);
    ASSERT_GT(box.width(), 60) << "the text must be wider than the label's design width";
    if (c.expectedLeft >= 0) {
        EXPECT_NEAR(box.left(), c.expectedLeft, 1.0);
    }
    if (c.expectedRight >= 0) {
        EXPECT_NEAR(box.right(), c.expectedRight, 1.0);
    }
    if (c.expectedLeft < 0 && c.expectedRight < 0) {
        // Centre cases expect 130, the middle of the label's 100…160 span.
        EXPECT_NEAR(box.center().x(), 130, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, LabelPlacement,
    ::testing::Values(AutoSizeCase{"AutoLeftKeepsLeft", taLeftJustify, true, 100, -1},
                      AutoSizeCase{"AutoRightKeepsRight", taRightJustify, true, -1, 160},
                      AutoSizeCase{"AutoCentreKeepsCentre", taCenter, true, -1, -1},
                      AutoSizeCase{"FixedRightAlignsToRightEdge", taRightJustify, false, -1, 160},
                      AutoSizeCase{"FixedCentreCentresInBox", taCenter, false, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Which pages carry a page header or page footer band that asks for some.
struct PagesCase {
    const char* name;
    bool footerBand;  // else the header band
    TQRBandPages pages;
    bool onFirst, onLater;
};

void PrintTo(const PagesCase& c, std::ostream* os) {
    *os << c.name;
}

class PageBands : public SmallReport, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PageBands, PrintOnlyOnThePagesTheyAskFor) {
    const PagesCase& c = GetParam();
    (c.footerBand ? footer : header)->PrintOn = c.pages;
    const QString text = QString::fromLatin1(c.footerBand ? "footer" : "header");
    // Twenty lines make at least three pages, so both the first page and the later pages are
    // checked.
    lines = 20;
    report->Prepare();
    ASSERT_GE(QRPrinter->PageCount(), 3);
    for (int page = 1; page <= QRPrinter->PageCount(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(PageRecorder::record(*QRPrinter, page).find(text) != nullptr,
                  page == 1 ? c.onFirst : c.onLater);
    }
    // Every line is there once, in order, whatever the bands take.
    QStringList details;
    for (const auto& [page, recorded] : allTexts())
        if (recorded.text.startsWith(QStringLiteral("line "))) details << recorded.text;
    EXPECT_EQ(details, numberedLines(1, 20));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageBands,
    ::testing::Values(PagesCase{"HeaderOnAll", false, bpAllPages, true, true},
                      PagesCase{"HeaderOnFirst", false, bpFirstPage, true, false},
                      PagesCase{"HeaderOnLater", false, bpLaterPages, false, true},
                      PagesCase{"FooterOnFirst", true, bpFirstPage, true, false},
                      PagesCase{"FooterOnLater", true, bpLaterPages, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallReport, AHeaderForLaterPagesOnlyLeavesTheFirstPageItsRoom) {
    header->PrintOn = bpLaterPages;
    lines = 20;
    report->Prepare();
    const RecordedPage first = PageRecorder::record(*QRPrinter, 1);
    ASSERT_TRUE(first.find("title") && first.find("line 1"));
    EXPECT_NEAR(first.find("line 1")->box.top() - first.find("title")->box.top(), 40, 1.5);
}

// A page number label counts the pages of the whole report.
struct PageNumberCase {
    const char* name;
    int lines;
    bool hideOnSinglePage;
    QStringList expected;  // page by page; empty: no page number anywhere
};

void PrintTo(const PageNumberCase& c, std::ostream* os) {
    *os << c.name;
}

class PageNumbers : public SmallReport, public ::testing::WithParamInterface<PageNumberCase> {};

TEST_P(PageNumbers, CountThePagesOfTheWholeReport) {
    const PageNumberCase& c = GetParam();
    auto* number = new TQRSysData(footer, QStringLiteral("pageNumber"), {150, 30, 100, 15});
    number->Data = qrsPageOfPages;
    number->HideOnSinglePage = c.hideOnSinglePage;
    number->Font = pixels(10);
    lines = c.lines;
    report->Prepare();
    QStringList found;
    for (const auto& [page, text] : allTexts()) {
        if (text.text.startsWith(QStringLiteral("Page "))) {
            found << text.text;
            // QStringList::value returns an empty string past the end. A page number found where
            // none is expected therefore fails here too.
            EXPECT_EQ(text.text, c.expected.value(page - 1)) << "on page " << page;
        }
    }
    EXPECT_EQ(found, c.expected);
}

// HideOnSinglePage matters only when the whole report is one page. Ten lines make two pages, so
// the numbers still show.
INSTANTIATE_TEST_SUITE_P(
    Counts, PageNumbers,
    ::testing::Values(
        PageNumberCase{"ThreePages", 20, true, {"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}},
        PageNumberCase{
            "TwoPagesShownEvenWhenHiddenOnOne", 10, true, {"Page 1 of 2", "Page 2 of 2"}},
        PageNumberCase{"OnePage", 2, false, {"Page 1 of 1"}},
        PageNumberCase{"OnePageHidden", 2, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallReport, ShrinksADesignWiderThanThePaperToFitWithinTheSideMargins) {
    // Across 0…400 on paper 300 wide: scaled by (300 - 2 × 24) / 400.
    TQRLabel* left = label(header, "left");
    left->setBounds({0, 5, 60, 15});
    TQRLabel* right = label(header, "right");
    right->setBounds({340, 5, 60, 15});
    right->Alignment = taRightJustify;
    lines = 2;
    report->Prepare();
    ASSERT_EQ(QRPrinter->PageCount(), 1);
    const RecordedPage page = PageRecorder::record(*QRPrinter, 1);
    ASSERT_TRUE(page.find("left") && page.find("right") && page.find("title") &&
                page.find("header") && page.find("line 2") && page.find("footer"));
    // With sides of 24, the scale is (300 − 48) / 400 = 0.63.
    const qreal scale = (300.0 - 2 * TQuickReport::kMarginSide) / 400;
    EXPECT_NEAR(page.find("left")->box.left(), TQuickReport::kMarginSide, 1);
    EXPECT_NEAR(page.find("right")->box.right(), 300 - TQuickReport::kMarginSide, 1);
    EXPECT_NEAR(page.find("title")->box.left(), TQuickReport::kMarginSide + 10 * scale, 1);
    // Bands shrink with their contents; the paper's margins stay.
    const qreal top = TQuickReport::kMarginTop + 5 * scale;
    EXPECT_NEAR(page.find("title")->box.top(), top, 1.5);
    EXPECT_NEAR(page.find("header")->box.top(), top + 40 * scale, 1.5);
    EXPECT_NEAR(page.find("line 2")->box.top(), top + 90 * scale, 1.5);
    // The footer label is 5 below its band's top in a 50-high band. Its top therefore lies 45
    // scaled pixels above the bottom margin.
    EXPECT_NEAR(page.find("footer")->box.top(), 400 - TQuickReport::kMarginBottom - 45 * scale,
                1.5);
    // The 10-pixel font draws about 13 high, so a scaled height below 13 × scale + 1 shows that
    // the font shrank too.
    EXPECT_LT(page.find("title")->box.height(), 13 * scale + 1) << "the fonts shrink too";
}

TEST_F(SmallReport, ScalesTheDesignToThePrinterResolution) {
    report->Prepare();
    const RecordedPage design = PageRecorder::record(*QRPrinter, 1);
    TQRPageSetup fine = smallPaper();
    // Four times the resolution must multiply every position and width by four, with the design
    // pixels unchanged.
    fine.resolution = 96 * 4;
    QRPrinter->overridePageSetup(fine);
    report->Prepare();
    const RecordedPage page = PageRecorder::record(*QRPrinter, 1);
    ASSERT_TRUE(design.find("title") && page.find("title") && page.find("header"));
    EXPECT_NEAR(page.find("header")->box.top() - page.find("title")->box.top(), 40 * 4, 2);
    EXPECT_NEAR(page.find("title")->box.width(), design.find("title")->box.width() * 4, 4);
    EXPECT_NEAR(page.find("title")->box.top(), design.find("title")->box.top() * 4, 2);
}

}  // namespace
