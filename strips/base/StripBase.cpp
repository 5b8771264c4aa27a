/*
 * Implements the strip root's switches and its one outward signal. Saves go to the strip's
 * workspace observer with an optional "Save_" echo. The commit helpers send a value only when it
 * differs from its last-sent copy.
 */
#include "StripBase.h"

#include "app/WorkspaceObserver.h"
#include "widgets/Teardown.h"

#include <QVariant>

StripBase::StripBase(QWidget* parent) : QWidget(parent) {}

StripBase::~StripBase()
{
    beginTeardown(*this);
}

StripBase& StripBase::setDefaultChannelName(const QString& name)
{
    mDefaultChannelName = name;
    return *this;
}

StripBase& StripBase::setEnableSilent(bool enable)
{
    mEnable = enable;
    return *this;
}

StripBase& StripBase::setEnable(bool enable)
{
    // enableChanging runs only on a real change and still sees the old flag stored.
    if (enable != mEnable) {
        enableChanging(enable);
    }
    mEnable = enable;
    // The echo and the commit run even when the flag did not change.
    if (mSaveEchoEnabled) {
        emit attributeChanged(objectName(), enableEchoKey(), switchText(enable));
    }
    // The commit comes last so that it sees the new flag.
    commitChanges();
    return *this;
}

StripBase& StripBase::setHideable(bool hideable)
{
    mHideable = hideable;
    return *this;
}

StripBase& StripBase::setCommitEnabled(bool enabled)
{
    mCommitEnabled = enabled;
    return *this;
}

StripBase& StripBase::setSaveEchoEnabled(bool enabled)
{
    mSaveEchoEnabled = enabled;
    return *this;
}

void StripBase::enableChanging(bool enable)
{
    Q_UNUSED(enable);
}

QString StripBase::enableEchoKey() const
{
    return QStringLiteral("Save_Enable");
}

void StripBase::saveValue(const QString& key, const QVariant& value)
{
    // Every persisted strip is its own workspace observer.
    if (auto* group = dynamic_cast<WorkspaceObserver*>(this)) {
        // A strip that is no observer stores nothing but may still echo.
        group->setValue(key, value);
    }
    if (mSaveEchoEnabled) {
        echoSaved(key, value);
    }
}

QString StripBase::saveEchoName() const
{
    return objectName();
}

void StripBase::echoSaved(const QString& key, const QVariant& value)
{
    // For example, key "Gain" with -6.0 sends (name, "Save_Gain", "-6").
    emit attributeChanged(saveEchoName(), QStringLiteral("Save_") + key, savedText(value));
}

void StripBase::send(const QString& attribute, const QString& value)
{
    emit attributeChanged(objectName(), attribute, value);
}

void StripBase::effectClicked(const QString& button, const QString& state)
{
    if (state == QLatin1String("RightButtonSingle") || state == QLatin1String("LeftButtonDouble")) {
        send(button, QStringLiteral("Show"));
    } else if (state == QLatin1String("1")) {
        send(button, QStringLiteral("On"));
    } else if (state == QLatin1String("0")) {
        send(button, QStringLiteral("Off"));
    }
}

void StripBase::commitValue(LastSentInt& last, int value, const QString& attribute)
{
    if (last.change(value)) {
        send(attribute, QString::number(value));
    }
}

void StripBase::commitValue(LastSentFloat& last, float value, const QString& attribute)
{
    if (last.change(value)) {
        // Floats go out in gainText form; 0.5f is sent as "0.5".
        send(attribute, gainText(value));
    }
}

void StripBase::commitValue(LastSentText& last, const QString& value, const QString& attribute)
{
    if (last.change(value)) {
        send(attribute, value);
    }
}

QString StripBase::switchText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString StripBase::gainText(float gain)
{
    // Six significant digits: 0.123456789 gives "0.123457", and -6.5 gives "-6.5".
    return QString::number(double(gain), 'g', 6);
}

QString StripBase::savedText(const QVariant& value)
{
    // Booleans are mapped first because QVariant would give "true" or "false".
    return value.typeId() == QMetaType::Bool ? switchText(value.toBool()) : value.toString();
}
