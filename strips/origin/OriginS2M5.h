#pragma once

#include "GameUnitFrame.h"

// The Game page's simple output unit (OTG OUT, RECORDING): a captioned panel
// with an icon, the gain knob with a stereo level ring (the larger side) and
// the mute button. With unmute-on-gain a gain sent while the unit was last
// sent muted first unmutes it; the gain a load sends keeps the stored mute.
class OriginS2M5 : public GameUnitFrame
{
    Q_OBJECT

public:
    explicit OriginS2M5(QWidget* parent = nullptr, const QString& name = QString());

    void commitChanges() override;
    void loadSettings() override;

    OriginS2M5& setUnmuteOnGain(bool on);
    bool unmuteOnGain() const { return mUnmuteOnGain; }

protected:
    void layOutRows(Rows& rows) override;

private:
    QWidget* widget_btnGroup1;
    QWidget* widget_btnGroup2;
    bool mUnmuteOnGain = false;
    // Set by a load until the commit that sends its values.
    bool mLoadPending = false;
};
