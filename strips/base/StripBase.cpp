#include "StripBase.h"

StripBase::StripBase(QWidget* parent) : QWidget(parent) {}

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
    if (enable != mEnable) {
        enableChanging(enable);
    }
    mEnable = enable;
    if (mSaveEchoEnabled) {
        emit attributeChanged(objectName(), enableEchoKey(), enable ? QStringLiteral("1") : QStringLiteral("0"));
    }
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
