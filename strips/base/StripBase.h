#pragma once

#include "LastSent.h"

#include <QString>
#include <QWidget>

class QVariant;

// The root of every channel strip and strip panel: one outward signal that
// carries all of the strip's messages as (objectName, attribute, value), the
// default channel name by which its column finds it, and the switches that
// every strip keeps (enabled, hideable, commit, save echo).
//
// A column disables a strip the user hides (the strip then sends its silent
// state) and enables it again when the user takes it back; setEnableSilent
// only stores the flag, for a column applying a stored list of visible strips.
class StripBase : public QWidget
{
    Q_OBJECT

public:
    explicit StripBase(QWidget* parent = nullptr);
    // Ends the callbacks of the strip and its name bar into the strip.
    ~StripBase() override;

    const QString& defaultChannelName() const { return mDefaultChannelName; }
    bool isEnable() const { return mEnable; }
    bool isHideable() const { return mHideable; }
    bool isCommitEnabled() const { return mCommitEnabled; }
    bool isSaveEchoEnabled() const { return mSaveEchoEnabled; }

    StripBase& setDefaultChannelName(const QString& name);
    // Stores the flag only: no solo bookkeeping, no echo, no commit.
    StripBase& setEnableSilent(bool enable);
    // A change first lets the strip settle its solo with its column; then,
    // changed or not, the flag is stored, echoed when save echo is on, and
    // the strip commits what its state requires.
    StripBase& setEnable(bool enable);
    StripBase& setHideable(bool hideable);
    StripBase& setCommitEnabled(bool enabled);
    StripBase& setSaveEchoEnabled(bool enabled);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    // Sends every device attribute whose value differs from the one sent last;
    // nothing while commit is off.
    virtual void commitChanges() = 0;

protected:
    // The strip's one writer to its workspace group: stores the value through
    // the strip's workspace observer (the strip itself), then, while save echo
    // is on, sends ("Save_" + key, text).
    void saveValue(const QString& key, const QVariant& value);
    // The "Save_" + key message alone, for the echo of a load.
    void echoSaved(const QString& key, const QVariant& value);
    // Sends (objectName, attribute, value).
    void send(const QString& attribute, const QString& value);
    // EQ, DUCKING and the other effect buttons: a right click or a left
    // double click asks for the editor ("Show"), a toggle to "1" or "0" sends
    // "On" or "Off"; other click kinds send nothing. Neither stored nor cached.
    void effectClicked(const QString& button, const QString& state);
    // Send attribute when the value differs from the one sent last.
    void commitValue(LastSentInt& last, int value, const QString& attribute);
    void commitValue(LastSentFloat& last, float value, const QString& attribute);
    void commitValue(LastSentText& last, const QString& value, const QString& attribute);

    // The texts of the messages: switches "0"/"1", gains with six digits.
    static QString switchText(bool on);
    static QString gainText(float gain);
    // A stored value's text as its echo carries it: "0"/"1" for a boolean.
    static QString savedText(const QVariant& value);

    // Runs before a change of the enable flag is stored.
    virtual void enableChanging(bool enable);
    // The attribute of the echo of setEnable.
    virtual QString enableEchoKey() const;
    // The first element of the "Save_" echoes of stored values (the objectName).
    virtual QString saveEchoName() const;

private:
    QString mDefaultChannelName;
    bool mEnable = false;
    bool mHideable = false;
    bool mCommitEnabled = false;
    bool mSaveEchoEnabled = false;
};
