#pragma once

#include "fields/headers/FieldHeadNameBar.h"
#include "widgets/selectors/ComboBoxS1M2.h"

// The name-field header bar whose sample rate is a caption and a selector
// (the buffer-size pair is there but hidden).
class FieldHeadBase6 : public FieldHeadNameBar
{
    Q_OBJECT

public:
    explicit FieldHeadBase6(QWidget* parent = nullptr);

    FieldHeadBase6& setSampleRateList(const QList<quint32>& rates, quint32 current);
    FieldHeadBase6& setBufferSizeList(const QList<quint32>& sizes, quint32 current);

public slots:
    void in_mComboBoxAll_attributeChanged(QString objectName, QString attribute, QString value);

protected:
    int layoutSelectors(int right, const Metrics& metrics) override;
    void applySelectorFont() override;
    void applySelectorLanguage(bool chinese) override;

    QLabel mLabelSampleRate;
    QLabel mLabelBufferSize;
    ComboBoxS1M2 mComboBoxSampleRate;
    ComboBoxS1M2 mComboBoxBufferSize;
};
