#pragma once

#include "effects/equalizer/EqWidgetItemData.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class Chart;
class EqualizerControllerS1M1;
class EqualizerTool;
class QAction;
class QFrame;
class QMenu;
class QPushButton;
class QToolButton;

// The editing surface of the console's list equalizer: a chart of what the
// bands do from 20 Hz to 22 kHz (target, source, each band, the combined
// bands and the filtered response, the first and the last raw or compensated
// by the target), the buttons that choose those curves, the band list, and a
// menu that imports and exports response curves and filter parameters. It
// stores and sends nothing itself: every user change leaves as a signal for
// the host window, which restores the panel through the setters.
class EqualizerPanelS1M1 : public QWidget
{
    Q_OBJECT

public:
    // sheet: the panel's own style sheet, given before its controls are made
    // (a sheet given later re-polishes every one of them).
    explicit EqualizerPanelS1M1(QWidget* parent = nullptr, const QString& sheet = QString());
    ~EqualizerPanelS1M1() override;

    EqualizerPanelS1M1* setName(const QString& name);
    EqualizerPanelS1M1* setFont(const QFont& font);
    // Band rows (0 to 32) and a chart series for every band number up to
    // count; series are never removed.
    EqualizerPanelS1M1* setItemCount(int count);
    void setLanguage(const QString& language);
    // Lays the panel out for its current size.
    void setScaleFactor(double factor);

    void setItemDatas(const QList<EqWidgetItemData>& datas);
    void setItemValue(const QString& band, const QString& attribute, const QString& value);
    QList<EqWidgetItemData> itemDatas() const;
    void sendAllItemDatas();

    // The curve buttons, set without a signal.
    void setStateTarget(bool on);
    void setStateSource(bool on);
    void setStateEachFilter(bool on);
    void setStateCombined(bool on);
    void setStateFiltered(bool on);
    void setFilteredType(bool compensated);
    void setExpanded(bool expanded);
    void setPreGain(double dB);

    // An empty path asks the user; returns the path imported, or empty.
    QString importTargetCurve(const QString& path);
    QString importSourceCurve(const QString& path);
    // Gives the response model every band of the list and redraws.
    void refreshCurves();
    // Leaves only the filter-parameter entries of the menu, without the
    // header and the curve buttons.
    void hideCurveControls();

    // The chart with every curve drawn. It is built when first asked for, at
    // the latest when the panel is shown: the console builds every
    // equaliser's panel and loads its bands long before any is opened.
    Chart* chart() const;
    EqualizerControllerS1M1* controller() const { return mController; }
    const EqualizerTool& tool() const { return *mEqualizerTool; }
    QPushButton* curveButton(const QString& objectName) const;
    QPushButton* headToggle() const { return mPushButtonHead; }
    QWidget* curveButtonRow() const { return mWidgetButtons; }
    QToolButton* menuButton() const { return mWidgetToolButton; }
    QMenu* menu() const { return mMenu; }
    QList<QAction*> menuActions() const;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
    void importPreGain(double preGain);
    void itemDataChanged(QString index, EqWidgetItemData data);
    void allItemDatasChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    void setupMenu();
    void setupCurveButtons();
    void setupStyles();
    void applyCurveButton(QPushButton* button);
    // The curve buttons' font: mCurveFont, smaller where their captions do not fit their row.
    void fitCurveButtons();
    void setState(QPushButton* button, bool on);
    // Hands the bands to the model when rebuild is set, then redraws their
    // curves, Combined and Filtered.
    void updateCurves(const QList<EqWidgetItemData>& datas, bool rebuild);
    // Target, Source and Filtered in the raw or compensated form the button chooses.
    void drawResponseCurves();
    // The model's curve of Filtered, Target or Source for the Raw/Compensated button.
    QString responseCurve(const QString& series) const;
    // The series of the curves and of bands 1 to bands, on a built chart.
    void addSeries(int bands) const;
    bool chartShown() const;
    // Hands the model's curve to the chart while it is shown; otherwise the
    // whole chart is drawn from the model when it is next shown (drawChart).
    void drawCurve(const QString& series, const QString& toolCurve) const;
    // The visibility of every series from the buttons and the bands, and the
    // points of every series handed a curve so far from the model.
    void drawChart() const;
    QString importCurve(const QString& curve, const QString& path);
    // An import applies to the bands the model holds: those must be the rows shown.
    void giveToolTheRows();
    void in_curveButton_clicked(QPushButton* button, bool checked);
    void in_pushButtonHead_clicked();
    void in_widgetToolButton_triggered(QAction* action);
    void in_widgetController_itemDataChanged(const QString& index, const EqWidgetItemData& data);

    // The form.
    QWidget* mWidget = nullptr;
    QWidget* mWidgetLeft = nullptr;
    QFrame* mFrameButtonHead = nullptr;
    QPushButton* mPushButtonHead = nullptr;
    QWidget* mWidgetButtons = nullptr;
    QPushButton* mButtonTarget = nullptr;
    QPushButton* mButtonSource = nullptr;
    QPushButton* mButtonEach = nullptr;
    QPushButton* mButtonCombined = nullptr;
    QPushButton* mButtonFiltered = nullptr;
    QPushButton* mButtonCompensated = nullptr;
    mutable Chart* mChart = nullptr;
    mutable bool mChartStale = false;
    // The series handed a curve so far (a curve never handed stays empty).
    mutable QSet<QString> mDrawnSeries;
    // The highest band count asked for (-1: none yet); its series are never removed.
    int mSeriesBands = -1;
    std::optional<QFont> mChartFont;
    EqualizerControllerS1M1* mController = nullptr;
    QWidget* mWidgetRight = nullptr;
    QToolButton* mWidgetToolButton = nullptr;

    QFont mFont;
    // The curve buttons' font as fitted to their row's height, before it is fitted to their captions.
    QFont mCurveFont;
    QString mLanguage;
    // Texts by object, state (checked, for the Raw/Compensated button only) and language.
    QHash<QObject*, QHash<bool, QHash<QString, QString>>> mLanguageTexts;
    QHash<QPushButton*, QColor> mCurveColors;
    // The curve buttons in the order their series are stacked.
    QList<QPushButton*> mCurveButtons;
    std::unique_ptr<EqualizerTool> mEqualizerTool;
    QMenu* mMenu = nullptr;
    QMenu* mMenuImport = nullptr;
    QAction* mActionTarget = nullptr;
    QAction* mActionSourceFR = nullptr;
    QAction* mActionImportFilters = nullptr;
    QMenu* mMenuExport = nullptr;
    QAction* mActionExportFilters = nullptr;
    QAction* mActionExportFiltersCurve = nullptr;
};
