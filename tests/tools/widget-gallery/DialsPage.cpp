// Gallery page of the dials: every knob of the kit at the sizes the console
// shows them, in its looks and states. The knobs have no texts of their own
// to translate, so each picture exists once per ratio; only the captions of
// the compact Game knobs, which their owners give, come in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M10.h"
#include "widgets/dials/DialS1M2.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M4.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/DialS1M6.h"
#include "widgets/dials/DialS1M7.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/dials/DialS1M9.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

namespace {

constexpr int kGap = 10;

// Lays the widgets out in rows of `columns` cells of the given size on a page.
QWidget* grid(const QSize& cell, int columns, int count, const std::function<QWidget*(QWidget*, int)>& make)
{
    const int rows = (count + columns - 1) / columns;
    QWidget* host =
        Gallery::Shooter::page(columns * (cell.width() + kGap) + kGap, rows * (cell.height() + kGap) + kGap);
    for (int i = 0; i < count; ++i) {
        QWidget* widget = make(host, i);
        widget->setGeometry(kGap + (i % columns) * (cell.width() + kGap), kGap + (i / columns) * (cell.height() + kGap),
                            cell.width(), cell.height());
    }
    return host;
}

QString noteName(float index)
{
    static const QStringList names{"1/64", "1/32T", "1/32", "1/16T", "1/16", "1/16D", "1/8T", "1/8", "1/8D",
                                   "1/4T", "1/4",   "1/4D", "1/2T",  "1/2",  "1/2D",  "1",    "1D",  "2"};
    return names.value(int(index));
}

// The hand-painted knobs: flat, flat bipolar, flat at "-∞", track, track
// bipolar, zoned flat and track, list with note names, the mix band and the
// mix knob in its three state colours.
QWidget* handPainted(QWidget* host, int index)
{
    const QFont font = GlobalFont::font();
    switch (index) {
    case 0:
        return &(new DialS1M1(host))->setFont(font).setValue(30);
    case 1:
        return &(new DialS1M1(host))
                    ->setFont(font)
                    .setRange(-50, 50)
                    .setBipolar(true)
                    .setPlusSignVisible(true)
                    .setValue(20);
    case 2:
        return &(new DialS1M1(host))->setFont(font).setRange(-90, 0).setInfinityAtMin(true).setValue(-90);
    case 3:
        return &(new DialS1M3(host))->setFont(font).setValue(30);
    case 4:
        return &(new DialS1M3(host))->setFont(font).setRange(0, 100).setBipolar(true).setValue(35);
    case 5:
        return &(new DialS1M2(host))->setFont(font).setValue(-12);
    case 6:
        return &(new DialS1M4(host))->setFont(font).setValue(-4.5);
    case 7: {
        auto* dial = new DialS1M7(host);
        QList<float> notes;
        for (int i = 0; i < 18; ++i) {
            notes << float(i);
        }
        dial->setFont(font).setStepMode(1).setValueList(notes).setArcVisible(false).setValue(7);
        dial->setTextFormatter(&noteName);
        return dial;
    }
    case 8:
        return &(new DialS1M10(host))->setFont(font).setMixedValues(20, 60, 40);
    default: {
        const bool states[3][2] = {{true, true}, {true, false}, {false, false}};
        const auto& [a, b] = states[index - 9];
        return &(new DialS1M10(host))->setFont(font).setSwitchStates(a, b).setMixedValues(65, 65, 65);
    }
    }
}

constexpr int kHandPainted = 12;

// The image dials: plain with a suffix, bipolar with a sign, "+∞dB" at the
// maximum, a list of attack times, dimmed, disabled, and the zoned dial in
// its fine zone, its middle zone and at "-∞".
QWidget* imageDial(QWidget* host, int index)
{
    const QFont font = GlobalFont::font();
    if (index >= 6) {
        auto* dial = new DialS1M6(host);
        const float values[3] = {2.5f, -14, -30};
        dial->setFont(font).setZonedRange(6, -10, -20, -30).setInfinityAtMin(true).setValue(values[index - 6]);
        return dial;
    }
    auto* dial = new DialS1M5(host);
    dial->setFont(font).setRange(-20, 20).setSuffix(QStringLiteral("dB")).setValue(6);
    switch (index) {
    case 1:
        dial->setRange(-100, 100).setSuffix({}).setBipolar(true).setPlusSignVisible(true).setValue(40);
        break;
    case 2:
        dial->setInfinityAtMax(true).setValue(20);
        break;
    case 3:
        dial->setSuffix(QStringLiteral("ms")).setValueList({1, 5, 10, 20, 50, 100, 200}).setStepMode(2).setValue(30);
        break;
    case 4:
        dial->setDimmed(true);
        break;
    case 5:
        dial->setEnabled(false);
        break;
    default:
        break;
    }
    return dial;
}

constexpr int kImageDials = 9;

// The Game page's volume knobs: a plain range with the level partly lit, a
// zoned range with the level falling, and at "-∞" without level.
QWidget* levelDial(QWidget* host, int index)
{
    auto* dial = new DialS1M8(host);
    dial->setFont(GlobalFont::font());
    dial->setLevelRange(-600, 0).setLevelDecayStep(10).setKnobBorderColor(QColor("#afa77c"));
    switch (index) {
    case 0:
        dial->setRange(0, 90).setValue(36).setLevel(-150);
        break;
    case 1:
        dial->setZonedRange(6, -10, -60, -60).setValue(-12.5).setLevel(-320);
        break;
    default:
        dial->setRange(-90, 0).setValue(-90);
        break;
    }
    return dial;
}

// The compact knobs: DeNoise at "OFF" and on, and tone knobs lit from the
// centre with a caption and scale labels.
QWidget* compactDial(QWidget* host, int index, const QString& language)
{
    const bool english = language == QLatin1String("English");
    auto* dial = new DialS1M9(host);
    dial->setFont(GlobalFont::font());
    dial->setKnobBorderColor(QColor("#b3ac80"));
    switch (index) {
    case 0:
    case 1:
        dial->setRange(0, 10).setOffAtMin(true).setLeadingZero(false).setValue(index == 0 ? 0 : 6);
        dial->setCaption(english ? QStringLiteral("DeNoise") : QStringLiteral("降噪"));
        break;
    case 2:
        dial->setRange(0, 88).setArcMode(1).setValue(60);
        dial->setCaption(english ? QStringLiteral("Low") : QStringLiteral("低频"));
        dial->setScaleLabels(QStringLiteral("-"), QStringLiteral("+"));
        break;
    default:
        dial->setRange(0, 36).setValue(9);
        dial->setScaleLabels(QStringLiteral("0"), QStringLiteral("36"));
        break;
    }
    return dial;
}

// Opens the editor of an image dial as a right click does.
void openEditor(DialS1M5* dial)
{
    const QPointF centre = QRectF(dial->knobRect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, dial->mapToGlobal(centre), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(dial, &press);
}

void renderDials(Gallery::Shooter& shooter)
{
    for (const QSize& size : {QSize(50, 50), QSize(100, 60)}) {
        QWidget* host = grid(size, 6, kHandPainted, &handPainted);
        shooter.shoot(QStringLiteral("Dials-knobs-%1x%2").arg(size.width()).arg(size.height()), host);
        delete host;
    }

    QWidget* images = grid(QSize(60, 60), 9, kImageDials, &imageDial);
    shooter.shoot(QStringLiteral("Dials-image-60x60"), images);
    delete images;

    QWidget* editing = Gallery::Shooter::page(160, 80);
    auto* dial = new DialS1M5(editing);
    dial->setGeometry(10, 10, 60, 60);
    dial->setFont(GlobalFont::font());
    dial->setRange(-36, 0).setValue(-12.5).setDecimals(1).setPlusSignVisible(true);
    dial->setEditorEnabled(true).setEditorDecimals(1).setEditorFontScale(0.8);
    auto* wide = new DialS1M5(editing);
    wide->setGeometry(80, 10, 70, 60);
    wide->setFont(GlobalFont::font());
    wide->setRange(0, 20).setSuffix(QStringLiteral(":1")).setDecimals(1).setValue(4);
    wide->setEditorEnabled(true).setEditorDecimals(1).setEditorFontScale(0.8);
    editing->show();
    Gallery::Shooter::settle();
    openEditor(dial);
    shooter.shoot(QStringLiteral("Dials-image-editor"), editing);
    delete editing;

    QWidget* levels = grid(QSize(150, 150), 3, 3, &levelDial);
    shooter.shoot(QStringLiteral("Dials-level-150x150"), levels);
    delete levels;

    for (const QString& language : Gallery::languages()) {
        QWidget* compact = grid(QSize(80, 100), 4, 4,
                                [&language](QWidget* host, int index) { return compactDial(host, index, language); });
        shooter.shoot(QStringLiteral("Dials-compact-80x100-") + language, compact);
        delete compact;
    }
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("Dials"),
                      QStringList{QStringLiteral("Dials-knobs-50x50"), QStringLiteral("Dials-knobs-100x60"),
                                  QStringLiteral("Dials-image-60x60"), QStringLiteral("Dials-image-editor"),
                                  QStringLiteral("Dials-level-150x150")} +
                          Gallery::shotNames({QStringLiteral("Dials-compact-80x100")}),
                      &renderDials,
                      {1, 2}});

} // namespace
