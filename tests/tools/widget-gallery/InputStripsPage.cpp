// Gallery page of the input strips: IN 1, IN 2, OTG IN and the two other
// mono strips at their minimum sizes and at 140 x 280, with plain, long and
// Chinese names, the name cover on and off, levels on the meters, soloed and
// muted keys, in English and Chinese.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "strips/input/InputS1M11.h"
#include "strips/input/InputS1M3.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/input/InputS1M9.h"

#include <QLabel>
#include <QLineEdit>

namespace {

struct Look
{
    QString name;
    bool overlay;
};

void name(QWidget* strip, const Look& look)
{
    strip->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(look.name);
}

// One row of the five kinds at one size (null size: each at its minimum).
int row(QWidget* host, int top, const QSize& size, const QList<Look>& looks)
{
    auto* in1 = new InputS1M7(host);
    in1->setFont(GlobalFont::font()).setGainRange(0, 88).setGainDefault(26).setOverlayVisible(looks[0].overlay);
    in1->setGain(26).setMeterLevel(-182).setInst(1).setEqState(true);
    auto* in2 = new InputS1M8(host);
    in2->setFont(GlobalFont::font()).setGainRange(0, 88).setOverlayVisible(looks[1].overlay);
    in2->setGain(44).setMic(QStringLiteral("MicHP")).set48V(1).setMeterLevel(-64).setMute(1);
    auto* otg = new InputS1M9(host);
    otg->setFont(GlobalFont::font()).setGainRange(0, 0, -99, -99).setOverlayVisible(looks[2].overlay);
    otg->setGain(-99).setMeterLevelLeft(-240).setMeterLevelRight(-300);
    auto* s1m3 = new InputS1M3(host);
    s1m3->setFont(GlobalFont::font()).setOverlayVisible(looks[3].overlay);
    s1m3->setGain(-6).setMeterLevelLeft(-90).setMeterLevelRight(-120);
    auto* s1m11 = new InputS1M11(host);
    s1m11->setFont(GlobalFont::font()).setOverlayVisible(looks[4].overlay);
    s1m11->setGain(30).setMeterLevelLeft(-150).setMute(1);
    const QList<QWidget*> strips{in1, in2, otg, s1m3, s1m11};
    int x = 10;
    int bottom = top;
    for (int i = 0; i < strips.size(); ++i) {
        QWidget* strip = strips[i];
        const QSize shown = size.isValid() ? size : strip->minimumSize();
        strip->setGeometry(x, top, shown.width(), shown.height());
        name(strip, looks[i]);
        x += shown.width() + 12;
        bottom = std::max(bottom, top + shown.height());
    }
    return bottom;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        QWidget* host = Gallery::Shooter::page(790, 620);
        const QList<Look> plain{{"IN 1", true}, {"IN 2", false}, {"OTG IN", false}, {"IN 3", true}, {"IN 4", false}};
        const QList<Look> other{{"Vocal microphone left", false},
                                {"吉他", true},
                                {"手机输入声道", false},
                                {"Keys", false},
                                {"Kick drum close", true}};
        const int bottom = row(host, 10, QSize(), plain);
        row(host, bottom + 20, QSize(140, 280), other);
        shooter.setLanguage(language);
        shooter.shoot("InputStrips-" + language, host);
        delete host;
    }
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("InputStrips"), Gallery::shotNames({"InputStrips"}), &render, {1, 2}});

} // namespace
