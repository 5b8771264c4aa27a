#pragma once

#include "widgets/indicators/BatteryS1M1.h"
#include "widgets/selectors/ComboBoxS1M2.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The factory page's header bar: the logo at the left of a dark strip. Its
// sample-rate and buffer-size selectors with their captions, the battery
// (with its continuous fill) and the settings button are laid out and wired
// but hidden. Every user action is reported as one triple on attributeChanged.
class FieldHeadBase2 : public QWidget
{
    Q_OBJECT

public:
    explicit FieldHeadBase2(QWidget* parent = nullptr);

    FieldHeadBase2& setFont(const QFont& font);
    // "Chinese" gives the Chinese captions, anything else the English ones.
    FieldHeadBase2& setLanguage(const QString& language);
    FieldHeadBase2& setBatteryLevel(int level);
    FieldHeadBase2& setBatteryCharging(bool charging);
    FieldHeadBase2& setSampleRateList(const QList<quint32>& rates, quint32 current);
    FieldHeadBase2& setBufferSizeList(const QList<quint32>& sizes, quint32 current);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mPushButtonAll_clicked();
    void in_mComboBoxAll_attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QFont mFont;
    QString mLanguage = QStringLiteral("Chinese");
    QColor mColorBackground = QColor(31, 31, 31);
    QLabel mLabelLogo;
    QLabel mLabelSampleRate;
    QLabel mLabelBufferSize;
    ComboBoxS1M2 mComboBoxSampleRate;
    ComboBoxS1M2 mComboBoxBufferSize;
    BatteryS1M1 mBattery;
    QPushButton mPushButtonSettings;
};
