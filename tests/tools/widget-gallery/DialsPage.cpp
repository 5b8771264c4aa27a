// Gallery page of the dials: every knob of the kit at the sizes the console
// shows them, in its looks and states. The knobs have no texts of their own
// to translate, so each picture exists once per ratio.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M10.h"
#include "widgets/dials/DialS1M2.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/dials/DialS1M4.h"
#include "widgets/dials/DialS1M7.h"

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

void renderDials(Gallery::Shooter& shooter)
{
    for (const QSize& size : {QSize(50, 50), QSize(100, 60)}) {
        QWidget* host = grid(size, 6, kHandPainted, &handPainted);
        shooter.shoot(QStringLiteral("Dials-knobs-%1x%2").arg(size.width()).arg(size.height()), host);
        delete host;
    }
}

const bool kRegistered = Gallery::addPage({QStringLiteral("Dials"),
                                           {QStringLiteral("Dials-knobs-50x50"), QStringLiteral("Dials-knobs-100x60")},
                                           &renderDials,
                                           {1, 2}});

} // namespace
