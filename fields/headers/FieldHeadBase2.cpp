/*
 * Builds the factory header bar from member widgets, most of them left hidden. The constructor
 * parents each widget to the bar, wires the two selectors and the settings button, and hides
 * everything but the logo. The setters return the bar so that calls can be chained. User input
 * leaves as one signal: the selectors' triples pass through unchanged, and a settings click
 * becomes ("SystemSettings", "Clicked", "1"). Layout and painting are delegated to static helpers
 * of FieldHeadWorkspaceBar, so this bar shares their code without deriving from it.
 */
#include "fields/headers/FieldHeadBase2.h"

#include "fields/headers/FieldHeadWorkspaceBar.h"
#include "fields/headers/HeadAudio.h"

FieldHeadBase2::FieldHeadBase2(QWidget* parent) : QWidget(parent)
{
    // Members are constructed without a parent, so each one is attached here to appear inside the
    // bar.
    for (QWidget* child : {static_cast<QWidget*>(&mLabelLogo), static_cast<QWidget*>(&mLabelSampleRate),
                           static_cast<QWidget*>(&mLabelBufferSize), static_cast<QWidget*>(&mComboBoxSampleRate),
                           static_cast<QWidget*>(&mComboBoxBufferSize), static_cast<QWidget*>(&mBattery),
                           static_cast<QWidget*>(&mPushButtonSettings)}) {
        child->setParent(this);
    }
    FieldHeadWorkspaceBar::showPicture(mLabelLogo, QStringLiteral(":/Icon/QRLogo.svg"));
    mLabelSampleRate.setStyleSheet(FieldHeadWorkspaceBar::kCaptionStyle);
    mLabelBufferSize.setStyleSheet(FieldHeadWorkspaceBar::kCaptionStyle);
    // These placeholders remain until setLanguage runs; the mLanguage default of "Chinese" does
    // not by itself change the texts.
    mLabelSampleRate.setText(QStringLiteral("SampleRate"));
    mLabelBufferSize.setText(QStringLiteral("BufferSize"));
    FieldHeadWorkspaceBar::showPicture(mPushButtonSettings, QStringLiteral(":/Icon/Settings.svg"));
    mPushButtonSettings.setFlat(true); // only its picture, as on the other header bars
    mComboBoxSampleRate.setObjectName(HeadAudio::kSampleRate);
    mComboBoxBufferSize.setObjectName(HeadAudio::kBufferSize);
    // Both selectors share one slot; UniqueConnection keeps a repeated connect from forwarding a
    // triple twice.
    for (ComboBoxS1M2* selector : {&mComboBoxSampleRate, &mComboBoxBufferSize}) {
        connect(selector, &ComboBoxS1M2::attributeChanged, this, &FieldHeadBase2::in_mComboBoxAll_attributeChanged,
                Qt::UniqueConnection);
    }
    connect(&mPushButtonSettings, &QPushButton::clicked, this, &FieldHeadBase2::in_mPushButtonAll_clicked,
            Qt::UniqueConnection);
    // The logo is the only child left out of this list, so it is the only one shown.
    for (QWidget* hidden : {static_cast<QWidget*>(&mLabelSampleRate), static_cast<QWidget*>(&mLabelBufferSize),
                            static_cast<QWidget*>(&mComboBoxSampleRate), static_cast<QWidget*>(&mComboBoxBufferSize),
                            static_cast<QWidget*>(&mBattery), static_cast<QWidget*>(&mPushButtonSettings)}) {
        hidden->hide();
    }
}

FieldHeadBase2& FieldHeadBase2::setFont(const QFont& font)
{
    mFont = font;
    mComboBoxSampleRate.setFont(font);
    mComboBoxBufferSize.setFont(font);
    mBattery.setFont(font);
    return *this;
}

FieldHeadBase2& FieldHeadBase2::setLanguage(const QString& language)
{
    mLanguage = language;
    // The match is exact, so "chinese" or an empty string gives the English captions.
    const bool chinese = language == QLatin1String("Chinese");
    mLabelSampleRate.setText(chinese ? QStringLiteral("采样率") : QStringLiteral("Sample Rate"));
    mLabelBufferSize.setText(chinese ? QStringLiteral("缓冲区大小") : QStringLiteral("Buffer Size"));
    return *this;
}

FieldHeadBase2& FieldHeadBase2::setBatteryLevel(int level)
{
    mBattery.setLevel(level);
    return *this;
}

FieldHeadBase2& FieldHeadBase2::setBatteryCharging(bool charging)
{
    mBattery.setCharging(charging);
    return *this;
}

FieldHeadBase2& FieldHeadBase2::setSampleRateList(const QList<quint32>& rates, quint32 current)
{
    HeadAudio::fill(mComboBoxSampleRate, rates, current);
    return *this;
}

FieldHeadBase2& FieldHeadBase2::setBufferSizeList(const QList<quint32>& sizes, quint32 current)
{
    HeadAudio::fill(mComboBoxBufferSize, sizes, current);
    return *this;
}

void FieldHeadBase2::in_mPushButtonAll_clicked()
{
    // A direct call to the slot has no sender, so the cast gives null, nothing matches, and
    // nothing is emitted.
    if (qobject_cast<QPushButton*>(sender()) == &mPushButtonSettings) {
        emit attributeChanged(QStringLiteral("SystemSettings"), QStringLiteral("Clicked"), QStringLiteral("1"));
    }
}

void FieldHeadBase2::in_mComboBoxAll_attributeChanged(QString objectName, QString attribute, QString value)
{
    emit attributeChanged(objectName, attribute, value);
}

void FieldHeadBase2::resizeEvent(QResizeEvent*)
{
    // The buffer-size caption and selector are not in the list handed over, so this call leaves
    // their geometry alone.
    FieldHeadWorkspaceBar::placeAudioRow(
        size(), mFont, {mLabelLogo, mPushButtonSettings, mBattery, mComboBoxSampleRate, mLabelSampleRate}, 45, 27);
}

void FieldHeadBase2::paintEvent(QPaintEvent*)
{
    FieldHeadWorkspaceBar::paintBackground(*this, mColorBackground);
}
