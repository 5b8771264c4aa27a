#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "widgets/LanguageTexts.h"
#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/SvgBackground.h"

#include <QFont>

class DesignSize;

// The floating dialogs of the device panels (the ducking windows, the reverb
// and echo dialogs): a frameless window that draws its own title row and a
// background picture inset by the shadow, cannot be resized by its edges and
// takes its size from the scale factor; it moves only by its title row, keeps
// its values in the workspace group of its name and reports every change as
// (object name, attribute, value).
class FloatingDialog : public FramelessWindow, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    ~FloatingDialog() override;

    // Object name (first field of every triple) and both observer names
    // (the workspace group, the settings observer).
    FloatingDialog* setName(const QString& name);
    // Keeps the font the dialog fits its texts from and makes it the window's;
    // each dialog says where else it goes (fontChanged).
    FloatingDialog* setFont(const QFont& font);
    // Minimum size = the design size plus the shadow on every side (fixed per
    // dialog class at the first call) times the factor; the window is resized
    // to it. An unusable factor is refused with a log line.
    void setScaleFactor(double factor);
    double scaleFactor() const { return mScaleFactor; }
    const QFont& textFont() const { return mTextFont; }
    // The content widget the dialog's form is built on.
    QWidget* body() const { return mBody; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    // Moves the window only while its title row is under the mouse.
    void moveBy(QPointF delta) override;
    // "Language" "English" or "Chinese" sets the texts of the language
    // table; anything else changes nothing.
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

protected:
    // design: the class's design size (one static per class); background: the
    // picture's resource path; splash: the window is splash-type as well.
    FloatingDialog(QWidget* parent, const QString& name, DesignSize& design, const char* background, bool splash);

    // Once the form is built on body(): the window set-up, the title row that
    // moves the window and the widget whose resizes lay the dialog out (the
    // content frame's resizes do too).
    void setUpShell(QWidget* titleRow, QWidget* layoutSource);
    virtual void relayout() = 0;
    virtual void fontChanged() {}
    // The text font on every widget inside the dialog.
    void fontToChildren();

    // The marker of the workspace group, under the observer's name in the
    // observer's group: false when the group was there; otherwise writes the
    // marker and returns true, so the caller writes its defaults.
    bool claimGroup();
    // A non-empty value is stored as it is; with send the triple goes out.
    void storeAndSend(const QString& attribute, const QString& value, bool send);
    void send(const QString& attribute, const QString& value);
    // The texts of the current "Language" setting, for dialogs that follow
    // it from their construction on.
    void applyCurrentLanguage();
    LanguageTexts& languageTexts() { return mLanguageTexts; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* mBody;
    QWidget* mTitleRow = nullptr;
    DesignSize& mDesign;
    SvgBackground mBackground;
    bool mSplash;
    double mScaleFactor = 1.0;
    QFont mTextFont;
    LanguageTexts mLanguageTexts;
};
