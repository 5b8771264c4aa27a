/*
 * Shows the sample rate as a caption and a combo box to the left of the configuration button. A
 * buffer-size pair is built the same way but stays hidden and is never placed by the layout. Value
 * lists go to the boxes through HeadAudio::fill. Each box's attributeChanged is passed on
 * unchanged as the bar's own signal, so the controller sees the box's object name first.
 */
#include "fields/headers/FieldHeadBase6.h"

#include "fields/headers/FieldHeadWorkspaceBar.h"
#include "fields/headers/HeadAudio.h"
#include "widgets/FitText.h"

FieldHeadBase6::FieldHeadBase6(QWidget* parent) : FieldHeadNameBar(parent)
{
    for (QWidget* child : {static_cast<QWidget*>(&mLabelSampleRate), static_cast<QWidget*>(&mLabelBufferSize),
                           static_cast<QWidget*>(&mComboBoxSampleRate), static_cast<QWidget*>(&mComboBoxBufferSize)}) {
        child->setParent(this);
    }
    mLabelSampleRate.setStyleSheet(FieldHeadWorkspaceBar::kCaptionStyle);
    mLabelBufferSize.setStyleSheet(FieldHeadWorkspaceBar::kCaptionStyle);
    // These captions stand only until setLanguage calls applySelectorLanguage, which sets the
    // translated ones.
    mLabelSampleRate.setText(QStringLiteral("SampleRate"));
    mLabelBufferSize.setText(QStringLiteral("BufferSize"));
    // The forwarded reports carry these HeadAudio names as their object name.
    mComboBoxSampleRate.setObjectName(HeadAudio::kSampleRate);
    mComboBoxBufferSize.setObjectName(HeadAudio::kBufferSize);
    for (ComboBoxS1M2* selector : {&mComboBoxSampleRate, &mComboBoxBufferSize}) {
        connect(selector, &ComboBoxS1M2::attributeChanged, this, &FieldHeadBase6::in_mComboBoxAll_attributeChanged,
                Qt::UniqueConnection);
    }
    // The buffer-size caption and box have a parent but are hidden, and layoutSelectors never
    // gives them a geometry.
    mLabelBufferSize.hide();
    mComboBoxBufferSize.hide();
}

FieldHeadBase6& FieldHeadBase6::setSampleRateList(const QList<quint32>& rates, quint32 current)
{
    HeadAudio::fill(mComboBoxSampleRate, rates, current);
    return *this;
}

FieldHeadBase6& FieldHeadBase6::setBufferSizeList(const QList<quint32>& sizes, quint32 current)
{
    HeadAudio::fill(mComboBoxBufferSize, sizes, current);
    return *this;
}

void FieldHeadBase6::in_mComboBoxAll_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Passed on exactly as received, so the box's object name, attribute and value reach the
    // controller unchanged.
    emit attributeChanged(objectName, attribute, value);
}

int FieldHeadBase6::layoutSelectors(int right, const Metrics& metrics)
{
    const int small = metrics.small;
    // Example: a bar 50 high gives m 5, small 34 and smallTop 8. With right at 300, the box spans
    // x 104 to 240, because 300 − 60 − 136 = 104.
    mComboBoxSampleRate.setGeometry(right - 12 * metrics.m - 4 * small, metrics.smallTop, 4 * small, small);
    const int captionWidth = FieldHeadWorkspaceBar::fitCaption(mFont, mLabelSampleRate, small);
    // The caption is as wide as fitCaption measures for the current font and ends 2m left of the
    // box. Its left edge is returned, so the name field goes to the left of the caption.
    FitText::placeLine(mLabelSampleRate, QRect(mComboBoxSampleRate.x() - 2 * metrics.m - captionWidth, metrics.smallTop,
                                               captionWidth, small));
    return mLabelSampleRate.x();
}

void FieldHeadBase6::applySelectorFont()
{
    mComboBoxSampleRate.setFont(mFont);
    mComboBoxBufferSize.setFont(mFont);
}

void FieldHeadBase6::applySelectorLanguage(bool chinese)
{
    mLabelSampleRate.setText(chinese ? QStringLiteral("采样率") : QStringLiteral("Sample Rate"));
    mLabelBufferSize.setText(chinese ? QStringLiteral("缓冲区大小") : QStringLiteral("Buffer Size"));
}
