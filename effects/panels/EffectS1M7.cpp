/*
 * Describes a six-knob DSP panel as a DspTable for DspPanel: ducking, noise reduction, EQ,
 * compressor, echo and reverb, with seven stored values and seven switches. Most knobs come from
 * the knob helper with one value, one switch and pass-through functions. EQ is then widened to
 * both shelves and sends their mean, and for the compressor only the display changes. All knobs
 * except noise reduction name a settings button, and resizeEvent lays the six out in three rows of
 * two, each button beside its caption.
 */
#include "EffectS1M7.h"

#include "widgets/dials/DialS1M10.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// Listed in the same order as the table's value rows; the setters pass these numbers to
// applyValue.
enum Value
{
    Ducking,
    NoiseReduction,
    EQLowShelf,
    EQHighShelf,
    Comp,
    Echo,
    Rever
};

// Listed in the same order as the switch rows; EQ has separate low and high switches, which
// setSwitchEQ sets together.
enum Switch
{
    SwitchDucking,
    SwitchNoiseReduction,
    SwitchEQLow,
    SwitchEQHigh,
    SwitchComp,
    SwitchEcho,
    SwitchRever
};

float one(const QList<float>& v)
{
    return v[0];
}

std::array<float, 3> plain(const QList<float>& v)
{
    return {v[0], v[0], v[0]};
}

float mean(const QList<float>& v)
{
    return (v[0] + v[1]) * 0.5f;
}

// Rounds by way of text with one decimal; for example, 3.14 becomes "3.1" and then 3.1.
float oneDecimal(float x)
{
    return QString::number(double(x), 'f', 1).toFloat();
}

// The shelves to one decimal, low shelf first whichever is larger, and their mean.
std::array<float, 3> shelves(const QList<float>& v)
{
    const float a = oneDecimal(v[0]);
    const float b = oneDecimal(v[1]);
    return {a, b, (a + b) * 0.5f};
}

// The compressor to a whole dB, halves away from zero; the value itself stays.
std::array<float, 3> wholeDb(const QList<float>& v)
{
    // For example, -29.5 shows as -30 while -29.4 shows as -29.
    const float n = std::round(v[0]);
    return {n, n, n};
}

// Builds a single-value knob: object names dial<name> and label<name>, the attribute as sent, one
// value and one switch, unit steps and decimals -1. With a settings name the button is
// pushButton<settings>Setting, for example pushButtonEchoSetting; without one the name is an empty
// QString.
DspKnob knob(const char* name, const char* attribute, Value value, Switch on, const char* english, const char* chinese,
             const char* settings, const char* target)
{
    return {QStringLiteral("dial") + QLatin1String(name),
            QStringLiteral("label") + QLatin1String(name),
            QLatin1String(attribute),
            {value},
            &one,
            &plain,
            {on},
            {1, 1, 1},
            -1,
            english,
            chinese,
            settings ? QStringLiteral("pushButton") + QLatin1String(settings) + QStringLiteral("Setting") : QString(),
            QLatin1String(target)};
}

const DspTable& table()
{
    // Built once by an immediately invoked lambda, so the EQ and compressor entries can be edited
    // before the table is made.
    static const DspTable table = [] {
        // The helper gives EQ a single value; the lines below replace its values, switches and
        // both functions and set finer steps and one decimal. For low 3 and high -1 it sends 1.0
        // and shows 3.0, -1.0, 1.0.
        DspKnob eq = knob("EQ", "EQ", EQLowShelf, SwitchEQLow, "Equalizer", "均衡", "EQ", "EQ");
        eq.values = {EQLowShelf, EQHighShelf};
        eq.switches = {SwitchEQLow, SwitchEQHigh};
        eq.sent = &mean;
        eq.shown = &shelves;
        eq.steps = {0.1f, 0.5f, 0.1f};
        eq.decimals = 1;
        DspKnob comp = knob("Comp", "Comp", Comp, SwitchComp, "Compressor", "压缩", "Comp", "Compressor");
        // The compressor still sends its exact value through one; only the shown triple is
        // rounded.
        comp.shown = &wholeDb;
        // Noise reduction passes nullptr for settings, so its settings name is empty, and its
        // target is an empty string too.
        return DspTable{QStringLiteral("EffectS1M7"),
                        QSize(163, 273),
                        0.0f,
                        {{QStringLiteral("Ducking"), -60, -1, -30, false},
                         {QStringLiteral("NoiseReduction"), 0, 100, 15, true},
                         {QStringLiteral("EQLowShelf"), -12, 12, 0, false},
                         {QStringLiteral("EQHighShelf"), -12, 12, 0, false},
                         {QStringLiteral("Comp"), -36, 0, -30, false},
                         {QStringLiteral("Echo"), 0, 100, 25, false},
                         {QStringLiteral("Rever"), 0, 100, 25, false}},
                        {knob("Ducking", "Ducking", Ducking, SwitchDucking, "Ducking", "闪避", "Ducking", "Ducking"),
                         knob("NoiseReduction", "NoiseReduction", NoiseReduction, SwitchNoiseReduction, "De-Noise",
                              "降噪", nullptr, ""),
                         eq, comp, knob("Echo", "Echo", Echo, SwitchEcho, "Delay", "回声", "Echo", "Echo"),
                         knob("Rever", "Rever", Rever, SwitchRever, "Reverb", "混响", "Rever", "Rever")},
                        {{QStringLiteral("SwitchDucking"), true},
                         {QStringLiteral("SwitchNoiseReduction"), true},
                         {QStringLiteral("SwitchEQLow"), false},
                         {QStringLiteral("SwitchEQHigh"), false},
                         {QStringLiteral("SwitchComp"), false},
                         {QStringLiteral("SwitchEcho"), true},
                         {QStringLiteral("SwitchRever"), false}},
                        "DSP Effects",
                        "DSP效果",
                        22,
                        QString()};
    }();
    return table;
}

} // namespace

EffectS1M7::EffectS1M7(QWidget* parent, const QString& name) : DspPanel(parent, name, table()) {}

EffectS1M7& EffectS1M7::setFont(const QFont& font)
{
    applyFont(font);
    return *this;
}

EffectS1M7& EffectS1M7::setBypass(bool on)
{
    applyBypass(on);
    return *this;
}

EffectS1M7& EffectS1M7::setDucking(float value, bool keepPending)
{
    applyValue(Ducking, value, keepPending);
    return *this;
}

EffectS1M7& EffectS1M7::setNoiseReduction(float value, bool keepPending)
{
    applyValue(NoiseReduction, value, keepPending);
    return *this;
}

EffectS1M7& EffectS1M7::setEQLowShelf(float value, bool keepPending)
{
    applyValue(EQLowShelf, value, keepPending);
    return *this;
}

EffectS1M7& EffectS1M7::setEQHighShelf(float value, bool keepPending)
{
    applyValue(EQHighShelf, value, keepPending);
    return *this;
}

EffectS1M7& EffectS1M7::setComp(float value, bool keepPending)
{
    applyValue(Comp, value, keepPending);
    return *this;
}

EffectS1M7& EffectS1M7::setEcho(float value, bool keepPending)
{
    applyValue(Echo, value, keepPending);
    return *this;
}

EffectS1M7& EffectS1M7::setRever(float value, bool keepPending)
{
    applyValue(Rever, value, keepPending);
    return *this;
}

EffectS1M7& EffectS1M7::setSwitchDucking(bool on)
{
    applySwitches({SwitchDucking}, {on});
    return *this;
}

EffectS1M7& EffectS1M7::setSwitchNoiseReduction(bool on)
{
    applySwitches({SwitchNoiseReduction}, {on});
    return *this;
}

EffectS1M7& EffectS1M7::setSwitchEQ(bool low, bool high)
{
    applySwitches({SwitchEQLow, SwitchEQHigh}, {low, high});
    return *this;
}

EffectS1M7& EffectS1M7::setSwitchComp(bool on)
{
    applySwitches({SwitchComp}, {on});
    return *this;
}

EffectS1M7& EffectS1M7::setSwitchEcho(bool on)
{
    applySwitches({SwitchEcho}, {on});
    return *this;
}

EffectS1M7& EffectS1M7::setSwitchRever(bool on)
{
    applySwitches({SwitchRever}, {on});
    return *this;
}

void EffectS1M7::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    // Heights scale from the 273-pixel design height, while the width is split into halves and
    // quarters without scaling.
    const float s = float(double(height()) / 273.0);
    const int W = width();
    const int h = layoutFrame(s);
    // The caption font's metrics are needed to put each settings button just past its caption
    // text.
    const QFontMetrics metrics(captionFont(h));
    const float captionY[] = {33, 106, 178};
    const float knobY[] = {48, 121, 193};
    // Index k goes to row k / 2 and column k % 2; with W = 200, index 3 sits at x = 100 in the
    // middle row.
    for (int knob = 0; knob < 6; ++knob) {
        const int row = knob / 2;
        const int column = knob % 2;
        const int x = column * (W / 2);
        caption(knob)->setGeometry(x, int(captionY[row] * s), W / 2, h);
        dial(knob)->setGeometry(x, int(knobY[row] * s), W / 2, int(48 * s));
        // A button is placed only for knobs that have one, as a square of the caption height.
        if (QPushButton* settings = settingsButton(knob)) {
            // Beside the caption's text, centred in its column.
            const int t = metrics.horizontalAdvance(caption(knob)->text());
            // (2 * column + 1) * (W / 4) is the column's centre, so adding half the text width
            // plus 3 puts the button just right of the centred text; at W = 200 in column 1 with
            // text 60 wide, x = 150 + 30 + 3 = 183.
            settings->setGeometry((2 * column + 1) * (W / 4) + t / 2 + 3, int(captionY[row] * s), h, h);
        }
    }
}
