/*
 * Base of the floating dialogs. A subclass builds its form on body() and then calls setUpShell,
 * which hands the window set-up to GameDialog and watches a layout widget so that each of its
 * resizes runs the subclass's relayout. Values are kept in the workspace group named after the
 * dialog, and changes leave through attributeChanged tagged with the object name. Language
 * settings switch the texts registered in the language table.
 */
#include "panels/FloatingDialog.h"

#include "effects/autogain/AutoGainS1M1.h"
#include "panels/GameDialog.h"

#include <QEvent>

FloatingDialog::FloatingDialog(QWidget* parent, const QString& name, DesignSize& design, const char* background,
                               bool splash)
    : FramelessWindow(parent), WorkspaceObserver(name), AppSettingsObserver(name), mBody(new QWidget), mDesign(design),
      mBackground(background), mSplash(splash)
{
}

FloatingDialog::~FloatingDialog() = default;

void FloatingDialog::setUpShell(QWidget* titleRow, QWidget* layoutSource)
{
    // mTitleRow stays null until setUpShell runs, so moveBy ignores every drag before then.
    mTitleRow = titleRow;
    GameDialog::setUpWindow(*this, mBody, mSplash);
    layoutSource->installEventFilter(this);
}

FloatingDialog* FloatingDialog::setName(const QString& name)
{
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    return this;
}

FloatingDialog* FloatingDialog::setFont(const QFont& font)
{
    mTextFont = font;
    QWidget::setFont(font);
    // fontChanged runs after both copies of the font are set, so a subclass already sees the new
    // textFont there.
    fontChanged();
    return this;
}

void FloatingDialog::fontToChildren()
{
    AutoGainS1M1::applyFontToChildren(this, mTextFont);
}

void FloatingDialog::setScaleFactor(double factor)
{
    // The factor is kept only when GameDialog accepts it, so after a refused factor scaleFactor()
    // still returns the last accepted one, or 1.0 if none was accepted.
    if (GameDialog::applyScaleFactor(*this, mDesign, factor)) {
        mScaleFactor = factor;
    }
}

void FloatingDialog::moveBy(QPointF delta)
{
    if (mTitleRow && mTitleRow->testAttribute(Qt::WA_UnderMouse)) {
        FramelessWindow::moveBy(delta);
    }
}

bool FloatingDialog::claimGroup()
{
    // A second call on the same group returns false, because the first successful call wrote the
    // marker.
    if (containsKey(WorkspaceObserver::observerName())) {
        return false;
    }
    WorkspaceObserver::setValue(WorkspaceObserver::observerName(), true);
    return true;
}

void FloatingDialog::storeAndSend(const QString& attribute, const QString& value, bool send)
{
    // An empty value leaves the stored one untouched, but it is still sent when send is set.
    if (!value.isEmpty()) {
        WorkspaceObserver::setValue(attribute, value);
    }
    if (send) {
        this->send(attribute, value);
    }
}

void FloatingDialog::send(const QString& attribute, const QString& value)
{
    emit attributeChanged(objectName(), attribute, value);
}

void FloatingDialog::appSettingsChanged(QString, QString attribute, QString value)
{
    if (attribute == QLatin1String("Language") &&
        (value == QLatin1String("English") || value == QLatin1String("Chinese"))) {
        mLanguageTexts.apply(value);
    }
}

void FloatingDialog::applyCurrentLanguage()
{
    // Replays the stored setting through the same filter as a live change, so an unset value or
    // any other value changes no text.
    appSettingsChanged(QString(), QStringLiteral("Language"), AppSettingsObserver::value("Language").toString());
}

bool FloatingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        relayout();
    }
    // The resize is not consumed; every event still goes on to the base filter.
    return FramelessWindow::eventFilter(watched, event);
}

void FloatingDialog::paintEvent(QPaintEvent* event)
{
    mBackground.paint(*this, event, shadowSize());
}
