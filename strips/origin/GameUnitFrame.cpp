/*
 * Implements the shared frame of the Game units with a gain knob. The constructor stacks the
 * background in a zero-margin layout, puts the knob and the mute button on it, and keeps a hidden,
 * mouse-transparent dark overlay on top. The name, font and theme setters push into these parts
 * and then call the virtual hooks. Setters, click slots and load steps save into the workspace and
 * end in commitChanges or a last-sent copy. After each resize, the subclass's layOutRows places
 * its rows through Rows.
 */
#include "GameUnitFrame.h"

#include "GameImageButton.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/indicators/FrameViewS1M1.h"

#include <QBoxLayout>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

const QString GameUnitFrame::kGainKey = QStringLiteral("Gain");
const QString GameUnitFrame::kMuteKey = QStringLiteral("Mute");
const QString GameUnitFrame::kGainAttribute = QStringLiteral("GAIN");
const QString GameUnitFrame::kMuteAttribute = QStringLiteral("MUTE");
const QString GameUnitFrame::kChannelNameKey = QStringLiteral("ChannelName");

namespace {

// Truncates toward zero, as the int conversion does: cut(12.9) is 12 and cut(-1.5) is -1.
int cut(double value)
{
    return int(value);
}

} // namespace

GameUnitFrame::GameUnitFrame(QWidget* parent, const QString& name, const Form& form)
    : OriginBase(parent), WorkspaceObserver(name), AppSettingsObserver(name), mBaseHeight(form.baseHeight),
      mLevelMix(form.levelMix), mMeterLevelLeft(form.levelStart), mMeterLevelRight(form.levelStart)
{
    setObjectName(QLatin1String(form.objectName));
    resize(form.size);
    setMinimumSize(form.minimum);
    // The id selector makes only this widget transparent, not its children.
    setStyleSheet(QStringLiteral("#%1 { background: transparent; }").arg(QLatin1String(form.objectName)));
    setWindowTitle(QStringLiteral("Form"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mBackground = new FrameViewS1M1(this);
    mBackground->setObjectName(QStringLiteral("widget_background"));
    layout->addWidget(mBackground);

    mKnob = new DialS1M8(mBackground);
    mKnob->setObjectName(QStringLiteral("widget_Gain"));
    // On the panel's plain fill the knob paints that fill itself, so its
    // level ring repaints no widget under it.
    mBackground->lendPanel(mKnob);
    mMuteButton = makeButton(mBackground, QStringLiteral("btnMute"), QLatin1String(form.muteImage));
    mMuteButton->setText(QStringLiteral("MUTE"));
    mMuteButton->setAccessibleName(QStringLiteral("MUTE"));
    addMuteView(mMuteButton);

    mOverlay = new QWidget(this);
    mOverlay->setObjectName(QStringLiteral("widgetOverlay"));
    mOverlay->setStyleSheet(QStringLiteral("QWidget { background-color: rgba(31, 31, 31, 153);}"));
    // Lets the style sheet's translucent fill be painted on this plain widget.
    mOverlay->setAttribute(Qt::WA_StyledBackground);
    // While the overlay is shown, clicks still reach the controls beneath it.
    mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    mOverlay->hide();

    connect(mKnob, &DialS1M8::valueGainChanged, this, &GameUnitFrame::in_widget_Gain_valueChanged);
    connect(mMuteButton, &QAbstractButton::clicked, this, &GameUnitFrame::on_btnMute_clicked);
    mBackground->setCaption(name, QString());
    // Defaults that the range setters replace; the level range -600..0 is -60 to 0 dB in tenths.
    mKnob->setRange(0, 90);
    mKnob->setDefaultValue(0);
    mKnob->setLevelRange(-600, 0);
    mKnob->setLevelDecayStep(10);
}

PushButtonS2M1* GameUnitFrame::makeButton(QWidget* parent, const QString& objectName, const QString& image, bool tinted)
{
    PushButtonS2M1* button = makeGameImageButton(parent, objectName, image);
    if (tinted) {
        // Only buttons in mTinted are recoloured by setThemeColor; passing false keeps a button's
        // own colours.
        mTinted.append(button);
    }
    return button;
}

PushButtonS2M1* GameUnitFrame::tourCopy(const PushButtonS2M1* button, bool checked)
{
    // With no parent, the copy is not deleted with this unit.
    PushButtonS2M1* copy = button->clone(nullptr);
    copy->setAttribute(Qt::WA_TranslucentBackground);
    copy->setAutoFillBackground(false);
    copy->setChecked(checked);
    return copy;
}

QRect GameUnitFrame::globalSpan(const QWidget* first, const QWidget* last)
{
    // Width - 1 and height - 1 address last's bottom-right pixel, and a QRect built from two
    // points includes both, so a lone 10 × 10 widget spans exactly 10 × 10.
    return QRect(first->mapToGlobal(QPoint(0, 0)), last->mapToGlobal(QPoint(last->width() - 1, last->height() - 1)));
}

void GameUnitFrame::layOutMuteRow(QWidget* row, const QRect& rect)
{
    row->setGeometry(rect);
    mMuteButton->setFixedSize(
        aspectFit(mMuteButton->normalImageSize(), QSize(int(0.55 * rect.width()), rect.height())));
    row->layout()->setSpacing(6);
}

void GameUnitFrame::addMuteView(PushButtonS2M1* button)
{
    button->setCheckedImageUntinted(true);
    mMuteViews.append(button);
}

QWidget* GameUnitFrame::makeRow(const QString& objectName, QBoxLayout* layout)
{
    auto* row = new QWidget(mBackground);
    row->setObjectName(objectName);
    // Margins are cleared before the layout is installed, so the row's widgets start at its edges.
    layout->setContentsMargins(0, 0, 0, 0);
    row->setLayout(layout);
    return row;
}

GameUnitFrame& GameUnitFrame::setName(const QString& name)
{
    // The caption keeps the current icon, so a rename does not drop it.
    mBackground->setCaption(name, mCaptionIcon);
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    nameApplied(name);
    return *this;
}

GameUnitFrame& GameUnitFrame::setCaptionIcon(const QString& path)
{
    mCaptionIcon = path;
    mBackground->setCaption(objectName(), path);
    return *this;
}

GameUnitFrame& GameUnitFrame::setFont(const QFont& font)
{
    mFont = font;
    mBackground->setFont(font);
    mKnob->setFont(font);
    mMuteButton->setFont(font);
    fontApplied(font);
    return *this;
}

GameUnitFrame& GameUnitFrame::setThemeColor(const QColor& color)
{
    if (!color.isValid()) {
        return *this;
    }
    mThemeColor = color;
    for (PushButtonS2M1* button : std::as_const(mTinted)) {
        button->setTintColor(color);
    }
    // Copies of the theme colour at another opacity; alpha(0.5) is the same colour at half
    // opacity.
    auto alpha = [&color](double share) {
        QColor shaded = color;
        shaded.setAlphaF(float(share));
        return shaded;
    };
    mBackground->setFrameColors(color, alpha(0.5), alpha(0.3));
    mBackground->setTextColor(color);
    mKnob->setTickColors(alpha(0.3), color);
    mKnob->setScaleColors(alpha(0.1), color);
    mKnob->setArcColors(alpha(0.3), color);
    mKnob->setKnobBorderColor(color);
    mKnob->setKnobColor(alpha(0.3));
    mKnob->setTextColor(color);
    // The hook runs after mThemeColor is set and the frame's own parts are tinted.
    themeApplied(color);
    return *this;
}

GameUnitFrame& GameUnitFrame::setTitleHeightRatio(int part, int whole)
{
    mBackground->setCaptionHeightRatio(part, whole);
    return *this;
}

GameUnitFrame& GameUnitFrame::setOverlayVisible(bool visible)
{
    mOverlay->setVisible(visible);
    if (visible) {
        mOverlay->raise();
    }
    return *this;
}

GameUnitFrame& GameUnitFrame::setGainRange(float minimum, float maximum)
{
    mKnob->setRange(minimum, maximum);
    return *this;
}

GameUnitFrame& GameUnitFrame::setGainDefault(float value)
{
    mKnob->setDefaultValue(value);
    return *this;
}

// The int overload makes the knob zoned, so from then on gainDoubled is true and readGain rounds
// to halves.
GameUnitFrame& GameUnitFrame::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    mKnob->setZonedRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

GameUnitFrame& GameUnitFrame::setGainStep(float step)
{
    mKnob->setStep(step);
    return *this;
}

GameUnitFrame& GameUnitFrame::setGainInfinityAtMin(bool on)
{
    mKnob->setInfinityAtMin(on);
    return *this;
}

GameUnitFrame& GameUnitFrame::setLevelRange(float minimum, float maximum)
{
    mKnob->setLevelRange(minimum, maximum);
    return *this;
}

GameUnitFrame& GameUnitFrame::setGain(float gain, bool send)
{
    // The knob is set with false so that it shows the value without emitting valueGainChanged;
    // that signal would save and commit again through in_widget_Gain_valueChanged.
    adoptValue(mGain, mGainLast, kGainKey, gain, send, [this](float value) { mKnob->setValue(value, false); });
    return *this;
}

GameUnitFrame& GameUnitFrame::storeGain(float gain)
{
    mGain = gain;
    saveValue(kGainKey, gain);
    return *this;
}

GameUnitFrame& GameUnitFrame::setMute(bool on, bool send)
{
    // Unlike adoptSwitch, the shown state goes to every button in mMuteViews.
    mMute = on;
    saveValue(kMuteKey, on);
    showMute(on);
    if (send) {
        commitChanges();
    } else {
        // A device report becomes the last-sent copy, so no commit echoes it and the next click
        // negates it.
        mMuteLast.set(on);
    }
    return *this;
}

GameUnitFrame& GameUnitFrame::storeMute(bool on)
{
    mMute = on;
    saveValue(kMuteKey, on);
    return *this;
}

GameUnitFrame& GameUnitFrame::showMute(bool on)
{
    for (PushButtonS2M1* button : std::as_const(mMuteViews)) {
        button->setChecked(on);
    }
    return *this;
}

GameUnitFrame& GameUnitFrame::setMeterLevel(float level)
{
    mKnob->setLevel(level);
    return *this;
}

GameUnitFrame& GameUnitFrame::setMeterLevelLeft(float level)
{
    mMeterLevelLeft = level;
    feedSides();
    return *this;
}

GameUnitFrame& GameUnitFrame::setMeterLevelRight(float level)
{
    mMeterLevelRight = level;
    feedSides();
    return *this;
}

void GameUnitFrame::feedSides()
{
    // With left -120 and right -60, Mean feeds -90 and Larger feeds -60.
    const float level = mLevelMix == LevelMix::Mean ? (mMeterLevelLeft + mMeterLevelRight) * 0.5f
                                                    : std::max(mMeterLevelLeft, mMeterLevelRight);
    mKnob->setLevel(level);
}

float GameUnitFrame::meterLevel() const
{
    // This is the knob's level target, not either side value.
    return float(mKnob->levelTarget());
}

void GameUnitFrame::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("Theme")) {
        setThemeColor(QColor::fromString(value));
    }
}

void GameUnitFrame::on_btnMute_clicked()
{
    // Negates the last-sent mute, not mMute, following the switch click rule.
    mMute = mMuteLast.value() == 0;
    showMute(mMute);
    saveValue(kMuteKey, mMute);
    commitChanges();
}

void GameUnitFrame::in_widget_Gain_valueChanged(double value)
{
    mGain = float(value);
    saveValue(kGainKey, mGain);
    commitChanges();
}

void GameUnitFrame::adoptSwitch(bool& member, LastSentInt& last, const QString& key, bool on, bool send,
                                PushButtonS2M1* button)
{
    member = on;
    saveValue(key, on);
    button->setChecked(on);
    if (send) {
        commitChanges();
    } else {
        // The copy holds the switch as 1 or 0.
        last.set(on ? 1 : 0);
    }
}

void GameUnitFrame::toggleSwitch(bool& member, const LastSentInt& last, const QString& key, PushButtonS2M1* button)
{
    member = last.value() == 0;
    button->setChecked(member);
    saveValue(key, member);
    commitChanges();
}

bool GameUnitFrame::gainDoubled() const
{
    return mKnob->isZoned();
}

float GameUnitFrame::readNumber(const QString& key, float fallback, float minimum, float maximum)
{
    bool ok = false;
    const double read = value(key).toDouble(&ok);
    if (!ok || !std::isfinite(read)) {
        return fallback;
    }
    // The clamp is done in double before narrowing; a read of 120 against 0..90 gives 90.
    return float(std::clamp(read, double(minimum), double(maximum)));
}

int GameUnitFrame::readChoice(const QString& key, int fallback, int minimum, int maximum)
{
    bool ok = false;
    const int read = value(key).toInt(&ok);
    // Out-of-range whole numbers are not clamped; with 0..2, a read of 5 or of "1.5" gives the
    // fallback.
    return ok && read >= minimum && read <= maximum ? read : fallback;
}

float GameUnitFrame::readGain()
{
    const float fallback = float(mKnob->defaultValue());
    // Taking the min keeps low ≤ high, as std::clamp requires; a reversed range collapses to the
    // maximum.
    const float low = float(std::min(mKnob->minimum(), mKnob->maximum()));
    const float high = float(mKnob->maximum());
    const float read = readNumber(kGainKey, fallback, low, high);
    // Whole decibels on a plain range, the half-decibel grid on a zoned one.
    return gainDoubled() ? float(std::round(read * 2.0) / 2.0) : std::trunc(read);
}

void GameUnitFrame::showStoredCaption()
{
    mBackground->setCaption(value(kChannelNameKey).toString(), mCaptionIcon);
}

void GameUnitFrame::loadGain()
{
    mGain = readGain();
    // Writing the limited value back keeps the workspace equal to what the knob shows.
    saveValue(kGainKey, mGain);
    mKnob->setValue(mGain, false);
    mGainLast.set(differentFrom(mGain));
}

void GameUnitFrame::loadMute()
{
    // A missing key reads as false.
    mMute = value(kMuteKey).toBool();
    saveValue(kMuteKey, mMute);
    showMute(mMute);
    mMuteLast.set(differentFrom(mMute));
}

void GameUnitFrame::loadSwitch(bool& member, LastSentInt& last, const QString& key, PushButtonS2M1* button)
{
    member = value(key).toBool();
    saveValue(key, member);
    button->setChecked(member);
    last.set(differentFrom(member));
}

void GameUnitFrame::nameApplied(const QString& name)
{
    Q_UNUSED(name);
}

void GameUnitFrame::fontApplied(const QFont& font)
{
    Q_UNUSED(font);
}

void GameUnitFrame::themeApplied(const QColor& color)
{
    Q_UNUSED(color);
}

void GameUnitFrame::resizeEvent(QResizeEvent* event)
{
    OriginBase::resizeEvent(event);
    // The overlay covers the whole unit before the rows are placed.
    mOverlay->setGeometry(0, 0, width(), height());
    // Rows are rebuilt from the new size each time: a 200 × 300 unit with baseHeight 150 has a
    // 2-pixel unit and runs from x 10 to x 189.
    Rows rows(size(), mBaseHeight);
    layOutRows(rows);
}

void GameUnitFrame::setRowSpacing(QWidget* row, int preferred, int rowWidth)
{
    auto* layout = qobject_cast<QBoxLayout*>(row->layout());
    if (!layout) {
        return;
    }
    int used = 0;
    int shown = 0;
    // Hidden widgets and items without a widget, such as stretches, take neither room nor a gap.
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* widget = layout->itemAt(i)->widget();
        if (widget && !widget->isHidden()) {
            // Only a LeftToRight layout counts widths, through maximumWidth, which setFixedSize
            // makes equal to the width; otherwise used stays 0.
            used += layout->direction() == QBoxLayout::LeftToRight ? widget->maximumWidth() : 0;
            ++shown;
        }
    }
    // Gaps lie between the visible widgets: three 80-wide buttons in a 300-wide row leave (300 -
    // 240) / 2 = 30 per gap. With one or no widget shown, the preferred spacing stands.
    const int room = shown > 1 ? (rowWidth - used) / (shown - 1) : preferred;
    // The spacing is floored at 0 when the widgets are wider than the row.
    layout->setSpacing(std::max(0, std::min(preferred, room)));
}

QSize GameUnitFrame::aspectFit(const QSize& image, const QSize& box)
{
    const int iw = image.width();
    const int ih = image.height();
    // An empty, invalid or square image size gives a square of the box's shorter side.
    if (iw <= 0 || ih <= 0 || iw == ih) {
        const int side = std::min(box.width(), box.height());
        return QSize(side, side);
    }
    // The box's width is tried first. A 200 × 100 image in a 150 × 90 box gets height 75, which
    // fits, so the result is 150 × 75. In a 150 × 60 box that height is too tall, so the result is
    // 120 × 60.
    const int height = cut(double(box.width()) / iw * ih);
    if (height < box.height()) {
        return QSize(box.width(), height);
    }
    return QSize(cut(double(box.height()) / ih * iw), box.height());
}

GameUnitFrame::Rows::Rows(const QSize& size, double baseHeight)
    : mUnit(size.height() / baseHeight), mLeft(size.width() / 20), mRight(size.width() - 1 - size.width() / 20)
{
}

QRect GameUnitFrame::Rows::band(double topUnits, double rowUnits)
{
    // band sets mBottom for next; with a 2-pixel unit, band(5, 10) spans y 10 to 30.
    const int top = cut(topUnits * mUnit);
    mBottom = cut(top + rowUnits * mUnit);
    return QRect(QPoint(mLeft, top), QPoint(mRight, mBottom));
}

QRect GameUnitFrame::Rows::next(double parts, double gapShare)
{
    const int above = mBottom;
    // The span counts from the last bottom. After bottom 30 with a 2-pixel unit, next(8, 0.25)
    // gives span 16, top cut(30 + 0.25 × 17) = 34 and bottom 50.
    const int span = cut(above + parts * mUnit) - above;
    const int top = cut(above + gapShare * (span + 1));
    mBottom = top + span;
    return QRect(QPoint(mLeft, top), QPoint(mRight, mBottom));
}
