// The Qt forms of the seams: canvas pixels, typed keys and characters, the INI settings store.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QSettings>

#include "app/key_mapping.h"
#include "app/painter_canvas.h"
#include "app/qt_canvas.h"
#include "app/qt_settings_store.h"
#include "app/screen_font.h"
#include "platform/view_host.h"
#include "support/recording_canvas.h"
#include "support/temp_dir.h"

namespace ledgora {
namespace {

// Checks the Qt-side adapters by running each on small inputs and comparing exact results. The
// canvas tests draw into a small white image through a short-lived canvas and read single pixels
// back after it is gone. The font and key tests compare plain return values, with std::nullopt
// meaning that a key has no mapping. The settings test writes through one store object and reads
// through another, so the values have to survive the first one.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 192);

// A new QImage holds undefined pixels, so the fill is needed before any comparison. Format_RGB32
// reads back as fully opaque, which lets pixel() be compared directly with qRgb values.
QImage WhiteImage() {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

TEST(QtCanvas, RectanglesAndLinesLeaveTheRightAndBottomEdgesOut) {
    QImage image = WhiteImage();
    {
        // The inner scope destroys the canvas before the pixels are read, so the checks see the
        // finished image.
        QtCanvas canvas(image, ScreenFontFor({}));
        // The rectangle is left, top, right, bottom with the last two excluded: {2, 2, 6, 6}
        // paints columns and rows 2 to 5, so (5, 5) is red while (6, 5) and (5, 6) stay white.
        canvas.FillRect({2, 2, 6, 6}, {255, 0, 0});
        canvas.DrawLine(10, 10, 20, 10, {0, 0, 192});
        canvas.DrawFramedRect({20, 20, 30, 30}, {0, 0, 192}, {{255, 0, 0}});
    }
    EXPECT_EQ(image.pixel(2, 2), kRed);
    EXPECT_EQ(image.pixel(5, 5), kRed);
    EXPECT_EQ(image.pixel(6, 5), kWhite);
    EXPECT_EQ(image.pixel(5, 6), kWhite);
    EXPECT_EQ(image.pixel(10, 10), kBlue);
    EXPECT_EQ(image.pixel(19, 10), kBlue);
    EXPECT_EQ(image.pixel(20, 10), kWhite);
    EXPECT_EQ(image.pixel(20, 20), kBlue);  // the outline on the edges of the rectangle
    EXPECT_EQ(image.pixel(29, 29), kBlue);
    EXPECT_EQ(image.pixel(30, 30), kWhite);
    EXPECT_EQ(image.pixel(25, 25), kRed);
}

// The screen, the printer and the recording canvas of the tests agree on a line's pixels: from
// the first point up to, not including, the second, in either direction; none for no length.
TEST(QtCanvas, EveryCanvasLeavesTheEndPointOfALineOut) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
    } cases[] = {{"rightwards", 5, 5, 15, 5},   {"leftwards", 15, 8, 5, 8},
                 {"downwards", 20, 2, 20, 12},  {"upwards", 25, 12, 25, 2},
                 {"one pixel", 30, 30, 31, 30}, {"no length", 33, 33, 33, 33}};
    for (const Case& c : cases) {
        // A fresh recording for each case makes front() the line just drawn. Its LinePixels() is
        // the reference for both real canvases: leftwards from 15 to 5 covers x 6 to 15, and no
        // length covers nothing.
        testing::RecordingCanvas recording;
        recording.DrawLine(c.x1, c.y1, c.x2, c.y2, {0, 0, 192});
        Rect expected = recording.ops().front().LinePixels();
        QImage screen = WhiteImage();
        QImage page = WhiteImage();
        {
            QtCanvas canvas(screen, ScreenFontFor({}));
            canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, {0, 0, 192});
            // The painter is declared before the canvas that draws through it, so it outlives that
            // canvas, and both are gone before the page is read.
            QPainter painter(&page);
            PainterCanvas printer(painter);
            printer.DrawLine(c.x1, c.y1, c.x2, c.y2, {0, 0, 192});
        }
        // The whole image is scanned, not just the line, so a stray pixel anywhere fails too.
        // ASSERT stops at the first wrong pixel instead of reporting hundreds.
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                QRgb want = expected.Contains({x, y}) ? kBlue : kWhite;
                ASSERT_EQ(screen.pixel(x, y), want) << c.name << " screen " << x << "," << y;
                ASSERT_EQ(page.pixel(x, y), want) << c.name << " page " << x << "," << y;
            }
        }
    }
}

TEST(QtCanvas, InvertingTwiceRestoresAndScrollingMovesThePixelsInsideTheArea) {
    QImage image = WhiteImage();
    {
        QtCanvas canvas(image, ScreenFontFor({}));
        canvas.FillRect({0, 10, 40, 11}, {255, 0, 0});
        canvas.InvertRect({0, 0, 4, 4});
        // Touched() is the box around both operations: rows 0 to 3 from the inversion and row 10
        // from the fill. QRect takes a width and a height where Rect takes edges; the numbers
        // agree here because the box starts at 0, 0.
        EXPECT_EQ(canvas.Touched(), QRect(0, 0, 40, 11));
    }
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    {
        // The second canvas works on the same image, so its inversion undoes the first one. Pixel
        // (1, 1) lies above the scrolled area, which starts at row 5, and therefore shows the
        // inversion alone.
        QtCanvas canvas(image, ScreenFontFor({}));
        canvas.InvertRect({0, 0, 4, 4});
        canvas.ScrollArea({0, 5, 20, 40}, -3);
    }
    EXPECT_EQ(image.pixel(1, 1), kWhite);
    EXPECT_EQ(image.pixel(5, 7), kRed);    // moved up by three inside the area
    EXPECT_EQ(image.pixel(25, 10), kRed);  // outside the area, untouched
    EXPECT_EQ(image.pixel(25, 7), kWhite);
}

TEST(QtCanvas, TextMetricsComeFromTheScreenFont) {
    QImage image = WhiteImage();
    QtCanvas canvas(image, ScreenFontFor({}));
    FontMetrics metrics = canvas.Metrics();
    EXPECT_GE(metrics.height, 12);
    EXPECT_GT(metrics.averageCharWidth, 0);
    EXPECT_GT(canvas.TextWidth("ABCD"), canvas.TextWidth("A"));
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

TEST(ScreenFont, AMissingFaceFallsBackToIPAPMincho) {
    FontSetting setting;
    // A height of -16 comes out as 16 pixels, and an empty setting as 12.
    setting.height = -16;
    setting.faceName = "No Such Face";
    QFont font = ScreenFontFor(setting);
    EXPECT_EQ(font.family(), "IPAPMincho");
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(ScreenFontFor({}).family(), "IPAPMincho");
    EXPECT_EQ(ScreenFontFor({}).pixelSize(), 12);
}

TEST(KeyMapping, KeysCharactersAndShortcuts) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent shiftA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QKeyEvent ctrlShiftA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier);
    QKeyEvent shiftOne(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, "!", false, 1);
    // This constructor also takes a native scan code, here 10. Shift has turned the key into an
    // exclamation mark, so the digit can be recovered from the scan code but not from shiftOne
    // above, which has none.
    QKeyEvent shiftOneScan(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, 0, 0, "!");
    EXPECT_EQ(VirtualKeyOf(tab), kVkTab);
    EXPECT_EQ(VirtualKeyOf(f7), kVkF7);
    EXPECT_EQ(VirtualKeyOf(letter), std::nullopt);
    EXPECT_EQ(ShortcutKeyOf(shiftA), 'A');
    EXPECT_EQ(ShortcutKeyOf(letter), std::nullopt);
    EXPECT_EQ(ShortcutKeyOf(ctrlShiftA), std::nullopt);
    EXPECT_EQ(ShortcutKeyOf(shiftOne), std::nullopt);
    EXPECT_EQ(ShortcutKeyOf(shiftOneScan), '1');

    // ASCII and half-width katakana each give one code, such as 0xB1 for ｱ. A full-width character
    // or the euro sign gives no code at all.
    EXPECT_EQ(ViewCharactersOf("a1?"), (std::vector<int>{'a', '1', '?'}));
    EXPECT_EQ(ViewCharactersOf("ｱﾟ"), (std::vector<int>{0xB1, 0xDF}));
    EXPECT_EQ(ViewCharactersOf("あ€"), std::vector<int>{});
}

TEST(QtSettingsStore, SectionsKeepTheirValuesAndAnUnquotedListReadsAsText) {
    testing::TempDir dir;
    // The path has to be redirected before the first store is made, or the test would work on the
    // user's own settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(dir.File("s")));
    {
        QtSettingsStore store;
        store.SetString("Recent File List", "File1", "/帳簿/a.ldg");
        store.SetString("Settings", "WindowPos", "2,3,-1,-1,-1,-1,0,0,640,480");
        store.Sync();
    }
    QtSettingsStore store;
    EXPECT_EQ(store.GetString("Recent File List", "File1"), "/帳簿/a.ldg");
    EXPECT_EQ(store.GetString("Settings", "WindowPos"), "2,3,-1,-1,-1,-1,0,0,640,480");
    EXPECT_EQ(store.GetString("Settings", "Missing"), std::nullopt);
    store.Remove("Recent File List", "File1");
    EXPECT_EQ(store.GetString("Recent File List", "File1"), std::nullopt);

    QFile file(dir.File("s").c_str() + QString("/kazetoko/Ledgora.ini"));
    // QFile does not create folders; this one exists because the store has already written its
    // file there. The line below is written without quotes, which QSettings reads as a list split
    // at the commas, so the store has to give it back as one text.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Settings]\nWindowPos=0,1,-1,-1,-1,-1,10,20,610,420\n");
    file.close();
    EXPECT_EQ(QtSettingsStore().GetString("Settings", "WindowPos"),
              "0,1,-1,-1,-1,-1,10,20,610,420");
}

}  // namespace
}  // namespace ledgora
