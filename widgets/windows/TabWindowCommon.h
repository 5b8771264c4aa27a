#pragma once

#include "app/AppSettingsObserver.h"
#include "widgets/windows/TabWindowBody.h"

class DesignSize;
class FramelessWindowBase;

// What both tab windows offer their owner, on either frameless base: tabs
// over pages, tab titles per language, the name, and the scaled size fixed
// once per class. It is the windows' settings-observer base.
class TabWindowCommon : public AppSettingsObserver
{
public:
    void addTab(QWidget* page, const QString& title) { mWidgetBody->addTab(page, title); }
    // The parent to make pages in: a page made elsewhere and added later is
    // re-polished whole under the window's style sheets.
    QWidget* pageParent() const;
    // Object name and observer name.
    void setName(const QString& name);
    void setFont(const QFont& font) { mWidgetBody->setTabFont(font); }
    void setTabTitles(const TabWindowBody::TabTitles& titles) { mWidgetBody->setTabTitles(titles); }
    void setLanguage(const QString& language) { mWidgetBody->setLanguage(language); }
    // Minimum size (design size + 2 shadows) times the factor, and resizes to
    // it; a factor that cannot size a window is ignored with a log line.
    void setScaleFactor(double factor);

    TabWindowBody* body() const { return mWidgetBody; }
    double scaleFactor() const { return mScaleFactor; }

protected:
    // Puts a new body into the window, which keeps its aspect ratio.
    TabWindowCommon(FramelessWindowBase* window, const QString& name, DesignSize& design);

    // Whether a drag may move the window: only by its title bar.
    bool movableNow() const;

    TabWindowBody* mWidgetBody;

private:
    FramelessWindowBase* mWindow;
    DesignSize& mDesign;
    double mScaleFactor = 1.0;
};
