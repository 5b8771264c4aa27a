// The effects unit's size-driven layout: the spacing, the two effect
// sections, each child on its section's grid, the process-mode button, the
// fitted fonts and the size-dependent styles.

#include "app/GlobalFont.h"
#include "panels/effectsunit/EffectUnitLayout.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "support/TestMain.h"
#include "widgets/buttons/FlowBorderButton.h"

#include <QLineEdit>
#include <QSlider>
#include <QtTest>

using namespace EffectUnitLayout;

class tst_EffectUnitLayout : public QObject
{
    Q_OBJECT

private slots:
    void rules()
    {
        // The gap between parts follows the panel's height: 277 gives 3 and 420 gives 5.
        QCOMPARE(spacing(277), 3);
        QCOMPARE(spacing(420), 5);
        // In a 600-wide area with a gap of 3, the two sections are each 298 wide. The reverb
        // section starts at x = 300.
        QCOMPARE(delaySection(QSize(600, 277), 3), QRect(0, 0, 298, 277));
        QCOMPARE(reverbSection(QSize(600, 277), 3), QRect(300, 0, 298, 277));
        // Entry 1 of grids() is the delay section's grid. The name check below confirms this
        // before its cells are used.
        const Grid& delay = grids()[1];
        QCOMPARE(QString(delay.section), QString("widgetDelay"));
        // place scales a cell from grid units to the given section size. Cell 1 of the delay grid
        // lands at (70, 36), size 153 × 50, in a 298 × 277 section.
        QCOMPARE(place(delay.cells[1], delay.size, QSize(298, 277)), QRect(70, 36, 153, 50));
        QCOMPARE(place(delay.cells[0], delay.size, QSize(298, 277)), QRect(0, 0, 298, 22)); // full width
        // In a narrow section of 97 px, a cell 7.5 units high comes out 7 px high.
        QCOMPARE(place(delay.cells[7], delay.size, QSize(97, 277)), QRect(30, 138, 37, 7)); // 7.5 units high
        // Each pair is (fitted point size, expected label size). Some sizes shrink (10 → 9, 21 →
        // 18) and some stay (25, 7).
        const QList<std::pair<int, int>> labels{{10, 9}, {14, 12}, {20, 17}, {25, 25}, {7, 7}, {8, 7}, {21, 18}};
        for (const auto& [fitted, expected] : labels) {
            QCOMPARE(labelPointSize(fitted), expected);
        }
    }

    // Every child of a real panel stands where its grid puts it, at both ends of the panel's sizes.
    void thePanelFollowsItsGrids_data()
    {
        QTest::addColumn<QSize>("size");
        // The smallest and a large panel size, so the grid placement is checked at both ends.
        QTest::newRow("minimum") << QSize(370, 270);
        QTest::newRow("large") << QSize(760, 420);
    }
    void thePanelFollowsItsGrids()
    {
        QFETCH(QSize, size);
        ZQ40_PrivateWidget1 panel;
        panel.setFont(GlobalFont::font());
        panel.resize(size);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // This confirms the resize was honoured, so every geometry below is derived from the
        // requested size.
        QCOMPARE(panel.size(), size);
        // The gap is computed from the panel height with the same rule the layout uses.
        const int gap = spacing(size.height());
        auto* inputs = panel.part<QWidget>("widget1");
        auto* effects = panel.part<QWidget>("widget2");
        auto* output = panel.part<QWidget>("widget3");
        QCOMPARE(inputs->x(), 0);
        QCOMPARE(effects->x(), inputs->width() + gap);
        QCOMPARE(output->x() + output->width(), size.width());
        // This cross-multiplies the two widths against the stretch 93 : 203. The tolerance 203 +
        // 93 allows each width to be off by one pixel from rounding.
        QVERIFY(qAbs(effects->width() * 93 - inputs->width() * 203) <= 203 + 93); // the stretch 93 : 203
        QCOMPARE(panel.part<QWidget>("widgetDelay")->geometry(), delaySection(effects->size(), gap));
        QCOMPARE(panel.part<QWidget>("widgetReverb")->geometry(), reverbSection(effects->size(), gap));
        // Each named cell must exist, be a child of its own section, and sit where place puts it
        // for the section's actual size.
        for (const Grid& grid : grids()) {
            auto* section = panel.part<QWidget>(grid.section);
            for (const Cell& cell : grid.cells) {
                auto* child = panel.part<QWidget>(cell.name);
                QVERIFY2(child, cell.name);
                QCOMPARE(child->parentWidget(), section);
                QCOMPARE(child->geometry(), place(cell, grid.size, section->size()));
            }
        }
        // The overlay covers the whole panel.
        QCOMPARE(panel.part<QWidget>("widgetOverlay")->geometry(), panel.rect());
        // The delay section is moved into panel coordinates. The process-mode button is placed
        // from that section's right edge and the effects part's height.
        const QRect delay = panel.part<QWidget>("widgetDelay")->geometry().translated(effects->pos());
        QCOMPARE(panel.part<QWidget>("pushButtonProcessMode")->geometry(),
                 processButton(delay.right(), effects->height()));

        // Fonts fitted to the children's heights.
        const QFont font = GlobalFont::font();
        auto* title = panel.part<QLineEdit>("lineEditDelay");
        QCOMPARE(title->font().pointSize(),
                 labelPointSize(GlobalFont::fitPointSizeToHeight(font, title->height()) - 3));
        auto* feedback = panel.part<QLabel>("labelFeedback");
        // One pixel size is fitted to the feedback caption's text and box. The room-size caption
        // shares that size, and the tap button uses one pixel less.
        const int section = GlobalFont::fitPixelSize(font, feedback->text(), QRect(QPoint(), feedback->size()));
        QCOMPARE(panel.part<QLabel>("labelRoomSize")->font().pixelSize(), section);
        QCOMPARE(panel.part<QWidget>("btnTap")->font().pixelSize(), section - 1);
        // The pixel fit is taken as pixels: a caption with a descender keeps it whole.
        auto* decay = panel.part<QLabel>("labelDecayRate");
        QVERIFY(QFontMetrics(decay->font()).height() <= decay->height());
        // The two-line meter captions keep both lines in both languages.
        for (const char* language : {"English", "Chinese"}) {
            panel.appSettingsChanged(QString(), "Language", language);
            // Resizing by one pixel and back forces a new layout after the language change, so the
            // captions are refitted for the new texts.
            panel.resize(size.width() + 1, size.height());
            panel.resize(size);
            for (const char* name : {"labelFxIn", "labelFxOut"}) {
                auto* caption = panel.part<QLabel>(name);
                // Two lines of the caption's font must fit its height, with one pixel of slack.
                QVERIFY2(2 * QFontMetrics(caption->font()).height() <= caption->height() + 1, name);
            }
        }
        auto* ping = panel.part<QWidget>("btnDelayPingpong");
        QCOMPARE(panel.part<QWidget>("pushButtonMuteFx")->font().pixelSize(),
                 GlobalFont::fitPixelSizeToHeight(font, int(ping->height() * 0.7)));

        // Styles that follow the sizes.
        auto* fader = panel.part<QSlider>("sliderFX");
        // The fader's groove width in the style sheet is 25% of the fader's width, truncated. For
        // example, a fader 30 px wide gives "width: 7px;".
        QVERIFY(fader->styleSheet().contains(QString("width: %1px;").arg(int(fader->width() * 0.25))));
        // The delay section's corner radius is 2% of the effects part's width, truncated.
        QVERIFY(panel.part<QWidget>("widgetDelay")
                    ->styleSheet()
                    .contains(QString("border-top-left-radius: %1px;").arg(int(effects->width() * 0.02))));
        auto* tap = panel.part<FlowBorderButton>("btnTap");
        const int timeHeight = panel.part<QWidget>("btnTime")->height();
        // The tap button's corner radius and border width are 0.2 and 0.1 of the time button's
        // height, compared unrounded.
        QCOMPARE(tap->cornerRadius(), timeHeight * 0.2);
        QCOMPARE(tap->borderWidth(), timeHeight * 0.1);
    }
};

ZQ_TEST_MAIN(tst_EffectUnitLayout)
#include "tst_EffectUnitLayout.moc"
