#pragma once

#include "app/WorkspaceObserver.h"
#include "effects/equalizer/EqWidgetItemData.h"
#include "effects/equalizer/windows/EqualizerBase.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QSize>
#include <QVariant>

#include <utility>

class EqualizerPanelS1M1;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSvgRenderer;
class QVBoxLayout;

// What every list-equalizer window shares: the title row (switch, title,
// close button) over a body row around the equalizer panel, the switch and
// the curve-state operations, the band records in the workspace, the panel's
// band reports, the language texts, the scale rule and the background
// picture. The windows add their side columns, keys and load order.
class EqualizerWindow : public EqualizerBase, public WorkspaceObserver
{
public:
    // What the forms of the windows differ in.
    struct Form
    {
        const char* name;
        QSize designSize;
        // The panel without its curve controls, all curves but Combined off
        // with the bands, and collapsed in a new group; the window has no
        // input gain, so an imported file's pre-gain is not drawn.
        bool reduced;
    };

    ~EqualizerWindow() override;

    // Object name, workspace group and the name of the panel and its band list.
    EqualizerWindow* setName(const QString& name);
    EqualizerWindow* setFont(const QFont& font);
    void setBandCount(int count);
    // Minimum size (522 x 435 and the shadow) times the factor, the window
    // resized to it and, while shown, laid out again. A factor that cannot
    // size a window is ignored with a log line.
    void setScaleFactor(double factor);
    // The layout pass: margins, fixed sizes and fonts as fractions of the content.
    void resizeContents(double factor);

    void saveItemData(const EqWidgetItemData& data);
    void saveItemDatas(const QList<EqWidgetItemData>& datas);
    // The stored band records into the band rows; malformed ones are skipped.
    void loadItemDatas();

    void setSwitch(bool on, bool send) override;
    void setStateTarget(bool on) override;
    void setStateSource(bool on) override;
    void setStateEachFilter(bool on) override;
    void setStateCombined(bool on) override;
    void setStateFiltered(bool on) override;
    void setFilteredType(int compensated) override;
    void importTargetCurve(const QString& path) override;
    void importSourceCurve(const QString& path) override;

    // Drags the window only by its title row.
    void moveBy(QPointF delta) override;

    EqualizerPanelS1M1* panel() const { return mPanel; }
    QPushButton* switchButton() const { return mButtonSwitch; }
    QPushButton* closeButton() const { return mButtonClose; }
    QLabel* titleLabel() const { return mLabelTitle; }
    QWidget* titleRow() const { return mWidgetTop; }

protected:
    EqualizerWindow(const QString& name, QWidget* parent, const Form& form);

    // The background picture, one renderer per window class made at its first paint.
    virtual QSvgRenderer& background() const = 0;
    // Steps of the layout pass for the side columns: their widths (before the
    // title row), their insides (after it) and their fonts (after the title's).
    virtual void sizeColumns(int width);
    virtual void layoutColumns();
    virtual void fitColumnFonts();
    // One field of a stored band record on its way to the band row.
    virtual void applyBandField(const QString& band, const QString& attribute, const QString& value);
    // The panel's own triples before they leave the window.
    virtual void in_widgetEqPanel_attributeChanged(const QString& objectName, const QString& attribute,
                                                   const QString& value);
    virtual void in_widgetEqPanel_importPreGain(double preGain);

    // Whether the workspace group lacks its marker.
    bool isNewGroup();
    // A new group: every band row reset, then the marker, the curve states,
    // "Switch", the given gain keys, "Expanded" and every band record.
    void writeNewGroup(const QList<std::pair<QString, QVariant>>& gains);
    // The six stored curve states to the panel, then the curves redrawn.
    void applyCurveStates();
    void emitSwitch(bool on);
    // A font fitted to a height, on a copy of the window's font.
    int fitPointSize(int height) const;
    // The texts of a label in the two languages; the label shows the English one until a language is set.
    void addLanguageTexts(QLabel* label, const char* english, const char* chinese);
    // A side column on the panel's background, and the caption at its top.
    QWidget* makeColumn(const char* objectName);
    QLabel* makeCaption(QWidget* column, const char* objectName, const char* english, const char* chinese);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QWidget* mWidget = nullptr;
    QHBoxLayout* mBodyLayout = nullptr;
    EqualizerPanelS1M1* mPanel = nullptr;
    QFont mFont;
    float mScaleFactor = 1.0f;

private:
    void setupTitleRow(QVBoxLayout* layout);
    void in_buttonSwitch_clicked(bool checked);
    void in_AppSettingsSubject_attributeChanged(const QString& objectName, const QString& attribute,
                                                const QString& value);
    void in_widgetEqPanel_itemDataChanged(const QString& index, const EqWidgetItemData& data);
    void in_widgetEqPanel_allItemDatasChanged();

    Form mForm;
    QWidget* mWidgetTop = nullptr;
    QHBoxLayout* mTopLayout = nullptr;
    QPushButton* mButtonSwitch = nullptr;
    QLabel* mLabelTitle = nullptr;
    QPushButton* mButtonClose = nullptr;
    QHash<QLabel*, QHash<QString, QString>> mLanguageTexts;
    bool mFirstShow = true;
};
