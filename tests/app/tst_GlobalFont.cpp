/*
 * Tests GlobalFont, which loads the bundled application fonts in initTestCase and then serves a
 * shared default font, its size in pixels or points, and helpers that find the largest size at
 * which text fits a width, a height or a rectangle. Test functions run in declaration order and
 * share that global state, so setSizeSwitchesUnit puts the size back to 16 pixels before later
 * tests rely on it. The fit helpers are checked at their floor and ceiling, at an exact size, in
 * their const and non-const forms, and against steppedSize, a slow reference that tries every size
 * from the minimum upward.
 */
#include "app/GlobalFont.h"
#include "resources/ResourceBundle.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include <cmath>

namespace {

// Takes the font by value, so setting the size here never changes the caller's font; the result is
// the line height at that size.
int lineHeightAtPixels(QFont font, int size)
{
    font.setPixelSize(size);
    return QFontMetrics(font).height();
}

int lineHeightAtPoints(QFont font, int size)
{
    font.setPointSize(size);
    return QFontMetrics(font).height();
}

// The largest pixel (or point) size from the minimum whose text still fits,
// found by stepping up one size at a time.
int steppedSize(QFont font, const QString& text, int width, int height, bool points = false)
{
    int size = GlobalFont::kMinSize;
    for (; size <= GlobalFont::kMaxSize; ++size) {
        if (points) {
            font.setPointSize(size);
        } else {
            font.setPixelSize(size);
        }
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) > width || metrics.height() > height) {
            break;
        }
    }
    // The loop stops at the first size that does not fit, so the answer is one below it; if even
    // kMinSize overflows, this gives kMinSize - 1, and if nothing overflows, the loop ends at
    // kMaxSize + 1 and gives kMaxSize.
    return size - 1;
}

} // namespace

class tst_GlobalFont : public QObject
{
    Q_OBJECT

private slots:
    // Every other test relies on this load; if initTestCase fails, QtTest skips the remaining test
    // functions.
    void initTestCase() { QVERIFY(GlobalFont::load(ResourceBundle::applicationFonts())); }

    void loadSetsFamilyWeightAndSize()
    {
        const QFont font = GlobalFont::font();
        QVERIFY(!font.family().isEmpty());
        QCOMPARE(font.weight(), QFont::Bold);
        QCOMPARE(GlobalFont::pixelSize(), 16);
        // With a pixel size set, QFont reports -1 as the point size.
        QCOMPARE(GlobalFont::pointSize(), -1);
        // The overloads taking a weight or a family return adjusted fonts; the last check shows
        // the shared default is still bold afterwards.
        QCOMPARE(GlobalFont::font(400).weight(), QFont::Normal);
        QCOMPARE(GlobalFont::font("Serif", 300).family(), QStringLiteral("Serif"));
        QCOMPARE(GlobalFont::font().weight(), QFont::Bold);
    }

    void loadFailures()
    {
        const QString family = GlobalFont::font().family();
        QTest::ignoreMessage(QtWarningMsg, "GlobalFont::load // failed to load font");
        // An empty list fails and logs a warning.
        QVERIFY(!GlobalFont::load({}));

        const QString missing = QStringLiteral(":/Font/Missing.ttf");
        QTest::ignoreMessage(QtWarningMsg, qPrintable("GlobalFont::load // failed to add file[" + missing + "]"));
        // One bad file makes the whole load fail, and the current family and pixel size remain as
        // they were.
        QVERIFY(!GlobalFont::load({ResourceBundle::applicationFonts().first(), missing}));
        QCOMPARE(GlobalFont::font().family(), family);
        QCOMPARE(GlobalFont::pixelSize(), 16);
    }

    // The test program starts as the program does: the bundled font is the
    // application font, and a widget without a font of its own is drawn in
    // it. A failed install leaves the application font alone.
    void startInstallsTheApplicationFont()
    {
        const QFont font = QApplication::font();
        QCOMPARE(font.family(), GlobalFont::font().family());
        // QFontInfo gives the family actually resolved, so this also shows the bundled font is
        // registered and used rather than a fallback.
        QCOMPARE(QFontInfo(font).family(), GlobalFont::font().family());
        QCOMPARE(font.weight(), QFont::Bold);
        QCOMPARE(font.pixelSize(), 16);
        QLabel label(QStringLiteral("48V"));
        // The label has no font of its own, so it inherits the application font.
        QCOMPARE(QFontInfo(label.font()).family(), GlobalFont::font().family());

        QTest::ignoreMessage(QtWarningMsg, "GlobalFont::load // failed to load font");
        QVERIFY(!GlobalFont::install({}));
        QCOMPARE(QApplication::font(), font);
    }

    void setSizeSwitchesUnit()
    {
        GlobalFont::setPointSize(11);
        QCOMPARE(GlobalFont::pointSize(), 11);
        // Pixel and point sizes exclude each other: setting one turns the other to -1.
        QCOMPARE(GlobalFont::pixelSize(), -1);
        // Restores 16 pixels, which loadFailures-style checks in later tests compare against.
        GlobalFont::setPixelSize(16);
        QCOMPARE(GlobalFont::pixelSize(), 16);
    }

    void tooSmallBoxGivesTheFloor()
    {
        const QFont font = GlobalFont::font();
        // One pixel shorter than the line at size 5 fits nothing, so the pixel fit gives its floor
        // of 4.
        const int tiny = lineHeightAtPixels(font, 5) - 1;
        QCOMPARE(GlobalFont::fitPixelSizeToHeight(font, tiny), 4);
        QCOMPARE(GlobalFont::fitPointSizeToHeight(font, lineHeightAtPoints(font, 5) - 1), 5);
        // A zero height or a zero width also gives the floor: 4 pixels, or 5 points.
        QCOMPARE(GlobalFont::fitPixelSize(font, "Mix", QRect(0, 0, 100, 0)), 4);
        QCOMPARE(GlobalFont::fitPointSizeToWidth(font, "Mix", 0), 5);

        QFont working = font;
        QCOMPARE(GlobalFont::fitPixelSizeToHeight(working, tiny), 4);
        // The non-const overload leaves the last size it measured in the font: 5, one above the
        // returned 4.
        QCOMPARE(working.pixelSize(), 5);
    }

    void hugeBoxGivesTheCeiling()
    {
        const QFont font = GlobalFont::font();
        const QRect huge(0, 0, 10000, 10000);
        QCOMPARE(GlobalFont::fitPixelSize(font, "Gain", huge), 60);
        QCOMPARE(GlobalFont::fitPixelSizeToWidth(font, "Gain", 10000), 60);
        QCOMPARE(GlobalFont::fitPixelSizeToHeight(font, 10000), 60);
        QCOMPARE(GlobalFont::fitPointSize(font, "Gain", huge), 72);
        QCOMPARE(GlobalFont::fitPointSizeToWidth(font, "Gain", 10000), 72);
        QCOMPARE(GlobalFont::fitPointSizeToHeight(font, 10000), 72);

        QFont working = font;
        QCOMPARE(GlobalFont::fitPixelSize(working, "Gain", huge), 60);
        // The same holds at the top: 61 after returning 60; the point fit then leaves point size
        // 61 while returning 72.
        QCOMPARE(working.pixelSize(), 61);
        QCOMPARE(GlobalFont::fitPointSizeToHeight(working, 10000), 72);
        QCOMPARE(working.pointSize(), 61);
        // The class-level form leaves a const font alone.
        QCOMPARE(font.pixelSize(), 16);
    }

    void largestFittingSizeOfTen()
    {
        const QFont font = GlobalFont::font();
        const int pixelHeight = lineHeightAtPixels(font, 10);
        // This check makes the answer exact: size 10 fits its own line height, while 11 is taller.
        QVERIFY(lineHeightAtPixels(font, 11) > pixelHeight);
        QCOMPARE(GlobalFont::fitPixelSizeToHeight(font, pixelHeight), 10);

        const int pointHeight = lineHeightAtPoints(font, 10);
        QVERIFY(lineHeightAtPoints(font, 11) > pointHeight);
        // Point fits come out as the fitted point size times 1.2, rounded up, so 10 points gives
        // ceil(12.0) = 12.
        QCOMPARE(GlobalFont::fitPointSizeToHeight(font, pointHeight), 12);

        // The rectangle's width and height are both limits.
        QFont at10 = font;
        at10.setPixelSize(10);
        const int advance = QFontMetrics(at10).horizontalAdvance("Input 1");
        // Each limit alone stops the fit at 10, with the other limit set very large.
        QCOMPARE(GlobalFont::fitPixelSize(font, "Input 1", QRect(0, 0, advance, 10000)), 10);
        QCOMPARE(GlobalFont::fitPixelSize(font, "Input 1", QRect(0, 0, 10000, pixelHeight)), 10);
        QCOMPARE(GlobalFont::fitPixelSizeToWidth(font, "Input 1", advance), 10);

        QFont working = font;
        QFont at11 = font;
        at11.setPointSize(11);
        // The returned advance is the one at the size left in the font, here 11 points.
        QCOMPARE(GlobalFont::textWidthAtHeight(working, "Input 1", pointHeight),
                 QFontMetrics(at11).horizontalAdvance("Input 1"));
        QCOMPARE(working.pointSize(), 11);
    }

    // The search measures only a few sizes, starting from the font's own
    // size; it must still find what stepping up from the minimum finds, from
    // any starting size and for rooms near every size's edge.
    void searchFindsWhatSteppingUpFinds()
    {
        const QString text = QStringLiteral("Output 1 / 输出");
        // -1 keeps the default font's own size; the other values set small, medium and large pixel
        // sizes as starting points.
        for (const int startSize : {-1, 5, 12, 33, 60}) {
            QFont font = GlobalFont::font();
            if (startSize > 0) {
                font.setPixelSize(startSize);
            }
            for (int height = 0; height <= 90; height += 3) {
                // std::as_const selects the overload that leaves the font alone, so every call
                // starts from startSize; the non-const overload would leave its last measured size
                // in font.
                QCOMPARE(GlobalFont::fitPixelSizeToHeight(std::as_const(font), height),
                         steppedSize(font, text, 100000, height));
                // Points from a font sized in pixels, and the other way round.
                const int points = steppedSize(font, text, 100000, height, true);
                // For example, a stepped point size of 10 gives ceil(12.0) = 12, as in
                // largestFittingSizeOfTen.
                QCOMPARE(GlobalFont::fitPointSizeToHeight(std::as_const(font), height), int(std::ceil(points * 1.2)));
                QFont inPoints = font;
                // The pixel fit must not depend on whether the starting font was sized in points
                // or pixels; the default font gets 9 points here.
                inPoints.setPointSize(startSize > 0 ? startSize : 9);
                QCOMPARE(GlobalFont::fitPixelSizeToHeight(std::as_const(inPoints), height),
                         steppedSize(font, text, 100000, height));
            }
            for (int width = 0; width <= 900; width += 37) {
                QCOMPARE(GlobalFont::fitPixelSizeToWidth(std::as_const(font), text, width),
                         steppedSize(font, text, width, 100000));
                // Rectangles one eighth as high as they are wide make both limits matter together.
                QCOMPARE(GlobalFont::fitPixelSize(std::as_const(font), text, QRect(0, 0, width, width / 8)),
                         steppedSize(font, text, width, width / 8));
            }
        }
    }

    void comparisons()
    {
        const QFont font = GlobalFont::font();
        QFont at5 = font;
        at5.setPointSize(5);
        // This check makes 12 and 34 tie at 5 points, so the next two lines test the tie rule:
        // wider returns the second text, narrower the first.
        QCOMPARE(QFontMetrics(at5).horizontalAdvance("12"), QFontMetrics(at5).horizontalAdvance("34"));

        QCOMPARE(GlobalFont::widerText(font, "12", "34"), QStringLiteral("34"));
        QCOMPARE(GlobalFont::narrowerText(font, "12", "34"), QStringLiteral("12"));
        // Unless the widths tie, the wider text is returned whichever order the arguments come in.
        QCOMPARE(GlobalFont::widerText(font, "Wide text", "ab"), QStringLiteral("Wide text"));
        QCOMPARE(GlobalFont::widerText(font, "ab", "Wide text"), QStringLiteral("Wide text"));
        QCOMPARE(GlobalFont::narrowerText(font, "Wide text", "ab"), QStringLiteral("ab"));
        QCOMPARE(GlobalFont::widerTextPixel(font, "12", "34"), QStringLiteral("34"));
        QCOMPARE(GlobalFont::narrowerTextPixel(font, "Wide text", "ab"), QStringLiteral("ab"));
        QCOMPARE(GlobalFont::widerText("输入", "a"), QStringLiteral("输入"));

        QFont working = font;
        GlobalFont::widerTextPixel(working, "a", "b");
        // The pixel form leaves the passed font at 5 pixels after comparing.
        QCOMPARE(working.pixelSize(), 5);
    }

    void fitTestsMeasureTheFontAsPassed()
    {
        const QFont font = GlobalFont::font();
        const QFontMetrics metrics(font);
        const int advance = metrics.horizontalAdvance("Monitor");
        // The width limit is inclusive: exactly the advance fits, and one pixel less does not.
        QVERIFY(GlobalFont::textFitsWidth(font, "Monitor", advance));
        QVERIFY(!GlobalFont::textFitsWidth(font, "Monitor", advance - 1));
        QVERIFY(GlobalFont::textFitsHeight(font, metrics.height()));
        QVERIFY(!GlobalFont::textFitsHeight(font, metrics.height() - 1));
        // Only the rectangle's size counts, not its position at 10, 10.
        QVERIFY(GlobalFont::textFitsRect(font, "Monitor", QRect(10, 10, advance, metrics.height())));
        QVERIFY(!GlobalFont::textFitsRect(font, "Monitor", QRect(10, 10, advance, metrics.height() - 1)));
        // The point form without a font reaches the 72 ceiling, and the shared pixel size is still
        // 16 afterwards.
        QCOMPARE(GlobalFont::pointSizeToWidth("Monitor", 10000), 72);
        QCOMPARE(GlobalFont::pixelSize(), 16);
    }
};

ZQ_TEST_MAIN(tst_GlobalFont)
#include "tst_GlobalFont.moc"
