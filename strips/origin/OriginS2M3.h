#pragma once

#include "GameUnitFrame.h"

#include <QStringList>

class ComboBoxS2M1;

// A Game unit that picks its audio source from a drop-down of grouped
// entries, with the gain knob and mute. Whoever creates it fills the
// selector. Unlike the console's Game units a load does not force its values
// out: it sends only what differs from what was sent last.
class OriginS2M3 : public GameUnitFrame
{
    Q_OBJECT

public:
    explicit OriginS2M3(QWidget* parent = nullptr, const QString& name = QString());

    void commitChanges() override;
    void loadSettings() override;

    using GameUnitFrame::setGainRange;

    OriginS2M3& setDefaultAudioSource(const QString& source);
    // A submenu titled group with one entry per name; icons by position, none
    // where the list is shorter.
    OriginS2M3& addAudioSourceGroup(const QString& group, const QStringList& names, const QStringList& icons = {});
    OriginS2M3& addAudioSourceMenu(const QString& group);
    OriginS2M3& addAudioSourceMenuAction(const QString& group, const QString& name, const QString& icon = QString());
    // Stored and saved; the selector shows the entry of that text (anywhere,
    // or in the group) and keeps its face when none matches. Sent with the
    // next commit.
    OriginS2M3& setAudioSource(const QString& name);
    OriginS2M3& setAudioSource(const QString& group, const QString& name);
    OriginS2M3& storeAudioSource(const QString& name);
    const QString& audioSource() const { return mAudioSource; }

    OriginS2M3& setMeterLevelRange(float minimum, float maximum);
    // Three stereo pairs; each side feeds the ring with its pair's mean.
    OriginS2M3& setMeterLevelLeftA(float level) { return setPairLevel(0, 0, level); }
    OriginS2M3& setMeterLevelRightA(float level) { return setPairLevel(0, 1, level); }
    OriginS2M3& setMeterLevelLeftB(float level) { return setPairLevel(1, 0, level); }
    OriginS2M3& setMeterLevelRightB(float level) { return setPairLevel(1, 1, level); }
    OriginS2M3& setMeterLevelLeftC(float level) { return setPairLevel(2, 0, level); }
    OriginS2M3& setMeterLevelRightC(float level) { return setPairLevel(2, 1, level); }

    ComboBoxS2M1* sourceSelector() const { return btnInput; }

public slots:
    void in_btnInput_actionChanged(QString actionName);

protected:
    void fontApplied(const QFont& font) override;
    void themeApplied(const QColor& color) override;
    void layOutRows(Rows& rows) override;

private:
    OriginS2M3& setPairLevel(int pair, int side, float level);
    void adoptAudioSource(const QString& name);

    QWidget* widget_btnGroup1;
    QWidget* widget_btnGroup2;
    ComboBoxS2M1* btnInput;
    QString mAudioSource;
    LastSentText mAudioSourceLast;
    QString mDefaultAudioSource;
    float mMeterLevels[3][2] = {};
};
