#pragma once

#include "MixInfo.h"
#include "StripField.h"
#include "strips/base/MixerBase.h"

#include <QMap>

// The mixer column: the titled strip field with a row of mix tabs after the
// title. A release on a tab that is not the current one moves the highlight
// and reports (empty objectName, "Mixer", mix name); the column above
// switches every strip to that mix. The current tab and the tab under the
// mouse are highlighted, filled (with the panel) or outlined.
class FieldMixerBase1 : public StripField
{
    Q_OBJECT

public:
    explicit FieldMixerBase1(QWidget* parent = nullptr);

    FieldMixerBase1& setWidgetList(const QList<MixerBase*>& strips)
    {
        setStrips(QList<StripBase*>(strips.cbegin(), strips.cend()));
        return *this;
    }

    // Appends a tab per mix.
    FieldMixerBase1& setMixList(const QList<MixInfo>& mixes);
    // Makes the named mix's tab current in its active colour; no tab for an unknown name.
    FieldMixerBase1& setCurrentMix(const QString& name);
    QStringList mixNames() const { return mMixNames; }
    // The active colour of the mix whose tab shows the text; invalid for none.
    QColor mixColor(const QString& text) const;
    QStringList mixTexts() const;
    // From the title's top left to the last tab's bottom right, in global coordinates.
    QRect titleGlobalRect() const;

    const QLabel* currentTab() const { return mLabelSelected; }
    const QLabel* hoveredTab() const { return mLabelHovered; }
    const QLabel* tab(const QString& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    int layoutTitleRow(int titleHeight) override;
    int titleRowMinimumWidth() const override;
    bool contentOverflows(int contentWidth) const override;
    void paintTitleRow(QPainter& painter) override;

private:
    struct MixTab
    {
        QLabel* label;
        QColor textColor;
        QColor secondColor;
        QColor activeColor;
    };
    const QLabel* lastTab() const;

    QStringList mMixNames;
    QMap<QString, MixTab> mMixTabs;
    QLabel* mLabelSelected = nullptr;
    QLabel* mLabelHovered = nullptr;
};
