// The main window on a screen with two device pixels to the pixel: twice
// the pixels, and glyphs drawn at that density rather than enlarged.
// This program sets the scale factor itself, before the application starts.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <cstring>

#include "platform/Application.h"
#include "platform/ExplorerButton.h"
#include "platform/SvgGlyph.h"
#include "support/QtTestEnvironment.h"
#include "ui/MainWindowFixture.h"

namespace {

constexpr qreal kRatio = 2;

// The largest difference of any colour channel between the button's picture
// and the glyph drawn over the button's background, at the offset where
// they agree best.
int bestMatch(const QImage& button, const QImage& glyph) {
    const QImage shot = button.convertToFormat(QImage::Format_ARGB32);
    const QImage ink = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb background = shot.pixel(1, 1);
    int best = 256;
    for (int dy = 0; dy + ink.height() <= shot.height(); ++dy) {
        for (int dx = 0; dx + ink.width() <= shot.width(); ++dx) {
            int worst = 0;
            for (int y = 0; y < ink.height() && worst < best; ++y) {
                for (int x = 0; x < ink.width(); ++x) {
                    const QRgb over = ink.pixel(x, y);
                    const int clear = 255 - qAlpha(over);
                    const QRgb seen = shot.pixel(dx + x, dy + y);
                    const int channels[3][2] = {
                        {qRed(over) + qRed(background) * clear / 255, qRed(seen)},
                        {qGreen(over) + qGreen(background) * clear / 255, qGreen(seen)},
                        {qBlue(over) + qBlue(background) * clear / 255, qBlue(seen)}};
                    for (const auto& [expected, actual] : channels) {
                        worst = std::max(worst, std::abs(expected - actual));
                    }
                }
            }
            best = std::min(best, worst);
        }
    }
    return best;
}

// The glyph drawn for a screen of ordinary density and then enlarged: what
// a blurred glyph looks like.
QImage enlarged(const QIcon& icon, QSize size) {
    return icon.pixmap(size, 1.0).toImage().scaled(size * kRatio, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
}

TEST_F(MainWindowTest, TheWindowHasTwiceThePixels) {
    ASSERT_EQ(frmMain->devicePixelRatioF(), kRatio);
    const QPixmap shot = frmMain->grab();
    EXPECT_EQ(shot.devicePixelRatio(), kRatio);
    EXPECT_EQ(shot.size(), frmMain->size() * kRatio);
    EXPECT_EQ(frmMain->size(), QSize(564, 385));
}

TEST_F(MainWindowTest, GlyphsAreDrawnAtTheScreensDensity) {
    leave(frmMain->edtLoan);  // a table, so that Print Preview is enabled too
    struct Glyph {
        TExplorerButton* button;
        const char* file;
        int size;
    };
    auto check = [](const Glyph& g) {
        SCOPED_TRACE(g.file);
        ASSERT_TRUE(g.button->isVisible());
        ASSERT_TRUE(g.button->isEnabled());
        const QSize size(g.size, g.size);
        const QIcon icon = tellarby::svgGlyph(QStringLiteral(":/glyphs/%1").arg(g.file));
        const QImage sharp = icon.pixmap(size, kRatio).toImage();
        ASSERT_EQ(sharp.size(), size * kRatio);
        const QImage button = g.button->grab().toImage();
        ASSERT_EQ(button.size(), g.button->size() * kRatio);
        // Found pixel for pixel, give or take rounding; an enlarged
        // ordinary-density glyph is far off, so the comparison can tell.
        EXPECT_LE(bestMatch(button, sharp), 8);
        EXPECT_GT(bestMatch(button, enlarged(icon, size)), 40);
    };
    for (const Glyph& g :
         {Glyph{frmMain->btnPrint, "print.svg", 20},
          Glyph{frmMain->btnDisclaim, "disclaimer.svg", 20},
          Glyph{frmMain->btnHelp, "about.svg", 20}, Glyph{frmMain->btnExit, "exit.svg", 18}}) {
        check(g);
    }
    click(frmMain->btnDisclaim);
    check({frmMain->btnAgree, "agree.svg", 18});
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Discovery lists the tests without a display: no application then.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
    }
    if (!tellarby::test::pinQtEnvironment()) return 1;
    qputenv("QT_SCALE_FACTOR", "2");
    tellarby::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
