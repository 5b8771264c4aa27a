#pragma once

#include "effects/equalizer/EqWidgetItemData.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QWidget>

#include <memory>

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

    // For the host's checks and for tests: the chart with every curve drawn.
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
    void setState(QPushButton* button, bool on);
    // Hands the bands to the model when rebuild is set, then redraws their
    // curves, Combined and Filtered.
    void updateCurves(const QList<EqWidgetItemData>& datas, bool rebuild);
    // Target, Source and Filtered in the raw or compensated form the button chooses.
    void drawResponseCurves();
    // Hands the curve to the chart; while the panel is hidden (the console
    // loads every equaliser's bands before any is opened) the last points of
    // each series wait for drawPendingCurves.
    void drawCurve(const QString& series, const QString& toolCurve);
    void drawPendingCurves() const;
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
    Chart* mChart = nullptr;
    EqualizerControllerS1M1* mController = nullptr;
    QWidget* mWidgetRight = nullptr;
    QToolButton* mWidgetToolButton = nullptr;

    QFont mFont;
    QString mLanguage;
    // Texts by object, state (checked, for the Raw/Compensated button only) and language.
    QHash<QObject*, QHash<bool, QHash<QString, QString>>> mLanguageTexts;
    QHash<QPushButton*, QColor> mCurveColors;
    mutable QHash<QString, QList<QPointF>> mPendingCurves;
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
