#pragma once

#include "OriginPanelUnit.h"

#include <QString>

class DialS1M1;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;

// The send-effect unit: a noise-reduction choice (OFF, NC1, NC2; NC3 is
// kept but hidden), a reverb choice (OFF, STU, LIVE, HALL) and a dry/wet
// knob. Each change of an effect type also re-routes two mixer strips: while
// either effect is on, the input pair leaves mixes A to C and the effect
// return feeds them at unity; with both off the input pair feeds them at
// half amplitude and the return is cut. Values live in the workspace; a
// commit sends what differs from what was sent last.
class OriginS1M4 : public OriginPanelUnit
{
    Q_OBJECT

public:
    explicit OriginS1M4(QWidget* parent = nullptr, const QString& name = QString());

    void commitChanges() override;
    void loadSettings() override;

    // Device reports: the choice shown (OFF for an unknown one), stored and
    // taken as sent, and the routing pushed; the type itself is not sent.
    OriginS1M4& setNCType(const QString& type);
    OriginS1M4& setReverbType(const QString& type);
    OriginS1M4& setFont(const QFont& font);
    // Shares of the frame's height for the title and the controls, from the next resize.
    OriginS1M4& setHeightRatio(int titleRatio, int bodyRatio);
    void resetLastSent();
    // The eighteen routing attributes for the types sent last.
    void commitMixerRouting();

    DialS1M1* dryWetKnob() const { return mDial; }

public slots:
    // The one entry of a user change: stored, committed and echoed.
    void in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A type shown on its group's button; an unknown one shows nothing new
    // (a load) or OFF (a report).
    void showType(QButtonGroup* group, const QString& type, bool offWhenUnknown);
    void layOutControls();

    QFrame* mFrame;
    QLabel* mLabelNC;
    QWidget* mArea;
    DialS1M1* mDial;
    QLabel* mLabelReverb;
    QLabel* mLabelDialLeft;
    QLabel* mLabelDialRight;
    QList<QPushButton*> mButtons;
    int mTitleHeightRatio = 8;
    int mBodyHeightRatio = 92;
    QButtonGroup* mButtonGroupNC;
    QButtonGroup* mButtonGroupReverb;
    QString mNCTypeLast;
    QString mReverbTypeLast;
    double mDryWetLast;
};
