/*
 * Describes the DSP summary panel entirely as a DspTable handed to DspPanel: six stored values,
 * three knobs that each combine some of them, five switches and the title texts. The Value and
 * Switch enumerators index the table's value and switch rows, so each setter is a single
 * applyValue or applySwitches call. Each knob names one function that turns its values into the
 * single figure it sends and another that yields three figures for display. resizeEvent only
 * places the three captions and knobs; the frame and caption font come from DspPanel.
 */
#include "EffectS1M6.h"

#include "widgets/dials/DialS1M10.h"

#include <QLabel>

#include <algorithm>

namespace {

// Listed in the same order as the table's value rows; applyValue receives these numbers, so
// reordering one without the other mismatches them.
enum Value
{
    NoiseReduction,
    EQLowShelf,
    EQHighShelf,
    Comp,
    Echo,
    Rever
};

// Follows the same rule for the switch rows, in the order of the table's switch list.
enum Switch
{
    SwitchNoiseReduction,
    SwitchEQ,
    SwitchComp,
    SwitchEcho,
    SwitchRever
};

float one(const QList<float>& v)
{
    return v[0];
}

// The display triple for a single value is that value repeated three times.
std::array<float, 3> plain(const QList<float>& v)
{
    return {v[0], v[0], v[0]};
}

// Tonal texture's sent figure is the shelf mean averaged with the compressor; for example, low 40,
// high 60 and comp 70 give (50 + 70) / 2 = 60.
float tonal(const QList<float>& v)
{
    return ((v[0] + v[1]) * 0.5f + v[2]) * 0.5f;
}

// Gives the mean of the first two values; echo 20 and reverb 30 give 25.
float mean(const QList<float>& v)
{
    return (v[0] + v[1]) * 0.5f;
}

// The display triple is the smallest and largest of the knob's values, then the sent figure; for
// 40, 60 and 70 the tonal triple is 40, 70, 60. v must not be empty.
std::array<float, 3> band(const QList<float>& v, float value)
{
    return {*std::min_element(v.cbegin(), v.cend()), *std::max_element(v.cbegin(), v.cend()), value};
}

const DspTable& table()
{
    // Built once on the first call as a function-local static and shared by every EffectS1M6; each
    // value row gives the attribute, a 0..100 range and a default, and only noise reduction sets
    // the final flag.
    static const DspTable table{QStringLiteral("EffectS1M6"),
                                QSize(100, 273),
                                -2147483648.0f,
                                {{QStringLiteral("NoiseReduction"), 0, 100, 15, true},
                                 {QStringLiteral("EQLowShelf"), 0, 100, 50, false},
                                 {QStringLiteral("EQHighShelf"), 0, 100, 50, false},
                                 {QStringLiteral("Comp"), 0, 100, 50, false},
                                 {QStringLiteral("Echo"), 0, 100, 25, false},
                                 {QStringLiteral("Rever"), 0, 100, 25, false}},
                                {{QStringLiteral("dialNoiseReduction"),
                                  QStringLiteral("labelNoiseReduction"),
                                  QStringLiteral("NoiseReduction"),
                                  {NoiseReduction},
                                  &one,
                                  &plain,
                                  {SwitchNoiseReduction},
                                  {1, 1, 1},
                                  -1,
                                  "Noise Reduction",
                                  "降噪",
                                  {},
                                  {}},
                                 {QStringLiteral("dialTonalTexture"),
                                  QStringLiteral("labelTonalTexture"),
                                  QStringLiteral("TonalTexture"),
                                  {EQLowShelf, EQHighShelf, Comp},
                                  &tonal,
                                  [](const QList<float>& v) { return band(v, tonal(v)); },
                                  {SwitchEQ, SwitchComp},
                                  {1, 1, 1},
                                  -1,
                                  "Tone Texture",
                                  "音色质感",
                                  {},
                                  {}},
                                 {QStringLiteral("dialReverEcho"),
                                  QStringLiteral("labelReverEcho"),
                                  QStringLiteral("ReverEcho"),
                                  {Echo, Rever},
                                  &mean,
                                  [](const QList<float>& v) { return band(v, mean(v)); },
                                  {SwitchEcho, SwitchRever},
                                  {1, 1, 1},
                                  -1,
                                  "Reverb & Delay",
                                  "混响回声",
                                  {},
                                  {}}},
                                {{QStringLiteral("SwitchNoiseReduction"), true},
                                 {QStringLiteral("SwitchEQ"), true},
                                 {QStringLiteral("SwitchComp"), true},
                                 {QStringLiteral("SwitchEcho"), true},
                                 {QStringLiteral("SwitchRever"), true}},
                                "DSP effect",
                                "DSP效果",
                                20,
                                QStringLiteral("QLabel {   color: rgb(67, 207, 124);}")};
    return table;
}

} // namespace

// All behaviour comes from DspPanel with this file's table; the class adds only named setters and
// the layout.
EffectS1M6::EffectS1M6(QWidget* parent, const QString& name) : DspPanel(parent, name, table()) {}

EffectS1M6& EffectS1M6::setFont(const QFont& font)
{
    applyFont(font);
    return *this;
}

EffectS1M6& EffectS1M6::setBypass(bool on)
{
    applyBypass(on);
    return *this;
}

EffectS1M6& EffectS1M6::setNoiseReduction(float value, bool keepPending)
{
    applyValue(NoiseReduction, value, keepPending);
    return *this;
}

EffectS1M6& EffectS1M6::setEQLowShelf(float value, bool keepPending)
{
    applyValue(EQLowShelf, value, keepPending);
    return *this;
}

EffectS1M6& EffectS1M6::setEQHighShelf(float value, bool keepPending)
{
    applyValue(EQHighShelf, value, keepPending);
    return *this;
}

EffectS1M6& EffectS1M6::setComp(float value, bool keepPending)
{
    applyValue(Comp, value, keepPending);
    return *this;
}

EffectS1M6& EffectS1M6::setEcho(float value, bool keepPending)
{
    applyValue(Echo, value, keepPending);
    return *this;
}

EffectS1M6& EffectS1M6::setRever(float value, bool keepPending)
{
    applyValue(Rever, value, keepPending);
    return *this;
}

EffectS1M6& EffectS1M6::setSwitchNoiseReduction(bool on)
{
    applySwitches({SwitchNoiseReduction}, {on});
    return *this;
}

EffectS1M6& EffectS1M6::setSwitchEQ(bool on)
{
    applySwitches({SwitchEQ}, {on});
    return *this;
}

EffectS1M6& EffectS1M6::setSwitchComp(bool on)
{
    applySwitches({SwitchComp}, {on});
    return *this;
}

EffectS1M6& EffectS1M6::setSwitchEcho(bool on)
{
    applySwitches({SwitchEcho}, {on});
    return *this;
}

EffectS1M6& EffectS1M6::setSwitchRever(bool on)
{
    applySwitches({SwitchRever}, {on});
    return *this;
}

void EffectS1M6::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    // Scales from the 273-pixel design height: at 546 pixels high s is 2, so the first caption
    // sits at y 66 and its knob at y 96, 96 pixels tall.
    const float s = float(double(height()) / 273.0);
    const int W = width();
    // The value layoutFrame returns is the caption height, used both for the caption font and for
    // every caption below.
    const int h = layoutFrame(s);
    captionFont(h);
    const float captionY[] = {33, 106, 178};
    const float knobY[] = {48, 121, 193};
    // Three rows, each a full-width caption above a full-width knob.
    for (int knob = 0; knob < 3; ++knob) {
        caption(knob)->setGeometry(0, int(captionY[knob] * s), W, h);
        dial(knob)->setGeometry(0, int(knobY[knob] * s), W, int(48 * s));
    }
}
