#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

class Chart;
class DialS1M1;
class LanguageTexts;
class PictureSelector;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The compressor of an effect panel, built on a host widget that it shares
// with nothing else of its height: the disabled title "lineEditCompress", a
// small chart of the transfer curve "widgetCompress", the threshold knob
// (-36..0 dB, reset -30) and the gain knob (0..36 dB, reset 0) with their end
// captions, the bypass switch drawn as a picture ("compressWidget" with the
// button "compressBypass") and "buttonMore", which asks for the further
// settings. The stand-alone compressor panel (EffectS1M5) is one host; the
// J57 input and effects panel's third column is another, with a value label
// under each knob.
//
// Nothing is stored: every user change goes out at once through changed()
// (attribute and value; the host puts its object name first), with no
// comparison against what went before. The setters mirror the device and send
// only when told to; the chart follows setCompressCurve.
class CompressorSection : public QObject
{
    Q_OBJECT

public:
    static inline const QString kHandle = QStringLiteral("CompressorS1M1Default");
    static inline const QString kHandleOnCeiling = QStringLiteral("CompressorS1M1Default1");

    // valueLabels: also "labelThresholdValue" and "labelGainValue".
    explicit CompressorSection(QWidget* host, bool valueLabels = false);
    ~CompressorSection() override;

    // The knob ignores a value outside its range; with send the value goes out regardless.
    void setThreshold(float value, bool send);
    void setGain(float value, bool send);
    void setBypass(bool on, bool send);
    bool isBypassed() const;

    // The three segments of the transfer curve (dB in and out), the working
    // point, the handle to show there and the handle to hide.
    void setCompressCurve(const QList<QPointF>& green, const QList<QPointF>& red, const QList<QPointF>& gray,
                          const QPointF& handle, const QString& visibleHandle, const QString& hiddenHandle);

    // "English" or "Chinese"; any other value changes nothing.
    void setLanguage(const QString& language);

    // Places the children in the host's width x height; the title gets font
    // fitted to its height (font is rewritten), the captions and "MORE" a copy
    // fitted to the threshold caption.
    void layout(int width, int height, QFont& font);

    Chart* chart() const { return mChart; }
    DialS1M1* thresholdDial() const { return mThreshold; }
    DialS1M1* gainDial() const { return mGain; }
    PictureSelector& bypassSelector() const { return *mBypass; }
    QPushButton* moreButton() const { return mMore; }
    QLineEdit* title() const { return mTitle; }

signals:
    void changed(const QString& attribute, const QString& value);

private:
    void showThreshold(float value);
    void showGain(float value);
    void showBypass(bool on);
    static QString number(float value);

    QWidget* mHost;
    QLineEdit* mTitle;
    Chart* mChart;
    QLabel* mLabelThreshold;
    DialS1M1* mThreshold;
    QLabel* mThresholdSmall;
    QLabel* mThresholdLarge;
    QLabel* mLabelGain;
    DialS1M1* mGain;
    QLabel* mGainMin;
    QLabel* mGainMax;
    QLabel* mThresholdValue = nullptr;
    QLabel* mGainValue = nullptr;
    std::unique_ptr<PictureSelector> mBypass;
    QPushButton* mMore;
    std::unique_ptr<LanguageTexts> mTexts;
};
