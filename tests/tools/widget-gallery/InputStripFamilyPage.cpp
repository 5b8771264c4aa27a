// Gallery page of the other input strips: phase invert, balance, automatic
// gain, mix fader and low cut, each at its minimum size and at its reference
// size, with plain, long and Chinese names, the name cover on and off,
// levels on the meters and lit keys, in English and Chinese.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "strips/input/InputS1M1.h"
#include "strips/input/InputS1M10.h"
#include "strips/input/InputS1M2.h"
#include "strips/input/InputS1M4.h"
#include "strips/input/InputS1M5.h"
#include "strips/input/InputS1M6.h"

#include <QLineEdit>

namespace {

// The six kinds with their states; each is placed at its size or, for a null
// size, at its minimum.
QList<QWidget*> strips(QWidget* host, const QStringList& names, bool covered)
{
    auto* s1m1 = new InputS1M1(host);
    s1m1->setFont(GlobalFont::font()).setOverlayVisible(covered);
    s1m1->setGain(30).setMic(QStringLiteral("Mic35")).set48V(1).setMeterLevel(-120).setEqState(true);
    auto* s1m2 = new InputS1M2(host);
    s1m2->setFont(GlobalFont::font());
    s1m2->setGain(12).setMeterLevel(-300).setDuckingState(true).setMute(1);
    auto* s1m4 = new InputS1M4(host);
    s1m4->setFont(GlobalFont::font()).setGainRange(0, 88);
    s1m4->setGain(44).setMic(QStringLiteral("MicHP")).setAnti(1).setMeterLevel(-60);
    auto* s1m5 = new InputS1M5(host);
    s1m5->setFont(GlobalFont::font()).setOverlayVisible(covered);
    s1m5->setGain(5).set48V(1).setMeterLevel(-420);
    auto* s1m6 = new InputS1M6(host);
    s1m6->setFont(GlobalFont::font());
    s1m6->setGain(-12).setAnti(1).setMeterLevelLeft(-150).setMeterLevelRight(-180);
    auto* s1m10 = new InputS1M10(host);
    s1m10->setFont(GlobalFont::font()).setOverlayVisible(covered);
    s1m10->setGain(20).setMix(70).setLowCut(true).setMeterLevel(-90);
    const QList<QWidget*> all{s1m1, s1m2, s1m4, s1m5, s1m6, s1m10};
    for (int i = 0; i < all.size(); ++i) {
        all[i]->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(names[i]);
    }
    return all;
}

int row(int top, const QList<QWidget*>& all, const QList<QSize>& sizes)
{
    int x = 10;
    int bottom = top;
    for (int i = 0; i < all.size(); ++i) {
        const QSize size = sizes.isEmpty() ? all[i]->minimumSize() : sizes[i];
        all[i]->setGeometry(x, top, size.width(), size.height());
        x += size.width() + 12;
        bottom = std::max(bottom, top + size.height());
    }
    return bottom;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        QWidget* host = Gallery::Shooter::page(860, 700);
        const int bottom = row(10, strips(host, {"IN 1", "IN 2", "IN 3", "IN 4", "OTG IN", "IN 5"}, true), {});
        row(bottom + 20, strips(host, {"Lead vocal microphone", "吉他", "Kick", "键盘左声道", "Phone", "Room"}, false),
            {{100, 360}, {100, 360}, {140, 280}, {140, 280}, {140, 280}, {100, 273}});
        shooter.setLanguage(language);
        shooter.shoot("InputStripFamily-" + language, host);
        delete host;
    }
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("InputStripFamily"), Gallery::shotNames({"InputStripFamily"}), &render, {1, 2}});

} // namespace
