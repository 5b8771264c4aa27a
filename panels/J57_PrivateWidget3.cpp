/*
 * Runs the J57 effects panel: one level fader per strip, a noise-reduction column, a compressor
 * section, a reverb column and an effect meter with a MUTE FX button. User changes are shown,
 * stored through WorkspaceObserver where done here, and sent as attributeChanged under the panel's
 * object name. The outside setters show and store values without sending them. layoutColumns runs
 * on resize and on show and places each column's widgets in fractions of that column's size. The
 * compressor title's resize then calls applyFonts, which fits every column's fonts and restyles
 * the faders to their new widths.
 */
#include "panels/J57_PrivateWidget3.h"

#include "panels/J57_PrivateWidget3Form.h"

#include "app/GlobalFont.h"
#include "effects/panels/EffectPanelLook.h"
#include "strips/base/StripNameBar.h"
#include "widgets/Restyle.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Six significant digits in 'g' form keep stylesheet numbers short and drop trailing zeros, e.g.
// 10.0 gives "10" and 2.25 gives "2.25".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

J57_PrivateWidget3::J57_PrivateWidget3(QWidget* parent, const QString& name)
    : EffectBase(parent), WorkspaceObserver(name), AppSettingsObserver(name), mUi(std::make_unique<Form>())
{
    mUi->setupUi(this);
    setStyleSheet(QStringLiteral("QWidget {   color: rgb(161, 161, 161);}"));
    setObjectName(name);
    // Each fader is filtered for the double-click reset, and the compressor title for the Resize
    // that triggers applyFonts.
    for (const Form::LevelStrip& strip : mUi->strips) {
        strip.fader->installEventFilter(this);
    }
    mUi->compressor->title()->installEventFilter(this);
    connectControls();
}

J57_PrivateWidget3::~J57_PrivateWidget3() = default;

J57_PrivateWidget3& J57_PrivateWidget3::setName(const QString& name)
{
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setFont(const QFont& font)
{
    mFont = font;
    QWidget::setFont(font);
    // Each descendant widget is given the font directly, not only through inheritance from the
    // panel.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setFont(font);
    }
    return *this;
}

void J57_PrivateWidget3::connectControls()
{
    for (int i = 0; i < StripCount; ++i) {
        // Each lambda captures its own index by value, so every fader reports its own strip to
        // in_fader_valueChanged.
        connect(mUi->strips[i].fader, &QSlider::valueChanged, this,
                [this, i](int level) { in_fader_valueChanged(Strip(i), level); });
    }
    // A user click stores MuteFX, switches the picture and sends "1" or "0"; setMuteFX does the
    // first two without sending.
    connect(mUi->muteFx->button(0), &QPushButton::clicked, this, [this](bool on) {
        WorkspaceObserver::setValue("MuteFX", on);
        showMuteFx(on);
        emit attributeChanged(objectName(), QStringLiteral("MuteFX"), on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(mUi->compressor.get(), &CompressorSection::changed, this,
            [this](const QString& attribute, const QString& value) {
                emit attributeChanged(objectName(), attribute, value);
            });

    connect(mUi->ncPair->button(0), &QPushButton::clicked, this,
            [this] { selectNoiseReduction(QStringLiteral("NC1")); });
    connect(mUi->ncPair->button(1), &QPushButton::clicked, this,
            [this] { selectNoiseReduction(QStringLiteral("NC2")); });
    // Turning bypass on selects the table's bypass type, and turning it off returns to
    // mLastNCType; the check state is set after the selection, so the button ends up matching the
    // click.
    connect(mUi->ncBypass->button(0), &QPushButton::clicked, this, [this](bool on) {
        selectNoiseReduction(on ? PerType::noiseReduction().bypassType : mLastNCType);
        mUi->ncBypass->button(0)->setChecked(on);
    });
    connect(mUi->dialNoiseReduction, &DialS1M5::valueChanged, this,
            [this](float value) { changeValue(PerType::noiseReduction(), Form::kLevel, value); });

    const PerTypeTable& reverb = PerType::reverb();
    // The first three column buttons select the reverb table's types 0 to 2 in order; button 3 is
    // a bypass that works like the noise-reduction bypass, using mLastReverbType.
    for (int i = 0; i < 3; ++i) {
        connect(mUi->reverbColumn->button(i), &QPushButton::clicked, this,
                [this, i] { selectReverb(PerType::reverb().types.at(i)); });
    }
    connect(mUi->reverbColumn->button(3), &QPushButton::clicked, this, [this](bool on) {
        selectReverb(on ? PerType::reverb().bypassType : mLastReverbType);
        mUi->reverbColumn->button(3)->setChecked(on);
    });
    connect(mUi->dialDryWet, &DialS1M5::valueChanged, this,
            [this, &reverb](float value) { changeValue(reverb, Form::kDryWet, value); });
    connect(mUi->dialRoom, &DialS1M1::valueChanged, this,
            [this, &reverb](float value) { changeValue(reverb, Form::kRoom, value); });
    connect(mUi->dialDecay, &DialS1M1::valueChanged, this,
            [this, &reverb](float value) { changeValue(reverb, Form::kDecay, value); });
    connect(mUi->dialWidth, &DialS1M1::valueChanged, this,
            [this, &reverb](float value) { changeValue(reverb, Form::kWidth, value); });
}

// -90 reads as minus infinity, and positive levels get a plus sign: 6 gives "+6", 0 gives "0", -12
// gives "-12".
QString J57_PrivateWidget3::levelText(int level)
{
    if (level == -90) {
        return QStringLiteral("-∞");
    }
    return level > 0 ? QStringLiteral("+%1").arg(level) : QString::number(level);
}

void J57_PrivateWidget3::in_fader_valueChanged(Strip strip, int level)
{
    const Form::LevelStrip& s = mUi->strips[strip];
    s.value->setText(levelText(level));
    WorkspaceObserver::setValue(s.key, level);
    emit attributeChanged(objectName(), s.key, QString::number(level));
}

// The fader moves under a QSignalBlocker, so in_fader_valueChanged does not run and nothing is
// sent; the text and the stored value are set here directly.
void J57_PrivateWidget3::setLevel(Strip strip, int level)
{
    const Form::LevelStrip& s = mUi->strips[strip];
    WorkspaceObserver::setValue(s.key, level);
    s.value->setText(levelText(level));
    const QSignalBlocker quiet(s.fader);
    s.fader->setValue(level);
}

J57_PrivateWidget3& J57_PrivateWidget3::setInput1Level(int level)
{
    setLevel(Input1, level);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setInput2Level(int level)
{
    setLevel(Input2, level);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setAuxLevel(int level)
{
    setLevel(Aux, level);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setBluetoothLevel(int level)
{
    setLevel(Bluetooth, level);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setOtgLevel(int level)
{
    setLevel(Otg, level);
    return *this;
}

// If the current value falls outside the new range, QSlider clamps it and emits valueChanged,
// which stores and sends the clamped level like a user move.
J57_PrivateWidget3& J57_PrivateWidget3::setInput1Range(int minimum, int maximum)
{
    mUi->strips[Input1].fader->setRange(minimum, maximum);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setInput2Range(int minimum, int maximum)
{
    mUi->strips[Input2].fader->setRange(minimum, maximum);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setAuxRange(int minimum, int maximum)
{
    mUi->strips[Aux].fader->setRange(minimum, maximum);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setBluetoothRange(int minimum, int maximum)
{
    mUi->strips[Bluetooth].fader->setRange(minimum, maximum);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setOtgRange(int minimum, int maximum)
{
    mUi->strips[Otg].fader->setRange(minimum, maximum);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setVolumeMeterLeft(int level)
{
    mUi->meter->setLevelLeft(level);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setVolumeMeterRight(int level)
{
    mUi->meter->setLevelRight(level);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setMuteFX(bool on)
{
    WorkspaceObserver::setValue("MuteFX", on);
    mUi->muteFx->button(0)->setChecked(on);
    showMuteFx(on);
    return *this;
}

void J57_PrivateWidget3::showMuteFx(bool on)
{
    mUi->muteFx->showPicture(on ? 1 : 0);
}

J57_PrivateWidget3& J57_PrivateWidget3::setThreshold(float value, bool send)
{
    mUi->compressor->setThreshold(value, send);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setGain(float value, bool send)
{
    mUi->compressor->setGain(value, send);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setCompressorBypass(bool on, bool send)
{
    mUi->compressor->setBypass(on, send);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setCompressCurve(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed,
                                                         QList<QPointF>& CurveGray, QPointF& handle,
                                                         QString visibleHanlde, QString hiddenHandle)
{
    mUi->compressor->setCompressCurve(CurveGreen, CurveRed, CurveGray, handle, visibleHanlde, hiddenHandle);
    return *this;
}

// Nothing is left to commit, because every user change is sent as it happens.
void J57_PrivateWidget3::commitChanges() {}

void J57_PrivateWidget3::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Language") && EffectPanelLook::isLanguage(value)) {
        mUi->texts.apply(value);
        mUi->compressor->setLanguage(value);
    }
}

bool J57_PrivateWidget3::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the title handle its own resize after the fonts are refitted.
    if (watched == mUi->compressor->title() && event->type() == QEvent::Resize) {
        applyFonts();
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < StripCount; ++i) {
            if (watched == mUi->strips[i].fader) {
                // The default goes through the fader's own change, which stores and sends it.
                mUi->strips[i].fader->setValue(i <= Input2 ? mDefaultInputLevel : mDefaultPlaybackLevel);
                // The double-click is consumed, so the slider does not handle it as well.
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void J57_PrivateWidget3::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    layoutColumns();
}

void J57_PrivateWidget3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layoutColumns();
}

void J57_PrivateWidget3::layoutColumns()
{
    // The spacing is 1.2% of the main frame's height; activate() applies it at once, so the column
    // sizes read below are current rather than from the previous pass.
    mUi->columnsLayout->setSpacing(int(mUi->frameMain->height() / 100.0 * 1.2));
    mUi->columnsLayout->activate();

    // Level faders.
    {
        const double W = mUi->columns[0]->width();
        const double H = mUi->columns[0]->height();
        // Each strip is d = 19% of the column width, with six equal gaps e around five strips.
        // With W=400: d=76, e=3.33, and strip 1 starts at x=82.67. Each fader is 0.6d wide and
        // centred in its strip; vertically the name takes 8%, the fader 87% and the value 5%.
        const double d = 0.19 * W;
        const double e = (W - 5 * d) / 6;
        for (int k = 0; k < StripCount; ++k) {
            const double x = e + k * (e + d);
            const Form::LevelStrip& s = mUi->strips[k];
            s.name->setGeometry(int(x), 0, int(d), int(0.08 * H));
            s.fader->setGeometry(int(x + 0.2 * d), int(0.08 * H), int(0.6 * d), int(0.87 * H));
            s.value->setGeometry(int(x), int(0.95 * H), int(d), int(0.05 * H));
        }
    }
    // Noise reduction.
    int bypassWidth = 0;
    int bypassHeight = 0;
    {
        const int W = mUi->columns[1]->width();
        const double H = mUi->columns[1]->height();
        mUi->lineEditNoiseReduction->setGeometry(0, 0, W, int(0.08 * H));
        // With H=500: the dial side s=95, so the bypass is b=114 wide and 114*35/60=66 tall; the
        // NC pair is b wide and s tall.
        const int s = int(0.19 * H);
        mUi->dialNoiseReduction->setGeometry(int((W - 0.19 * H) * 0.5), int(0.12 * H), s, s);
        mUi->dialNoiseReduction->setFont(mFont);
        mUi->labelNoiseClass->setGeometry(int(0.25 * W), int(0.3 * H), int(0.5 * W), int(0.06 * H));
        const int b = int(1.2 * s);
        const int x = (W - b) / 2;
        // These sizes are kept for MUTE FX, which is placed in column 4 below, so the two buttons
        // match; this block must therefore run first.
        bypassWidth = b;
        bypassHeight = b * 35 / 60;
        mUi->ncPair->widget()->setGeometry(x, int(0.45 * H), b, s);
        mUi->ncBypass->widget()->setGeometry(x, int(0.88 * H), bypassWidth, bypassHeight);
    }
    // Reverb.
    {
        const int W = mUi->columns[3]->width();
        const double H = mUi->columns[3]->height();
        mUi->lineEditReverb->setGeometry(0, 0, W, int(0.08 * H));
        const int s = int(0.19 * H);
        mUi->dialDryWet->setGeometry(int((W - 0.19 * H) * 0.5), int(0.12 * H), s, s);
        mUi->dialDryWet->setFont(mFont);
        mUi->labelDry->setGeometry(int(0.07 * W), int(0.25 * H), int(0.19 * W), int(0.05 * H));
        mUi->labelWet->setGeometry(int(0.76 * W), int(0.25 * H), int(0.19 * W), int(0.05 * H));
        mUi->labelRoomSize->setGeometry(0, int(0.335 * H), W, int(0.04 * H));
        // The room dial is a centred square r=10% of H; the decay and width dials each take half
        // the width at the same height r.
        const int r = int(0.1 * H);
        mUi->dialRoom->setGeometry(int((W - 0.1 * H) * 0.5), int(0.38 * H), r, r);
        mUi->labelDecayRate->setGeometry(0, int(0.503 * H), int(0.5 * W), int(0.04 * H));
        mUi->dialDecay->setGeometry(0, int(0.55 * H), int(0.5 * W), r);
        mUi->labelWidth->setGeometry(int(0.5 * W), int(0.503 * H), int(0.5 * W), int(0.04 * H));
        mUi->dialWidth->setGeometry(int(0.5 * W), int(0.55 * H), int(0.5 * W), r);
        // The reverb buttons are 34.2% of H tall and two thirds of that wide, centred: H=500 gives
        // 171x114.
        const int h = int(0.342 * H);
        const int w = int(h / 1.5);
        mUi->reverbColumn->widget()->setGeometry((W - w) / 2, int(0.662 * H), w, h);
    }
    // Effect meter and MUTE FX.
    {
        const int W = mUi->columns[4]->width();
        const double H = mUi->columns[4]->height();
        mUi->labelFxIn->setGeometry(0, 0, int(0.5 * W), int(0.08 * H));
        mUi->labelFxOut->setGeometry(int(0.5 * W), 0, int(0.5 * W), int(0.08 * H));
        mUi->meter->setGeometry(int(0.16 * W), int(0.1 * H), int(0.68 * W), int(0.79 * H));
        mUi->muteFx->widget()->setGeometry((W - bypassWidth) / 2, int(0.88 * H), bypassWidth, bypassHeight);
    }
    // The compressor last: its title's resize fits the fonts of every column.
    mUi->compressor->layout(mUi->columns[2]->width(), mUi->columns[2]->height(), mFont);
}

void J57_PrivateWidget3::applyFonts()
{
    // The font fitted to a share of a widget's height, by the title ladder,
    // and smaller where its text would run past the widget's ends.
    const auto fitToHeight = [this](QWidget* widget, double factor) {
        const int fitted = GlobalFont::fitPointSizeToHeight(std::as_const(mFont), int(widget->height() * factor));
        mFont.setPointSize(std::max(1, StripNameBar::nameFontSize(fitted, StripNameBar::FontRule::Stepped) + 1));
        QFont font = mFont;
        const auto* edit = qobject_cast<QLineEdit*>(widget);
        const QString text = edit ? edit->text() : qobject_cast<QLabel*>(widget)->text();
        const int room = widget->width() - 4;
        const QStringList lines = text.split(QLatin1Char('\n'));
        const auto runsOver = [&lines, room, widget](const QFont& candidate) {
            const QFontMetrics metrics(candidate);
            if (lines.size() * metrics.height() > widget->height()) {
                return true;
            }
            return std::any_of(lines.begin(), lines.end(), [&metrics, room](const QString& line) {
                return metrics.horizontalAdvance(line) > room;
            });
        };
        while (font.pointSize() > GlobalFont::kMinSize && runsOver(font)) {
            font.setPointSize(font.pointSize() - 1);
        }
        widget->setFont(font);
    };
    for (const Form::LevelStrip& strip : mUi->strips) {
        fitToHeight(strip.name, 1);
    }
    // The value labels are not height-fitted; each is fitted to its own text and geometry.
    for (const Form::LevelStrip& strip : mUi->strips) {
        QFont font = mFont;
        font.setPointSize(
            std::max(1, GlobalFont::fitPointSize(std::as_const(mFont), strip.value->text(), strip.value->geometry())));
        strip.value->setFont(font);
    }
    fitToHeight(mUi->lineEditReverb, 1);
    fitToHeight(mUi->compressor->title(), 1);
    fitToHeight(mUi->labelFxIn, 0.8);
    fitToHeight(mUi->labelFxOut, 0.8);
    fitToHeight(mUi->lineEditNoiseReduction, 1);

    // The captions at the pixel size that fits the room-size caption.
    QFont caption = mFont;
    caption.setPixelSize(std::max(
        1, GlobalFont::fitPixelSize(std::as_const(mFont), mUi->labelRoomSize->text(), mUi->labelRoomSize->geometry())));
    for (QWidget* widget : mUi->captions()) {
        widget->setFont(caption);
    }
    // setPointSize replaces that pixel size, so the picture buttons get the point size that fits
    // 80% of the MUTE FX button's height.
    caption.setPointSize(std::max(
        1, GlobalFont::fitPointSizeToHeight(std::as_const(mFont), int(0.8 * mUi->muteFx->button(0)->height()))));
    for (QPushButton* button : mUi->pictureButtons()) {
        button->setFont(caption);
    }

    for (const Form::LevelStrip& strip : mUi->strips) {
        // The sheet scales with the fader's width: at w=40 the radius is 4, the groove 10, the
        // handle 28 tall, and the side margins -9.
        const double w = strip.fader->width();
        restyle(*strip.fader,
                QStringLiteral("QSlider{background:transparent;}"
                               "QSlider::groove:vertical{background:#3c3c3c;border-radius:%1px;width:%2px;}"
                               "QSlider::add-page:vertical{background:rgb(0,150,65);border-radius:%1px;width:%2px;}"
                               "QSlider::handle:vertical{image:url(:/Icon/SliderHandle.png);height:%3px;"
                               "margin:-0px -%4px;}")
                    .arg(number(0.1 * w), number(0.25 * w), number(0.7 * w), number(0.225 * w)));
    }
    // Columns 1 to 3 (noise reduction, compressor and reverb) share a corner radius of 4% of the
    // noise-reduction column's width.
    const double radius = mUi->columns[1]->width() * 0.04;
    for (int column : {1, 2, 3}) {
        restyle(*mUi->columns[column], EffectPanelLook::compressorSheet(radius));
    }
    restyle(*mUi->columns[4],
            QStringLiteral("QWidget {   background-color: transparent;   border-radius: 8px;}"
                           "QPushButton {   color: rgb(161, 161, 161);   background-color: transparent;}"
                           "QPushButton:checked {   color: rgb(229, 229, 229);}"));
}
