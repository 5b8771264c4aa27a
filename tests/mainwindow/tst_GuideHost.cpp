// The tour host: step lists and the language of their texts, moving through
// the steps, the dim layer with its holes, outlines and pictures, and the
// shades over the window's meters in the plain dim.

#include "mainwindow/guide/GuideShade.h"
#include "mainwindow/guide/GuideStepBaseWidget.h"
#include "mainwindow/guide/ZQ40_PrivateWidget9.h"
#include "support/InjectedMeterClock.h"
#include "support/TestMain.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/meters/VolumeMeterS1M1.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Texts = ZQ40_PrivateWidget9::Texts;

Texts both(const char* english, const char* chinese)
{
    return {{QStringLiteral("English"), QString::fromUtf8(english)},
            {QStringLiteral("Chinese"), QString::fromUtf8(chinese)}};
}

// A host of count plain steps, its bubble at scale 1.0 and in the given language.
std::unique_ptr<ZQ40_PrivateWidget9> hostWithSteps(int count, QWidget* parent = nullptr,
                                                   const QString& language = QStringLiteral("English"))
{
    auto host = std::make_unique<ZQ40_PrivateWidget9>(0, parent);
    host->mGuideStepWidget->setScaleFactor(1.0);
    host->mGuideStepWidget->setLanguage(language);
    for (int i = 0; i < count; ++i) {
        host->addStep(both("Step", "步骤"), {both("Text", "文字")}, QPoint(20, 20), 1, -1, QList<GuideHighlight>{});
    }
    return host;
}

void start(ZQ40_PrivateWidget9& host)
{
    host.mCurrentIndex = 0;
    host.mRunning = true;
    host.showStep();
    host.show();
    host.raise();
}

// A white "console" under a host of its size.
struct Console
{
    Console()
    {
        window.resize(400, 300);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
    }
    QWidget window;
};

QString writePicture(const QString& path, const QColor& colour)
{
    if (path.endsWith(QLatin1String(".svg"))) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            return {};
        }
        file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                  "<rect width=\"10\" height=\"10\" fill=\"%1\"/></svg>")
                       .arg(colour.name())
                       .toUtf8());
        return path;
    }
    QPixmap pixmap(20, 20);
    pixmap.fill(colour);
    return pixmap.save(path, "PNG") ? path : QString();
}

// A step of four highlights over a 400 by 300 host: outlined dashed with a
// PNG, outlined solid with an SVG, unoutlined with a PNG, and
// an outlined ellipse whose picture "a.b.png" is no PNG; pictures written
// into folder.
bool addPictureStep(ZQ40_PrivateWidget9& host, const QTemporaryDir& folder)
{
    const QString png = writePicture(folder.filePath("red.png"), Qt::red);
    const QString svg = writePicture(folder.filePath("blue.svg"), Qt::blue);
    const QString twoDots = writePicture(folder.filePath("a.b.png"), Qt::red);
    if (png.isEmpty() || svg.isEmpty() || twoDots.isEmpty()) {
        return false;
    }
    host.setGeometry(0, 0, 400, 300);
    const QList<GuideHighlight> highlights{
        {QRect(20, 20, 60, 40), 0, true, true, 0, png, QRect(30, 30, 20, 20)},
        {QRect(100, 20, 60, 40), 0, true, false, 0, svg, QRect(110, 30, 20, 20)},
        {QRect(180, 20, 60, 40), 0, false, false, 0, png, QRect(190, 30, 20, 20)},
        {QRect(260, 20, 60, 40), 1, true, false, 0, twoDots, QRect(270, 30, 20, 20)},
    };
    host.addStep(both("t", "t"), {}, QPoint(200, 160), 0, 0, highlights, QColor(1, 150, 65), QColor(31, 31, 31),
                 QColor(0, 200, 0));
    return true;
}

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A dark console of meters under a host of its size, on a step that
// highlights the first meter and stands its bubble at (400, 200):
//   highlighted  (20, 20) in the hole;
//   plain        (200, 20) in the plain dim;
//   clipped      (0, 0) of a 40 x 100 box at (100, 20), which cuts it;
//   covered      (300, 20) under a widget laid over rows 80 to 99;
//   edged        (520, 20) under a widget laid over the right half of its last 40 rows;
//   seeThrough   (600, 20) with a background that is not opaque;
//   underBubble  (420, 210) under the bubble.
struct MeterConsole
{
    MeterConsole()
    {
        window.resize(700, 400);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(40, 40, 40));
        window.setPalette(palette);
        box.setGeometry(100, 20, 40, 100);
        const std::pair<VolumeMeterS1M1*, QRect> places[] = {
            {&highlighted, QRect(20, 20, 40, 200)}, {&plain, QRect(200, 20, 40, 200)},
            {&clipped, QRect(0, 0, 40, 200)},       {&covered, QRect(300, 20, 40, 200)},
            {&seeThrough, QRect(600, 20, 40, 200)}, {&underBubble, QRect(420, 210, 40, 100)},
            {&edged, QRect(520, 20, 40, 160)}};
        for (const auto& [meter, place] : places) {
            meter->setGeometry(place);
            meter->setLevelLeft(-120);
        }
        for (auto [widget, place] : {std::pair{&cover, QRect(310, 100, 60, 20)}, {&ledge, QRect(540, 140, 40, 50)}}) {
            widget->setGeometry(place);
            widget->setAutoFillBackground(true);
            QPalette red = widget->palette();
            red.setColor(QPalette::Window, Qt::red);
            widget->setPalette(red);
        }
        seeThrough.setBackgroundColor(QColor(22, 22, 22, 200));
        host = hostWithSteps(0, &window);
        host->setGeometry(window.rect());
        const QList<GuideHighlight> hole{{QRect(15, 15, 50, 210), 0, true, true, 4, QString(), QRect()}};
        host->addStep(both("t", "t"), {both("x", "x")}, QPoint(400, 200), 1, -1, hole);
        host->addStep(both("t", "t"), {both("x", "x")}, QPoint(400, 200), 1, -1,
                      QList<GuideHighlight>{{QRect(195, 15, 50, 210), 0, true, true, 4, QString(), QRect()}});
        window.show();
    }

    QList<GuideShade*> shades() const { return host->findChildren<GuideShade*>(); }
    GuideShade* shadeOf(const QWidget& meter) const
    {
        for (GuideShade* shade : shades()) {
            if (shade->meter() == &meter) {
                return shade;
            }
        }
        return nullptr;
    }
    // The window as it shows with the host hidden, dimmed over the area.
    QImage dimmedWithoutHost(const QRect& area)
    {
        host->hide();
        QImage image = window.grab().toImage();
        host->show();
        QPainter painter(&image);
        painter.fillRect(area, QColor(0, 0, 0, 165));
        return image.copy(area);
    }

    QWidget window;
    VolumeMeterS1M1 highlighted{&window};
    VolumeMeterS1M1 plain{&window};
    QWidget box{&window};
    VolumeMeterS1M1 clipped{&box};
    VolumeMeterS1M1 covered{&window};
    QWidget cover{&window};
    VolumeMeterS1M1 seeThrough{&window};
    VolumeMeterS1M1 underBubble{&window};
    VolumeMeterS1M1 edged{&window};
    QWidget ledge{&window};
    std::unique_ptr<ZQ40_PrivateWidget9> host;
};

} // namespace

class tst_GuideHost : public QObject
{
    Q_OBJECT

private slots:
    void oneStepFinishes()
    {
        auto host = hostWithSteps(1);
        QSignalSpy next(host.get(), &ZQ40_PrivateWidget9::sigNext);
        QSignalSpy finish(host.get(), &ZQ40_PrivateWidget9::sigFinish);
        start(*host);
        QCOMPARE(host->mGuideStepWidget->nextText(), QStringLiteral("Finish"));
        emit host->mGuideStepWidget->nextClicked();
        QCOMPARE(finish.count(), 1);
        QCOMPARE(next.count(), 0);
        QVERIFY(!host->isVisible());
    }

    void nextAndPrevious()
    {
        auto host = hostWithSteps(3);
        QSignalSpy next(host.get(), &ZQ40_PrivateWidget9::sigNext);
        start(*host);
        // Previous on the first step does nothing.
        host->onGuidePreviousClicked();
        emit host->mGuideStepWidget->nextClicked();
        emit host->mGuideStepWidget->nextClicked();
        emit host->mGuideStepWidget->previousClicked();
        QCOMPARE(next.count(), 3);
        QCOMPARE(next.at(0).at(0).toInt(), 1);
        QCOMPARE(next.at(1).at(0).toInt(), 2);
        QCOMPARE(next.at(2).at(0).toInt(), 1);
        QCOMPARE(host->mGuideStepWidget->index(), 1);
        QCOMPARE(host->mGuideStepWidget->count(), 3);
    }

    void skipEndsTheTour()
    {
        QWidget parent;
        parent.resize(800, 600);
        auto host = hostWithSteps(5, &parent);
        parent.show();
        QSignalSpy next(host.get(), &ZQ40_PrivateWidget9::sigNext);
        QSignalSpy finish(host.get(), &ZQ40_PrivateWidget9::sigFinish);
        start(*host);
        host->onGuideNextClicked();
        QCOMPARE(host->mGuideStepWidget->skipText(), QStringLiteral("Skip（2/5）"));
        emit host->mGuideStepWidget->skipClicked();
        QVERIFY(!host->isVisible());
        QVERIFY(!host->mGuideStepWidget->isVisible());
        QCOMPARE(host->mCurrentIndex, -1);
        QCOMPARE(finish.count(), 1);
        // Idle: Next and Previous do nothing, the steps stay.
        host->onGuideNextClicked();
        host->onGuidePreviousClicked();
        QCOMPARE(next.count(), 1);
        QCOMPARE(finish.count(), 1);
        QCOMPARE(host->mCurrentIndex, -1);
        QCOMPARE(host->mSteps.size(), 5);
    }

    void textsFollowTheBubblesLanguage()
    {
        auto chinese = hostWithSteps(0, nullptr, QStringLiteral("Chinese"));
        chinese->addStep(both("Input Gain", "输入增益"),
                         {both("Adjust input gain.", "调节当前输入增益。"), Texts{}, both("", "")}, QPoint(1, 2), 1, 7,
                         QList<GuideHighlight>{});
        const GuideStepInfo& step = chinese->mSteps.first();
        QCOMPARE(step.title, QStringLiteral("输入增益"));
        // Paragraphs that come out empty are left out.
        QCOMPARE(step.texts, QStringList{QStringLiteral("调节当前输入增益。")});
        QCOMPARE(step.position, QPoint(1, 2));
        QCOMPARE(step.arrowY, 7);
        QCOMPARE(step.borderColor, QColor(1, 150, 65));
        QCOMPARE(step.buttonHoverColor, QColor(0, 190, 85));

        // A missing language takes the hash's other entry.
        chinese->addStep(Texts{{QStringLiteral("English"), QStringLiteral("Only English")}}, {}, QPoint(), 0, 0,
                         QList<GuideHighlight>{});
        QCOMPARE(chinese->mSteps.last().title, QStringLiteral("Only English"));

        // No bubble (style 5): English.
        ZQ40_PrivateWidget9 bare(5);
        QVERIFY(bare.mGuideStepWidget == nullptr);
        bare.addStep(both("Input Gain", "输入增益"), {}, QPoint(), 1, 0, QList<GuideHighlight>{});
        QCOMPARE(bare.mSteps.first().title, QStringLiteral("Input Gain"));
        bare.mCurrentIndex = 0;
        bare.mRunning = true;
        bare.showStep();
        bare.onGuideNextClicked(); // the only step: finishes without a bubble
        QCOMPARE(bare.mCurrentIndex, -1);
    }

    void fieldFormAndRightArrow()
    {
        auto host = hostWithSteps(0);
        const QColor accent(255, 241, 162);
        host->addStep(both("t", "t"), {}, QPoint(600, 100), 2, 10, QRect(1, 2, 3, 4), 1, true, true, 2,
                      QStringLiteral("x.png"), QRect(5, 6, 7, 8), Qt::red, Qt::black, accent);
        const GuideStepInfo& step = host->mSteps.first();
        QCOMPARE(step.position, QPoint(350, 100));
        QCOMPARE(step.highlights.size(), 1);
        const GuideHighlight& h = step.highlights.first();
        QCOMPARE(h.rect, QRect(1, 2, 3, 4));
        QCOMPARE(h.shape, 1);
        QVERIFY(h.outlined && h.dashed);
        QCOMPARE(h.radius, 2);
        QCOMPARE(h.imagePath, QStringLiteral("x.png"));
        QCOMPARE(h.imageRect, QRect(5, 6, 7, 8));
        QCOMPARE(step.accentColor, accent);
        QCOMPARE(step.linkColor, QColor(255, 255, 255, 127));
        // At scale 1.5 the bubble is 375 wide.
        host->mGuideStepWidget->setScaleFactor(1.5);
        host->addStep(both("t", "t"), {}, QPoint(600, 100), 2, 10, QList<GuideHighlight>{});
        QCOMPARE(host->mSteps.last().position, QPoint(225, 100));
    }

    void painting()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Console console;
        auto host = hostWithSteps(0, &console.window);
        QVERIFY(addPictureStep(*host, folder));
        console.window.show();
        start(*host);
        const QImage image = console.window.grab().toImage();

        // Dimmed outside the holes: white under rgba(0, 0, 0, 165).
        const QColor dim = image.pixelColor(10, 150);
        QVERIFY2(qAbs(dim.red() - 90) <= 1 && dim.red() == dim.green(), qPrintable(dim.name()));
        // The console shows through a hole, also one without an outline.
        QCOMPARE(image.pixelColor(25, 55), QColor(Qt::white));
        QCOMPARE(image.pixelColor(185, 55), QColor(Qt::white));
        // The inscribed ellipse leaves the rectangle's corners dim.
        QCOMPARE(image.pixelColor(261, 21), image.pixelColor(10, 150));

        // Pictures: the PNG and the SVG of outlined highlights; none for the
        // unoutlined one nor for "a.b.png".
        QCOMPARE(image.pixelColor(40, 40), QColor(Qt::red));
        QCOMPARE(image.pixelColor(120, 40), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(200, 40), QColor(Qt::white));
        QCOMPARE(image.pixelColor(280, 40), QColor(Qt::white));

        // Outlines in the accent colour along the bottom edges (half a pixel
        // inside the holes): dashed (4, 3) and solid.
        auto accentRun = [&](int left, int right, int y) {
            QString pattern;
            for (int x = left; x <= right; ++x) {
                const QColor c = image.pixelColor(x, y);
                pattern += c.green() - c.red() > 50 ? '#' : '.';
            }
            return pattern;
        };
        const QString dashed = accentRun(24, 75, 59);
        const QString solid = accentRun(24 + 80, 75 + 80, 59);
        const QStringList dashes = dashed.split('.', Qt::SkipEmptyParts);
        QVERIFY2(dashes.size() >= 6, qPrintable(dashed));
        for (const QString& dash : dashes.mid(1, dashes.size() - 2)) {
            QVERIFY2(dash.size() >= 3 && dash.size() <= 5, qPrintable(dashed));
        }
        QVERIFY2(!solid.contains('.'), qPrintable(solid));
        // No outline round the unoutlined hole.
        QVERIFY2(!accentRun(184, 235, 59).contains('#'), qPrintable(accentRun(184, 235, 59)));

        // Idle: nothing painted, the console as it is.
        host->onGuideSkipClicked();
        host->show();
        QCOMPARE(console.window.grab().toImage().pixelColor(10, 150), QColor(Qt::white));
    }

    // The window's meters repaint small parts under the host: a host painted
    // part by part (parts crossing holes, outlines and pictures, some taller
    // than a band of the dim fill) looks as it does painted whole, the
    // dashed outline too (the raster engine restarts dashes at a clip).
    void paintingInPartsMatchesAWholePaint()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Console console;
        auto host = hostWithSteps(0, &console.window);
        QVERIFY(addPictureStep(*host, folder));
        console.window.show();
        start(*host);
        const QImage whole = console.window.grab().toImage();
        QImage parts(whole.size(), whole.format());
        parts.fill(Qt::magenta);
        {
            QPainter painter(&parts);
            for (int y = 0; y < 300; y += 110) {
                for (int x = 0; x < 400; x += 37) {
                    const QRect part = QRect(x, y, 37, 110) & QRect(0, 0, 400, 300);
                    painter.drawImage(part.topLeft(), console.window.grab(part).toImage());
                }
            }
        }
        QCOMPARE(parts, whole);
    }

    // Meters that show whole in the plain dim get a shade: it shows them
    // as the dim would, takes their repaints and lets clicks go to the host.
    void shadesOverMetersInThePlainDim()
    {
        InjectedMeterClock clock;
        MeterConsole console;
        start(*console.host);
        QVERIFY(QTest::qWaitForWindowExposed(&console.window));
        QVERIFY(console.host->mGuideStepWidget->geometry().intersects(console.underBubble.geometry()));

        // Each shade covers the largest part of its meter that shows; the
        // rest of the meter stays under the host.
        QCOMPARE(console.shades().size(), 4);
        GuideShade* plain = console.shadeOf(console.plain);
        GuideShade* clipped = console.shadeOf(console.clipped);
        GuideShade* edged = console.shadeOf(console.edged);
        GuideShade* covered = console.shadeOf(console.covered);
        QVERIFY(plain && clipped && edged && covered);
        QCOMPARE(plain->geometry(), QRect(200, 20, 40, 200));
        QCOMPARE(clipped->geometry(), QRect(100, 20, 40, 100));
        QCOMPARE(edged->geometry(), QRect(520, 20, 40, 120));
        QCOMPARE(covered->geometry(), QRect(300, 120, 40, 100));

        // The same pixels as the meter under the dim, cut or whole.
        for (const QRect& area :
             {plain->geometry(), clipped->geometry(), console.edged.geometry(), console.covered.geometry()}) {
            QCOMPARE(console.window.grab(area).toImage(), console.dimmedWithoutHost(area));
        }
        // A click over a shade goes to the host, as over the dim.
        QVERIFY(console.host->isAncestorOf(console.window.childAt(QPoint(220, 100))));

        // A new level repaints the shade, not the meter; the picture
        // follows. A change that reaches the part of a meter its shade
        // leaves repaints the meter too.
        QCoreApplication::processEvents();
        PaintCounter shadePaints(*plain);
        PaintCounter meterPaints(console.plain);
        PaintCounter edgedPaints(console.edged);
        console.plain.setLevelLeft(-30);
        console.edged.setLevelLeft(-30);
        clock.pass(MeterClock::kPeriodMs);
        QTRY_VERIFY(shadePaints.paints > 0);
        QTRY_VERIFY(edgedPaints.paints > 0);
        QCOMPARE(meterPaints.paints, 0);
        QCOMPARE(console.window.grab(plain->geometry()).toImage(), console.dimmedWithoutHost(plain->geometry()));

        // A step that highlights the meter takes its shade away.
        console.host->onGuideNextClicked();
        QVERIFY(!console.shadeOf(console.plain));
        QVERIFY(console.shadeOf(console.highlighted));

        // The end takes every shade away; the meter repaints itself again.
        console.host->onGuideSkipClicked();
        QVERIFY(console.shades().isEmpty());
        QCoreApplication::processEvents();
        PaintCounter ownPaints(console.highlighted);
        console.highlighted.setLevelLeft(-20);
        clock.pass(MeterClock::kPeriodMs);
        QTRY_VERIFY(ownPaints.paints > 0);
    }

    // A meter that moves, or hides, while the tour runs, or whose box moves
    // or is covered: its shade follows before the window next paints.
    void shadesFollowTheirMeters()
    {
        MeterConsole console;
        start(*console.host);
        QVERIFY(QTest::qWaitForWindowExposed(&console.window));
        QVERIFY(console.shadeOf(console.plain));

        console.plain.move(250, 30);
        QTRY_COMPARE(console.shadeOf(console.plain)->geometry(), QRect(250, 30, 40, 200));
        QCOMPARE(console.window.grab(QRect(250, 30, 40, 200)).toImage(),
                 console.dimmedWithoutHost(QRect(250, 30, 40, 200)));
        // Where the meter was, the plain dim.
        QCOMPARE(console.window.grab(QRect(200, 20, 40, 200)).toImage(),
                 console.dimmedWithoutHost(QRect(200, 20, 40, 200)));

        console.box.resize(40, 60);
        QTRY_COMPARE(console.shadeOf(console.clipped)->geometry(), QRect(100, 20, 40, 60));
        console.box.move(110, 30);
        QTRY_COMPARE(console.shadeOf(console.clipped)->geometry(), QRect(110, 30, 40, 60));
        // The widget laid over rows 80 to 99 of the covered meter moves up
        // to rows 60 to 79: the shade takes the rows under it.
        console.cover.move(310, 80);
        QTRY_COMPARE(console.shadeOf(console.covered)->geometry(), QRect(300, 100, 40, 120));

        console.plain.hide();
        QTRY_VERIFY(!console.shadeOf(console.plain));
    }

    // A knob clear of the bubble, in the plain dim or in a highlight, gets a
    // shade over its picture: a new level repaints the shade alone, not the
    // knob, the host nor the window, and the shade shows the knob as the
    // host over it would.
    void knobShadesTakeTheRingsRepaints()
    {
        InjectedMeterClock clock;
        Console console;
        DialS1M8 knob(&console.window);
        knob.setGeometry(40, 40, 140, 100);
        knob.setBackgroundColor(QColor(30, 30, 30));
        auto host = hostWithSteps(0, &console.window);
        host->setGeometry(console.window.rect());
        host->addStep(both("t", "t"), {both("x", "x")}, QPoint(220, 160), 1, -1, QList<GuideHighlight>{});
        host->addStep(both("t", "t"), {both("x", "x")}, QPoint(220, 160), 1, -1,
                      QList<GuideHighlight>{{QRect(70, 35, 110, 110), 1, true, false, 0, QString(), QRect()}});
        console.window.show();
        start(*host);
        QVERIFY(QTest::qWaitForWindowExposed(&console.window));

        const QRect picture = knob.pictureArea().translated(knob.pos());
        for (const double level : {-10.0, -40.0}) {
            GuideShade* shade = console.window.findChild<GuideShade*>();
            QVERIFY(shade && shade->shown() == &knob);
            QCOMPARE(shade->geometry(), picture);
            // The knob's gathered repaint of its set-up has shown.
            QTRY_VERIFY(!knob.cache().repaintTimer()->isActive());
            QCoreApplication::processEvents();
            PaintCounter shadePaints(*shade);
            PaintCounter knobPaints(knob);
            PaintCounter hostPaints(*host);
            PaintCounter windowPaints(console.window);
            knob.setLevel(level);
            clock.pass(MeterClock::kPeriodMs);
            QTRY_VERIFY(shadePaints.paints > 0);
            QCOMPARE(knobPaints.paints + hostPaints.paints + windowPaints.paints, 0);

            const QImage shown = console.window.grab(picture).toImage();
            shade->hide();
            QCOMPARE(shown, console.window.grab(picture).toImage());
            shade->show();
            host->onGuideNextClicked();
        }
        // The end gives the knob its repaints back.
        QVERIFY(!console.window.findChild<GuideShade*>());
        QCoreApplication::processEvents();
        PaintCounter ownPaints(knob);
        knob.setLevel(-5);
        clock.pass(MeterClock::kPeriodMs);
        QTRY_VERIFY(ownPaints.paints > 0);
    }

    // The Game bubble's panel hides what lies under it: a change there
    // repaints neither the widget, the window, the host nor the bubble. Under
    // the bubble's smoothed outline the widget shows through and repaints.
    void theGameBubbleHidesWhatLiesUnderIt()
    {
        Console console;
        QWidget under(&console.window);
        QWidget elsewhere(&console.window);
        for (QWidget* widget : {&under, &elsewhere}) {
            widget->setAutoFillBackground(true);
            widget->resize(20, 20);
        }
        elsewhere.move(10, 10);
        auto host = std::make_unique<ZQ40_PrivateWidget9>(1, &console.window);
        host->mGuideStepWidget->setScaleFactor(1.0);
        host->setGeometry(console.window.rect());
        host->addStep(both("t", "t"), {both("x", "x")}, QPoint(100, 100), 0, 0, QList<GuideHighlight>{});
        console.window.show();
        start(*host);
        QVERIFY(QTest::qWaitForWindowExposed(&console.window));
        const QRect bubble = host->mGuideStepWidget->geometry();
        QVERIFY(!bubble.contains(elsewhere.geometry()));

        for (const auto& [at, shows] : {std::pair{bubble.center(), false}, {bubble.topLeft(), true}}) {
            under.move(at);
            QCoreApplication::processEvents();
            PaintCounter underPaints(under);
            PaintCounter otherPaints(*host);
            PaintCounter bubblePaints(*host->mGuideStepWidget);
            PaintCounter elsewherePaints(elsewhere);
            under.update();
            elsewhere.update();
            QTRY_VERIFY(elsewherePaints.paints > 0);
            QCOMPARE(underPaints.paints > 0, shows);
            QCOMPARE(bubblePaints.paints > 0, shows);
        }
        // The panel shows the bubble's fill over what lies under it.
        const QImage image = console.window.grab(bubble).toImage();
        QCOMPARE(image.pixelColor(bubble.width() - 10, bubble.height() / 2), host->mSteps.first().fillColor);
    }

    void picturesLiveWithTheHost()
    {
        QString path;
        {
            auto host = hostWithSteps(0);
            path = host->picturePath(QStringLiteral("zq40_prof_guide_loopback.png"));
            QVERIFY(!path.isEmpty());
            QVERIFY(path.endsWith(QLatin1String("/zq40_prof_guide_loopback.png")));
            QVERIFY(!writePicture(path, Qt::red).isEmpty());
            // A second host has a folder of its own.
            auto other = hostWithSteps(0);
            QVERIFY(other->picturePath(QStringLiteral("zq40_prof_guide_loopback.png")) != path);
            QVERIFY(QFile::exists(path));
        }
        QVERIFY(!QFile::exists(path));
    }
};

ZQ_TEST_MAIN(tst_GuideHost)
#include "tst_GuideHost.moc"
