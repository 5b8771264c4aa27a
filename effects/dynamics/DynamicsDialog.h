#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "widgets/LanguageTexts.h"
#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/SvgBackground.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointF>

#include <memory>
#include <optional>
#include <utility>

class Chart;
class DialS1M5;
class DynamicsTool;
class QLabel;
class QProgressBar;
class QPushButton;
class VolumeMeterS1M1;
class VolumeMeterS1M6;

// The floating editor of one input's dynamics processor (compressor or
// expander): the switch, title and close button on top; the transfer curve
// with the working point between the input meter with its gain-reduction bar
// and the output meter; the Threshold, Ratio, Attack, Release, Gain and Mix
// knobs and the Auto button that derives the makeup gain.
//
// Every value is stored at once in the dialog's group of the open workspace
// file (the group is the dialog's name). User changes and workspace loads
// also send it as an attribute triple; device reports (the setters with
// send false) do not, except the gain that Auto re-derives after a threshold
// report. Numbers go out as QString::number(value, 'g', 6), switches as "0"
// and "1"; an unlimited ratio is 1000000 (the Ratio knob's last entry).
//
// CompressorS1M1 and ExpanderS1M1 differ only by their Kind.
class DynamicsDialog : public FramelessWindow, public AppSettingsObserver, public WorkspaceObserver
{
    Q_OBJECT

public:
    // What tells the two dialogs apart.
    struct Kind
    {
        const char* handle;
        // Shown instead of handle while the output sits on the ceiling.
        const char* ceilingHandle;
        const char* formTitle;
        const char* englishTitle;
        const char* chineseTitle;
        const char* background;
        bool buttonsTakeFocus;
        std::unique_ptr<DynamicsTool> (*createTool)();
    };

    static constexpr double kUnlimitedRatio = 1000000;

    ~DynamicsDialog() override;

    // The object name, the workspace group and the name of both observer parts.
    DynamicsDialog* setName(const QString& name);
    // The text font; the next layout pass fits its sizes.
    DynamicsDialog* setFont(const QFont& font);
    // The fixed window size for the interface scale; lays out again when shown.
    void setScaleFactor(double factor);

    void setSwitch(bool on, bool send);
    void setThreshold(bool send, double dB);
    // kUnlimitedRatio puts the knob at its last entry.
    void setRatio(bool send, double ratio);
    void setAttack(bool send, double ms);
    void setRelease(bool send, double ms);
    void setGain(bool send, double dB);
    void setGainAuto(bool on, bool send);
    void setMix(bool send, double percent);
    // Levels in tenths of a dB as the device reports them.
    void setGainReduction(int tenths);
    void setInputLevelLeft(int tenths);
    void setInputLevelRight(int tenths);
    void setOutputLevelRight(int tenths);

    // Draws the model's curves and handles on the chart (at once while shown,
    // else at the next show), feeds the output meter and emits updateChart.
    void redrawCurve();
    void resizeContents();
    // Stores the value with its own type (bool, double or float) and, if
    // send, emits it.
    void saveAndSend(const QString& key, const QVariant& value, bool send);

    const DynamicsTool& tool() const { return *mTool; }
    // The chart with the model's curves drawn. It is built when first asked
    // for, at the latest when the dialog is shown: the console builds its
    // dialogs long before any is opened.
    Chart* chart();
    double scaleFactor() const { return mScaleFactor; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
    void updateChart(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed, QList<QPointF>& CurveGray, QPointF& handle,
                     QString visibleHandle, QString hiddenHandle);

public slots:
    // Moves the window only by its top bar.
    void moveBy(QPointF delta) override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;
    void loadSettings() override;

protected:
    DynamicsDialog(const Kind& kind, const QString& name, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void setUpKnobs();
    void setUpChart();
    void setUpTexts();
    void in_buttonSwitch_clicked(bool checked);
    void in_buttonAuto_clicked(bool checked);
    void in_mDials_valueChanged(DialS1M5* dial, float value);
    // The Gain knob takes the model's makeup gain in whole dB, which is stored and sent.
    void deriveGain();
    // A stored value limited to its knob; one that is not a number gives the default.
    float storedValue(const DialS1M5* dial);
    // The handle shown and the one hidden: the ceiling handle once the curve reaches the top.
    std::pair<QString, QString> handleNames() const;
    void drawChart();
    // The setters of the knobs whose value only the model keeps.
    void setKnob(DialS1M5* dial, void (DynamicsTool::*modelSetter)(double), bool send, double value);

    const Kind& mKind;
    float mScaleFactor = 1.0f;
    QFont mFont;
    LanguageTexts mLanguageTexts;
    QList<DialS1M5*> mDials;
    std::unique_ptr<DynamicsTool> mTool;

    QWidget* mWidget = nullptr;
    QWidget* mWidgetTop = nullptr;
    QWidget* mBottomWidget = nullptr;
    QWidget* mChartRow = nullptr;
    QPushButton* mButtonSwitch = nullptr;
    QPushButton* mButtonClose = nullptr;
    QPushButton* mButtonAuto = nullptr;
    QLabel* mLabelTitle = nullptr;
    QList<QLabel*> mKnobLabels;
    DialS1M5* mDialThreshold = nullptr;
    DialS1M5* mDialRatio = nullptr;
    DialS1M5* mDialAttack = nullptr;
    DialS1M5* mDialRelease = nullptr;
    DialS1M5* mDialGain = nullptr;
    DialS1M5* mDialMix = nullptr;
    VolumeMeterS1M6* mVolumeLeft = nullptr;
    VolumeMeterS1M1* mVolumeRight = nullptr;
    QProgressBar* mCompressMeter = nullptr;
    Chart* mChart = nullptr;
    bool mChartStale = false;
    std::optional<QFont> mChartFont;
    SvgBackground mBackground;
};
