// Sizes, fonts, styles and theme of the two device-settings trees: every
// figure follows the tree's own size (design size 440 x 244), the switches
// take the theme colour, and only the themed tree takes it as accent.

#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"
#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"

#include "SettingsTreeProbe.h"

#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include <cmath>

using namespace SettingsTreeProbe;

// The figures every settings tree shares.
struct Figures
{
    // Pixel size of every item's font, of the reset button and of each selector; 9 at the design
    // size.
    int font;
    int row;
    // Height of a top-level row; row is the height of every row below the top level.
    int topRow;
    // The tree's indentation, also passed to checkSpacing with the font size.
    int padding;
    int icon;
    // Height of the AutoOff and PEQ switches, which are twice as wide as high.
    int switchHeight;
    QSize reset;
    // Corner radius written into the reset button's style sheet.
    int radius;
};
// Registers Figures with Qt's meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Figures)

namespace {

// Returns the first row, at any depth, whose column-0 text equals the caption exactly, or null
// when no row does; callers pass English captions.
QTreeWidgetItem* row(const QTreeWidget& tree, const char* caption)
{
    const QList<QTreeWidgetItem*> found =
        tree.findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// The reset button is the control of the "Reset to factory default" row.
QPushButton* resetButton(const CustomTreeWidget& tree)
{
    return tree.rowControl<QPushButton>(row(tree, "Reset to factory default"));
}

// Checks the figures both trees share: every item's height and font, spacing and indentation, the
// scroll bar's sheet, the arrow buttons, the AutoOff switch, the reset button and every selector.
void checkCommonFigures(CustomTreeWidget& tree, const Figures& f)
{
    // Walks every item, expanded or not; a child row is f.row high and a top-level row f.topRow,
    // with a width hint of 0.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        QCOMPARE(item->sizeHint(0), QSize(0, item->parent() ? f.row : f.topRow));
        QCOMPARE(item->font(0).pixelSize(), f.font);
    }
    checkSpacing(tree, f.font, f.padding);
    QCOMPARE(tree.indentation(), f.padding);
    QCOMPARE(tree.iconSize(), QSize(f.icon, f.icon));
    const QString bar = tree.verticalScrollBar()->styleSheet();
    // The scroll bar's figures come from the row height by integer division: for row 26 the width
    // is 13, the right padding 6, the corner radius 3 and the minimum height 26.
    QVERIFY2(bar.contains(QStringLiteral("width: %1px;").arg(f.row / 2)), qPrintable(bar));
    QVERIFY(bar.contains(QStringLiteral("padding-right: %1px;").arg(f.row / 4)));
    QVERIFY(bar.contains(QStringLiteral("border-radius: %1px;").arg(f.row / 8)));
    QVERIFY(bar.contains(QStringLiteral("min-height: %1px;").arg(f.row)));
    // Each of these rows carries an arrow button as its control, square at the icon size.
    for (const QString& name :
         {QStringLiteral("Display"), QStringLiteral("Ouput Config"), QStringLiteral("Advanced")}) {
        auto* arrow = tree.rowControl<QPushButton>(row(tree, qPrintable(name)));
        QCOMPARE(arrow->size(), QSize(f.icon, f.icon));
        QCOMPARE(arrow->iconSize(), QSize(f.icon, f.icon));
    }
    auto* power = tree.findChild<QPushButton*>(QStringLiteral("AutoOff"));
    // At the design size the switch is 36 by 18.
    QCOMPARE(power->size(), QSize(2 * f.switchHeight, f.switchHeight));
    QCOMPARE(power->iconSize(), QSize(2 * f.switchHeight, f.switchHeight));
    QPushButton* reset = resetButton(tree);
    QCOMPARE(reset->size(), f.reset);
    QCOMPARE(reset->font().pixelSize(), f.font);
    QVERIFY2(reset->styleSheet().contains(QStringLiteral("border-radius:%1px;").arg(f.radius)),
             qPrintable(reset->styleSheet()));
    // Each selector is one row high, and both it and its line edit take the items' font.
    for (const ComboBoxS1M3* combo : tree.findChildren<ComboBoxS1M3*>()) {
        QCOMPARE(combo->height(), f.row);
        QCOMPARE(combo->font().pixelSize(), f.font);
        QCOMPARE(combo->lineEdit()->font().pixelSize(), f.font);
    }
}

// The sizes of a tree that is shown at the size.
template <typename Tree> void showAt(Tree& tree, const QSize& size)
{
    // The global font and English are set before sizing, so the captions row() looks up are
    // English.
    tree.setFont(GlobalFont::font());
    tree.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
    tree.resize(size);
    tree.show();
    // Waits until the window is exposed; the compare then fails if the window system gave the tree
    // another size.
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QCOMPARE(tree.size(), size);
}

// Writes the number with the fewest digits that read back as the same double, the form the menu
// sheets are matched against.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Builds the three fragments a reset button's sheet must hold, joined by '|' so checkAccent can
// look for each alone, wherever it sits; hover uses the accent 10% lighter with the same text
// colour.
QString accentStyle(const QColor& accent, const QColor& text, int radius)
{
    return QStringLiteral("background-color:%1;color:%2;").arg(accent.name(), text.name()) + QLatin1Char('|') +
           QStringLiteral("border-radius:%1px;").arg(radius) + QLatin1Char('|') +
           QStringLiteral("QPushButton:hover{background-color:%1;color:%2;}")
               .arg(accent.lighter(110).name(), text.name());
}

void checkAccent(const QPushButton* button, const QColor& accent, const QColor& text)
{
    const QString sheet = button->styleSheet();
    // The radius is a fifth of the button's height, rounded: 21 gives 4.2, so 4; 42 gives 8.4, so
    // 8.
    const int radius = int(std::lround(0.2 * button->height()));
    for (const QString& part : accentStyle(accent, text, radius).split(QLatin1Char('|'))) {
        QVERIFY2(sheet.contains(part), qPrintable(sheet + " lacks " + part));
    }
}

} // namespace

class tst_SettingsTreesLook : public QObject
{
    Q_OBJECT

private slots:
    // Clears the stored theme before every test, so a theme stored by
    // themedAccentFromTheStoredTheme cannot change the accent another test expects.
    void init() { AppSettingsSubject::writeSetting("ZQ40/Theme", QVariant()); }

    void deviceTreeFigures_data()
    {
        QTest::addColumn<bool>("themed");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Figures>("figures");
        // Each size runs for the plain and the themed tree, with the same figures.
        for (bool themed : {false, true}) {
            const char* variant = themed ? "themed" : "plain";
            QTest::addRow("%s 440 x 244", variant)
                << themed << QSize(440, 244) << Figures{9, 26, 36, 50, 14, 18, QSize(52, 21), 4};
            QTest::addRow("%s 880 x 488", variant)
                << themed << QSize(880, 488) << Figures{18, 52, 72, 100, 28, 36, QSize(105, 42), 8};
            // Doubling the height alone doubles pad, r26 and r36; the width keeps
            // the indent and the reset button's width.
            QTest::addRow("%s 440 x 488", variant)
                << themed << QSize(440, 488) << Figures{18, 52, 72, 50, 28, 36, QSize(52, 42), 8};
            // 610 x 300: s = 300 / 244; 9s = 11.07, 26s = 31.97, 36s = 44.26; 610 / 440 x 50 = 69.3;
            // icon 0.55 x 31 = 17.05; switch 0.7 x 31 = 21.7; reset 610 x 0.12 = 73.2 by (44 - 2 x 5) x 0.75 = 25.5.
            QTest::addRow("%s 610 x 300", variant)
                << themed << QSize(610, 300) << Figures{11, 31, 44, 69, 17, 21, QSize(73, 25), 5};
        }
    }
    void deviceTreeFigures()
    {
        QFETCH(bool, themed);
        QFETCH(QSize, size);
        QFETCH(Figures, figures);
        ZQ40_PrivateWidget4 tree(themed);
        showAt(tree, size);
        checkCommonFigures(tree, figures);
        // Only the plain tree's Output Option button is checked against the icon size.
        if (!themed) {
            auto* range = tree.rowControl<QPushButton>(row(tree, "Output Option"));
            QCOMPARE(range->size(), QSize(figures.icon, figures.icon));
        }
        const QString menu = rangeMenu(tree)->styleSheet();
        // The range menu's paddings are 0.3, 0.25 and 0.2 of the row height and its indicator's
        // side 0.4 of it.
        const double r = figures.row;
        for (const QString& part :
             {QStringLiteral("padding:0px %1px 0px %1px;").arg(shortest(0.3 * r)),
              QStringLiteral("padding:%1px 0px %1px %2px;").arg(shortest(0.25 * r), shortest(0.2 * r)),
              QStringLiteral("width:%1px;height:%1px;").arg(shortest(0.4 * r))}) {
            QVERIFY2(menu.contains(part), qPrintable(menu + " lacks " + part));
        }
        QCOMPARE(rangeMenu(tree)->font().pixelSize(), figures.font);
    }

    // Pins the text itself at the design size: with row 26 the paddings are 7.8, 6.5 and 5.2 and
    // the indicator 10.4, and the unchecked and checked indicators use their own images.
    void menuNumbersAreWrittenShortest()
    {
        ZQ40_PrivateWidget4 tree(false);
        showAt(tree, QSize(440, 244));
        const QString menu = rangeMenu(tree)->styleSheet();
        QVERIFY2(menu.contains(QStringLiteral("padding:0px 7.8px 0px 7.8px;")), qPrintable(menu));
        QVERIFY(menu.contains(QStringLiteral("padding:6.5px 0px 6.5px 5.2px;")));
        QVERIFY(menu.contains(QStringLiteral("width:10.4px;height:10.4px;")));
        QVERIFY(menu.contains(QStringLiteral("image:url(:/Icon/BtnCheckOff.png)")));
        QVERIFY(menu.contains(QStringLiteral("QMenu::indicator:checked{image:url(:/Icon/BtnCheckOn.png);}")));
    }

    void hifiTreeFigures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Figures>("figures");
        QTest::addColumn<QSize>("slider");
        QTest::addColumn<int>("peqSelection");
        // The HiFi tree indents 40 where the device tree indents 50; the slider is 48 by 14 and
        // the PEQ selector 26 x 2.8 = 72.8 wide, cut to 72.
        QTest::newRow("440 x 244") << QSize(440, 244) << Figures{9, 26, 36, 40, 14, 18, QSize(52, 21), 4}
                                   << QSize(48, 14) << 72;
        // 52 x 2.8 = 145.6 gives the selector width 145; the slider doubles to 96 by 28.
        QTest::newRow("880 x 488") << QSize(880, 488) << Figures{18, 52, 72, 80, 28, 36, QSize(105, 42), 8}
                                   << QSize(96, 28) << 145;
        // The height alone: pad, r26 and r36 double, the indent, the reset button's
        // and the slider's widths stay.
        QTest::newRow("440 x 488") << QSize(440, 488) << Figures{18, 52, 72, 40, 28, 36, QSize(52, 42), 8}
                                   << QSize(48, 28) << 145;
        // 610 / 440 x 40 = 55.5; slider 610 x 0.11 = 67.1 by 17; selection 31 x 2.8 = 86.8.
        QTest::newRow("610 x 300") << QSize(610, 300) << Figures{11, 31, 44, 55, 17, 21, QSize(73, 25), 5}
                                   << QSize(67, 17) << 86;
    }
    void hifiTreeFigures()
    {
        QFETCH(QSize, size);
        QFETCH(Figures, figures);
        QFETCH(QSize, slider);
        QFETCH(int, peqSelection);
        ZQ40_PrivateWidget7 tree;
        showAt(tree, size);
        checkCommonFigures(tree, figures);
        // Both rows carry square arrow buttons at the icon size.
        for (const char* name : {"Output Option", "PEQ Settings"}) {
            QCOMPARE(tree.rowControl<QPushButton>(row(tree, name))->size(), QSize(figures.icon, figures.icon));
        }
        QCOMPARE(tree.findChild<QPushButton*>(QStringLiteral("PEQ"))->size(),
                 QSize(2 * figures.switchHeight, figures.switchHeight));
        auto* balance = tree.findChild<QSlider*>(QStringLiteral("Balance"));
        QCOMPARE(balance->size(), slider);
        // The slider's sheet figures are tenths of its height: for 14 the radius is 14 / 7 = 2,
        // the margins 3.7 tenths, about 5.18, and the handle width 6 tenths, 8.4.
        const double tenth = slider.height() / 10.0;
        const QString style = balance->styleSheet();
        for (const QString& part :
             {QStringLiteral("border-radius:%1px;margin-top:%2px;margin-bottom:%2px;")
                  .arg(slider.height() / 7)
                  .arg(shortest(tenth * 3.7)),
              QStringLiteral("image:url(:/Icon/SliderHandle.png);width:%1px;").arg(shortest(tenth * 6)),
              QStringLiteral("QSlider::handle:horizontal:hover{image:url(:/Icon/SliderHandleHover.png);}")}) {
            QVERIFY2(style.contains(part), qPrintable(style + " lacks " + part));
        }
        // The first label found takes the items' font and white text.
        auto* label = tree.findChild<QLabel*>();
        QCOMPARE(label->font().pixelSize(), figures.font);
        QCOMPARE(label->styleSheet(), QStringLiteral("color:rgba(255,255,255,1)"));
        QCOMPARE(control(tree, "PEQSelection")->width(), peqSelection);
        // With no theme set, the HiFi reset button has a (51, 123, 255) accent and white text.
        checkAccent(resetButton(tree), QColor(51, 123, 255), Qt::white);
    }

    // A resize re-polishes no row: the style sheets of the tree and of its
    // selectors are the same at every size (the sizes are the spacing's).
    void sheetsAreTheSameAtEverySize()
    {
        // The themed device tree and the HiFi tree are each shown at the design size, then resized
        // to twice it.
        ZQ40_PrivateWidget4 device(true);
        ZQ40_PrivateWidget7 hifi;
        for (CustomTreeWidget* tree : std::initializer_list<CustomTreeWidget*>{&device, &hifi}) {
            const auto sheets = [tree] {
                QStringList all{tree->styleSheet()};
                for (const ComboBoxS1M3* combo : tree->findChildren<ComboBoxS1M3*>()) {
                    all << combo->styleSheet();
                }
                return all;
            };
            // showAt is called with the concrete tree type rather than through the
            // CustomTreeWidget pointer.
            if (tree == &device) {
                showAt(device, QSize(440, 244));
            } else {
                showAt(hifi, QSize(440, 244));
            }
            const QStringList small = sheets();
            // Resized without being shown again; the sheets gathered before and after must be
            // equal string for string.
            tree->resize(880, 488);
            QCOMPARE(tree->contentsEdge(), 18);
            QCOMPARE(sheets(), small);
        }
    }

    void fontKeepsItsFamilyButNotItsSize()
    {
        // A 40-pixel italic serif font: the trees keep its family and style but set their own
        // size.
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(40);
        font.setItalic(true);
        ZQ40_PrivateWidget4 device(false);
        ZQ40_PrivateWidget7 hifi;
        for (CustomTreeWidget* tree : std::initializer_list<CustomTreeWidget*>{&device, &hifi}) {
            // The trees are sized but never shown; at 440 x 244 the item and reset fonts are 9
            // pixels.
            tree->resize(440, 244);
            // Reached through dynamic_cast because the loop holds CustomTreeWidget pointers.
            dynamic_cast<AppSettingsObserver*>(tree)->appSettingsChanged(QString(), QStringLiteral("Language"),
                                                                         QStringLiteral("English"));
            if (tree == &device) {
                device.setFont(font);
            } else {
                hifi.setFont(font);
            }
            const QFont shown = tree->topLevelItem(0)->font(0);
            QCOMPARE(shown.family(), font.family());
            QVERIFY(shown.italic());
            QCOMPARE(shown.pixelSize(), 9);
            QCOMPARE(resetButton(*tree)->font().pixelSize(), 9);
        }
    }

    void themeTintsSwitchesAndOnlyTheThemedAccent()
    {
        ZQ40_PrivateWidget4 plain(false);
        ZQ40_PrivateWidget4 themed(true);
        ZQ40_PrivateWidget7 hifi;
        showAt(plain, QSize(440, 244));
        showAt(themed, QSize(440, 244));
        showAt(hifi, QSize(440, 244));
        // After new switch images are set, the PEQ switch shows the off image.
        hifi.setSwitchImages(QStringLiteral(":/Icon/switchblue.svg"), QStringLiteral(":/Icon/switchblueOff.svg"));
        QCOMPARE(WidgetPicture::url(*hifi.findChild<QPushButton*>(QStringLiteral("PEQ"))),
                 QStringLiteral(":/Icon/switchblueOff.svg"));
        // Before any theme change the themed tree's reset accent is (0, 211, 127).
        checkAccent(resetButton(themed), QColor(0, 211, 127), Qt::white);
        auto& subject = AppSettingsSubject::instance();
        // The subject is a single instance that outlives these local trees, so they are removed as
        // observers at the end.
        subject.addObserver(&plain).addObserver(&themed).addObserver(&hifi);

        // Red tints both states of every switch icon to that colour alone, and no switch sheet
        // names an image any longer.
        subject.modifyTheme(QStringLiteral("#ff0000"));
        QList<QPushButton*> switches{plain.findChild<QPushButton*>(QStringLiteral("AutoOff")),
                                     themed.findChild<QPushButton*>(QStringLiteral("AutoOff")),
                                     hifi.findChild<QPushButton*>(QStringLiteral("AutoOff")),
                                     hifi.findChild<QPushButton*>(QStringLiteral("PEQ"))};
        const QSet<QRgb> red{0xFF0000};
        for (QPushButton* button : switches) {
            QCOMPARE(iconColours(button->icon(), QIcon::Off), red);
            QCOMPARE(iconColours(button->icon(), QIcon::On), red);
            QVERIFY(!button->styleSheet().contains(QStringLiteral("image")));
        }
        // The plain and HiFi trees keep their accents; only the themed tree's reset button turns
        // red.
        checkAccent(resetButton(plain), QColor(0, 211, 127), Qt::white);
        checkAccent(resetButton(themed), QColor(255, 0, 0), Qt::white);
        checkAccent(resetButton(hifi), QColor(51, 123, 255), Qt::white);

        // A light accent takes black text.
        subject.modifyTheme(QStringLiteral("#fff1a2"));
        // The pale yellow accent gets black text, while the plain tree still shows its default.
        checkAccent(resetButton(themed), QColor("#fff1a2"), Qt::black);
        checkAccent(resetButton(plain), QColor(0, 211, 127), Qt::white);
        // The PEQ switch's on icon follows the new colour too.
        QCOMPARE(iconColours(switches.last()->icon(), QIcon::On), QSet<QRgb>{0xFFF1A2});
        subject.removeObserver(&plain).removeObserver(&themed).removeObserver(&hifi);
    }

    // A theme text that names no colour used to tint the switches black and
    // turn the themed reset button black: now it changes nothing.
    void aThemeThatIsNoColourChangesNothing()
    {
        ZQ40_PrivateWidget4 themed(true);
        ZQ40_PrivateWidget4 plain(false);
        ZQ40_PrivateWidget7 hifi;
        showAt(themed, QSize(440, 244));
        showAt(plain, QSize(440, 244));
        showAt(hifi, QSize(440, 244));
        auto& subject = AppSettingsSubject::instance();
        subject.addObserver(&themed).addObserver(&plain).addObserver(&hifi);
        auto* plainSwitch = plain.findChild<QPushButton*>(QStringLiteral("AutoOff"));
        const QString baseImages = plainSwitch->styleSheet();

        // A text QColor cannot parse leaves the plain switch's sheet as it was, sets no icon on
        // any switch and keeps the themed accent at its default.
        subject.modifyTheme(QStringLiteral("no colour"));
        QCOMPARE(plainSwitch->styleSheet(), baseImages);
        QVERIFY(plainSwitch->icon().isNull());
        QVERIFY(hifi.findChild<QPushButton*>(QStringLiteral("PEQ"))->icon().isNull());
        checkAccent(resetButton(themed), QColor(0, 211, 127), Qt::white);

        // Of a valid, an empty and a five-digit theme, only the valid one takes effect, so the
        // accent and the switches stay #337bff.
        subject.modifyTheme(QStringLiteral("#337bff"));
        subject.modifyTheme(QString());
        subject.modifyTheme(QStringLiteral("#12345"));
        checkAccent(resetButton(themed), QColor("#337bff"), Qt::white);
        for (QPushButton* button : {plainSwitch, hifi.findChild<QPushButton*>(QStringLiteral("AutoOff"))}) {
            QCOMPARE(iconColours(button->icon(), QIcon::On), QSet<QRgb>{0x337BFF});
        }
        // Removed so the subject holds no pointer to these trees once they go out of scope.
        subject.removeObserver(&themed).removeObserver(&plain).removeObserver(&hifi);
    }

    void themedAccentFromTheStoredTheme_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("text");
        // An absent or unparsable stored theme gives the themed tree the default accent; a
        // parsable one becomes its accent, with black text for the light yellow.
        QTest::newRow("absent") << QVariant() << QColor(0, 211, 127) << QColor(Qt::white);
        QTest::newRow("no colour") << QVariant(QStringLiteral("green-ish")) << QColor(0, 211, 127) << QColor(Qt::white);
        QTest::newRow("yellow") << QVariant(QStringLiteral("#fff1a2")) << QColor("#fff1a2") << QColor(Qt::black);
        QTest::newRow("red") << QVariant(QStringLiteral("#ff0000")) << QColor(255, 0, 0) << QColor(Qt::white);
    }
    void themedAccentFromTheStoredTheme()
    {
        QFETCH(QVariant, stored);
        QFETCH(QColor, accent);
        QFETCH(QColor, text);
        // Stored before the trees are built and given their language; init() clears it for the
        // next test.
        AppSettingsSubject::writeSetting("ZQ40/Theme", stored);
        ZQ40_PrivateWidget4 themed(true);
        ZQ40_PrivateWidget4 plain(false);
        for (ZQ40_PrivateWidget4* tree : {&themed, &plain}) {
            tree->appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        }
        checkAccent(resetButton(themed), accent, text);
        // The plain tree ignores the stored theme.
        checkAccent(resetButton(plain), QColor(0, 211, 127), Qt::white);
    }
};

ZQ_TEST_MAIN(tst_SettingsTreesLook)
#include "tst_SettingsTreesLook.moc"
