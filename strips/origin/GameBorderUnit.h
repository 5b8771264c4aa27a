#pragma once

#include "GameBorder.h"
#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/OriginBase.h"

#include <QFont>

// The small Game boxes without a caption frame (the dial box, the boost
// selector): the theme-tinted border painted behind their controls, the
// theme broadcast and the unit's name. Each box adds its controls, keys and
// attributes, and lays its controls out at every resize.
class GameBorderUnit : public OriginBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    using WorkspaceObserver::setValue;
    using WorkspaceObserver::value;

    // objectName and both observer names.
    GameBorderUnit& setName(const QString& name);
    // An invalid colour changes nothing.
    GameBorderUnit& setThemeColor(const QColor& color);
    QColor themeColor() const { return mBorder.color(); }
    const GameBorder& border() const { return mBorder; }

    // "Theme" re-tints the box; the texts are not translated.
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

protected:
    GameBorderUnit(QWidget* parent, const QString& name, const char* objectName, GameBorder::Fit fit);

    // What the box tints with the theme colour besides the border.
    virtual void themeApplied(const QColor& color) = 0;
    virtual void layOut(const QSize& size) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QFont mFont;

private:
    GameBorder mBorder;
};
