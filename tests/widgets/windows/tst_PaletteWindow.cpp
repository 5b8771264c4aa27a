/*
 * Drives PaletteWindow through its setters, its appSettingsChanged attribute slot and its child
 * widgets found by object name. It checks the fixed window size that follows from the scale
 * factor, the generated slider style sheets, Apply and Reset, and how sliders, number fields,
 * swatches and the HSV picker keep each other in step. It also covers the language texts and the
 * layout of the shown window. Each slot builds its own window, and the preview label's style sheet
 * stands for the previewed colour.
 */
#include "support/ClippedTexts.h"
#include "support/TestMain.h"
#include "widgets/windows/PaletteWindow.h"
#include "widgets/windows/WidgetHsvPalette.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <cmath>
#include <limits>

// The theme colour dialog: its scaled size and styles, Apply and Reset, the
// sliders, number fields and swatches, the language texts and the theme.
class tst_PaletteWindow : public QObject
{
    Q_OBJECT

private:
    // Looks a child up by type and object name and ends the whole run through qFatal when it is
    // absent, so a renamed widget stops the tests at once instead of leaving a null pointer to
    // dereference.
    template <typename T> static T* child(const PaletteWindow& window, const char* name)
    {
        T* found = window.findChild<T*>(name);
        if (!found) {
            qFatal("no child %s", name);
        }
        return found;
    }

    // Returns the red, green and blue number fields' texts in that order.
    static QStringList channelTexts(const PaletteWindow& window)
    {
        return {child<QLineEdit>(window, "lineEdit")->text(), child<QLineEdit>(window, "lineEdit_2")->text(),
                child<QLineEdit>(window, "lineEdit_3")->text()};
    }

    static QList<int> sliderValues(const PaletteWindow& window)
    {
        return {child<QSlider>(window, "horizontalSliderR")->value(),
                child<QSlider>(window, "horizontalSliderG")->value(),
                child<QSlider>(window, "horizontalSliderB")->value()};
    }

    static QString preview(const PaletteWindow& window) { return child<QLabel>(window, "label_3")->styleSheet(); }

private slots:
    // The first call fixes the base size for every palette window of the process.
    void scaleFactorGivesFixedSizeFieldsAndSliderStyles()
    {
        PaletteWindow window;
        window.setScaleFactor(1.5);
        // At 1.5 the window is 720 x 429, the 480 x 286 base scaled, and its minimum and maximum
        // are the same size, so it cannot be resized.
        QCOMPARE(window.minimumSize(), QSize(720, 429));
        QCOMPARE(window.maximumSize(), QSize(720, 429));
        QCOMPARE(window.scaleFactor(), 1.5f);
        for (const char* name : {"lineEdit", "lineEdit_2", "lineEdit_3"}) {
            // Field heights scale as well: 21 at a factor of 1.5, the same height passed to
            // sliderStyleSheet below.
            QCOMPARE(child<QLineEdit>(window, name)->minimumHeight(), 21);
            QCOMPARE(child<QLineEdit>(window, name)->maximumHeight(), 21);
            QCOMPARE(child<QLineEdit>(window, name)->styleSheet(), "border:2px solid rgba(217, 217, 217, 1);");
        }
        QCOMPARE(child<QSlider>(window, "horizontalSliderR")->styleSheet(),
                 PaletteWindow::sliderStyleSheet(21, "rgba(255, 0, 0, 255)"));
        QCOMPARE(child<QSlider>(window, "horizontalSliderB")->styleSheet(),
                 PaletteWindow::sliderStyleSheet(21, "rgba(0, 0, 255, 255)"));

        window.setScaleFactor(1.0);
        QCOMPARE(window.size(), QSize(480, 286));
        PaletteWindow second;
        second.setShadowSize(10);
        second.setScaleFactor(2.0);
        // A second window with a shadow of 10 still gets 960 x 572, exactly twice the 480 x 286
        // base that the first window fixed.
        QCOMPARE(second.size(), QSize(960, 572));
    }

    // A corrupt "ScaleFactor" must not give a 0 x 0 (or absurd) window.
    void unusableScaleFactorsAreIgnored()
    {
        PaletteWindow window;
        window.setScaleFactor(1.5);
        // Zero, negative, NaN, infinite and huge factors all leave the earlier 1.5 and its 720 x
        // 429 size in place.
        for (double factor :
             {0.0, -1.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e9}) {
            window.setScaleFactor(factor);
            QCOMPARE(window.size(), QSize(720, 429));
            QCOMPARE(window.scaleFactor(), 1.5f);
        }
    }

    void sliderStyleSheetFromHeight()
    {
        const QString style = PaletteWindow::sliderStyleSheet(21, "rgba(0, 255, 0, 255)");
        // Checks, as substrings, the groove, its gradient from black to the channel colour, its
        // rounded ends and the 13 px handle pulled up by a negative margin.
        for (const char* part : {"QSlider:horizontal{height: 21px;", "QSlider::groove:horizontal{height: 4px;",
                                 "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 255, 0, 255)", "border-radius: 2px;",
                                 "width: 13px;height: 13px;margin: -4px 0;", "image: url(:/Icon/SliderHandle.png);"}) {
            QVERIFY2(style.contains(part), part);
        }
        // A handle no taller than the groove gets no negative margin.
        QVERIFY(PaletteWindow::sliderStyleSheet(2, "red").contains("margin: -0px 0;"));
    }

    void applyEmitsTheColourInLowerCase()
    {
        PaletteWindow window;
        QSignalSpy applied(&window, &PaletteWindow::attributeChanged);
        // The slot takes an empty first argument, an attribute name and a value; here it loads a
        // theme written in upper case.
        window.appSettingsChanged("", "Theme", "#AB12CD");
        child<QPushButton>(window, "pushButtonApply")->click();
        QCOMPARE(applied.count(), 1);
        // The signal carries an empty string, the ThemeChanged attribute and the colour as
        // lower-case #rrggbb text.
        QCOMPARE(applied.at(0), QVariantList({QString(), QString("ThemeChanged"), QString("#ab12cd")}));
        QCOMPARE(window.themeColor(), QColor("#ab12cd"));
        QCOMPARE(preview(window), "background:#ab12cd");
    }

    void unreadableThemeKeepsTheCurrentTheme()
    {
        PaletteWindow window;
        window.appSettingsChanged("", "Theme", "#123456");
        // A malformed hex value, an empty value, an rgb() form and a bare word are each ignored,
        // so both the stored theme and the picker stay on #123456.
        for (const char* value : {"#zzzzzz", "", "rgb(1,2,3)", "Theme"}) {
            window.appSettingsChanged("", "Theme", value);
            QCOMPARE(window.themeColor(), QColor("#123456"));
            QCOMPARE(window.picker()->color(), QColor("#123456"));
        }
        // Attributes are case-sensitive.
        window.appSettingsChanged("", "theme", "#ffffff");
        QCOMPARE(window.themeColor(), QColor("#123456"));
    }

    void resetShowsWhiteAndKeepsTheHue()
    {
        PaletteWindow window;
        window.appSettingsChanged("", "Theme", "#00ff00");
        // White has no hue of its own, so the picker's hue is read before Reset and compared with
        // the hue after it.
        const float hue = window.picker()->hue();
        child<QPushButton>(window, "pushButtonReset")->click();
        QCOMPARE(sliderValues(window), QList<int>({255, 255, 255}));
        QCOMPARE(channelTexts(window), QStringList({"255", "255", "255"}));
        QCOMPARE(preview(window), "background:#ffffff");
        QCOMPARE(window.picker()->hue(), hue);
        QCOMPARE(window.picker()->color(), QColor(Qt::white));
    }

    void slidersSetTheirChannelWithoutFeedback()
    {
        PaletteWindow window;
        window.appSettingsChanged("", "Theme", "#102030");
        QSignalSpy colours(window.picker(), &WidgetHsvPalette::colorChanged);
        // Moving the green slider changes only green and refreshes the green field, while red and
        // blue stay at 0x10 and 0x30.
        child<QSlider>(window, "horizontalSliderG")->setValue(200);
        QCOMPARE(window.picker()->color(), QColor(0x10, 200, 0x30));
        QCOMPARE(channelTexts(window), QStringList({"16", "200", "48"}));
        // One change, not one per widget that shows it.
        QCOMPARE(colours.count(), 1);
    }

    void fieldsTakeEveryAcceptedEdit()
    {
        PaletteWindow window;
        window.appSettingsChanged("", "Theme", "#102030");
        QLineEdit* red = child<QLineEdit>(window, "lineEdit");
        red->selectAll();
        QTest::keyClick(red, Qt::Key_Backspace);
        // An empty field is no number: the colour stays.
        QCOMPARE(window.picker()->color(), QColor("#102030"));
        // The third keystroke would make 300, which the field does not accept, so the text stays
        // 30 and the colour takes 30 as red.
        QTest::keyClicks(red, "300");
        QCOMPARE(red->text(), "30");
        QCOMPARE(window.picker()->color(), QColor(30, 0x20, 0x30));
        QCOMPARE(sliderValues(window), QList<int>({30, 0x20, 0x30}));

        QLineEdit* blue = child<QLineEdit>(window, "lineEdit_3");
        blue->selectAll();
        // Each accepted keystroke applies at once, first as 1 and then as 12.
        QTest::keyClicks(blue, "1");
        QCOMPARE(window.picker()->color(), QColor(30, 0x20, 1));
        QTest::keyClicks(blue, "2");
        QCOMPARE(window.picker()->color(), QColor(30, 0x20, 12));
    }

    void swatchesTakeReadableColoursOnly()
    {
        PaletteWindow window;
        const QList<QPushButton*>& swatches = window.commonColorButtons();
        QCOMPARE(swatches.size(), 7);
        // Three colours fill the first three swatches, and the rest keep a white background.
        window.setCommonColors({"#111111", "#222222", "#333333"});
        QCOMPARE(swatches[2]->styleSheet(), "background:#333333");
        QCOMPARE(swatches[3]->styleSheet(), "background:white;");

        // Only the first seven of nine entries reach the seven swatches, and the unreadable second
        // entry leaves swatch 1 with its earlier #222222 in both its style sheet and its colour
        // property.
        window.setCommonColors(
            {"#a1a1a1", "not a colour", "#a3a3a3", "#a4a4a4", "#a5a5a5", "#a6a6a6", "#a7a7a7", "#a8a8a8", "#a9a9a9"});
        QCOMPARE(swatches[0]->styleSheet(), "background:#a1a1a1");
        QCOMPARE(swatches[1]->styleSheet(), "background:#222222");
        QCOMPARE(swatches[1]->property("color").toString(), "#222222");
        QCOMPARE(swatches[6]->styleSheet(), "background:#a7a7a7");

        // Clicking a swatch loads its stored colour into the picker.
        swatches[2]->click();
        QCOMPARE(window.picker()->color(), QColor("#a3a3a3"));
    }

    // A swatch that shows white but holds no colour does not turn the picker black.
    void swatchWithoutColourDoesNothing()
    {
        PaletteWindow window;
        window.appSettingsChanged("", "Theme", "#336699");
        QSignalSpy colours(window.picker(), &WidgetHsvPalette::colorChanged);
        // Swatch 4 was never given a colour in this window.
        window.commonColorButtons()[4]->click();
        QCOMPARE(colours.count(), 0);
        QCOMPARE(window.picker()->color(), QColor("#336699"));
    }

    void languageTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("English") << "English" << QStringList({"Common colors", "Preview", "Apply", "Reset"});
        QTest::newRow("Chinese") << "Chinese" << QStringList({"常用颜色", "预览", "应用", "重置"});
        // An unknown language blanks all four texts instead of keeping the earlier ones.
        QTest::newRow("unknown") << "Klingon" << QStringList({"", "", "", ""});
    }

    void languageTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        PaletteWindow window;
        // Before any Language attribute arrives, the texts are Chinese.
        QCOMPARE(child<QPushButton>(window, "pushButtonApply")->text(), "应用");
        window.appSettingsChanged("", "Language", language);
        QCOMPARE(QStringList({child<QLabel>(window, "label")->text(), child<QLabel>(window, "label_2")->text(),
                              child<QPushButton>(window, "pushButtonApply")->text(),
                              child<QPushButton>(window, "pushButtonReset")->text()}),
                 texts);
    }

    void showsThePickersFirstColourAndStaysTypeable()
    {
        PaletteWindow window;
        window.setScaleFactor(1.5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With no theme set, the preview and the fields start on the picker's first colour, pure
        // red.
        QCOMPARE(preview(window), "background:#ff0000");
        QCOMPARE(channelTexts(window), QStringList({"255", "0", "0"}));
#if !defined(Q_OS_MACOS)
        QCOMPARE(window.windowType(), Qt::Tool);
#else
        QCOMPARE(window.windowType(), Qt::SplashScreen);
#endif
        // Once the window is exposed, the picker has been laid out wider than 100 px.
        QVERIFY(window.picker()->width() > 100);
        for (const char* language : {"English", "Chinese"}) {
            window.appSettingsChanged("", "Language", language);
            // QTRY_COMPARE retries until the relayout after each language change leaves no text
            // clipped.
            QTRY_COMPARE(clippedTexts(window).join(" | "), QString());
        }
    }
};

ZQ_TEST_MAIN(tst_PaletteWindow)
#include "tst_PaletteWindow.moc"
