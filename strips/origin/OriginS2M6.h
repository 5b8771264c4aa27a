#pragma once

#include "GameBorderUnit.h"
#include "strips/base/LastSent.h"

class DialS1M9;
class PushButtonS2M1;
class QGridLayout;

// A small Game box: one dial that sets a value ("Value") and a BYPASS
// button beside it ("Bypass"), over the theme-tinted border. What the value
// means is the creator's: caption, range, step and default are setters. The
// button is lit while the box is not bypassed. A click takes the negation of
// the bypass sent last, so clicks while the box sends nothing do not
// alternate. A load sends only what differs from what was sent last.
class OriginS2M6 : public GameBorderUnit
{
    Q_OBJECT

public:
    explicit OriginS2M6(QWidget* parent = nullptr, const QString& name = QString());

    void commitChanges() override;
    void loadSettings() override;

    OriginS2M6& setFont(const QFont& font);
    OriginS2M6& setCaption(const QString& text);
    OriginS2M6& setArcMode(int mode);
    OriginS2M6& setValueDefault(float value);
    OriginS2M6& setValueRange(float minimum, float maximum);
    OriginS2M6& setValueStep(float step);

    // A value with send commits; without it is taken as sent (a device report).
    OriginS2M6& setValue(float value, bool send);
    OriginS2M6& storeValue(float value);
    OriginS2M6& setBypass(bool bypass, bool send);
    OriginS2M6& storeBypass(bool bypass);
    OriginS2M6& showBypass(bool bypass);

    float currentValue() const { return mValue; }
    bool bypass() const { return mBypass; }
    DialS1M9* dial() const { return widgetDial; }
    PushButtonS2M1* bypassButton() const { return btnBypass; }

public slots:
    void on_btnBypass_clicked();
    void in_widgetDial_valueChanged(double value);

protected:
    void themeApplied(const QColor& color) override;
    void layOut(const QSize& size) override;

private:
    QGridLayout* gridLayout;
    DialS1M9* widgetDial;
    PushButtonS2M1* btnBypass;
    float mValue = -2147483648.0f;
    bool mBypass = false;
    LastSentFloat mValueLast;
    LastSentInt mBypassLast{0};
};
