#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/LastSent.h"
#include "strips/base/OriginBase.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QVariant>

class DialS1M8;
class FrameViewS1M1;
class PushButtonS2M1;
class QBoxLayout;

// The frame that the Game page's units with a gain knob share: the captioned
// background, the gain knob with its level ring, the mute button, the dark
// overlay, the theme tint, the row layout computed from the unit's height and
// the convention of the value setters. A setter with a send flag stores the
// value, saves it, shows it without a signal, and then commits (send) or takes
// the value as sent (a device report, never sent back). A click on a switch
// takes the negation of what was sent last, so clicks while the unit sends
// nothing do not alternate. Each unit adds its rows, keys and attributes.
class GameUnitFrame : public OriginBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    using WorkspaceObserver::setValue;
    using WorkspaceObserver::value;

    // objectName, both observer names and the caption.
    GameUnitFrame& setName(const QString& name);
    // The icon before the caption (none when empty).
    GameUnitFrame& setCaptionIcon(const QString& path);
    GameUnitFrame& setFont(const QFont& font);
    // An invalid colour changes nothing.
    GameUnitFrame& setThemeColor(const QColor& color);
    GameUnitFrame& setTitleHeightRatio(int part, int whole);
    GameUnitFrame& setOverlayVisible(bool visible);

    // The gain knob. Set the default after the range.
    GameUnitFrame& setGainRange(float minimum, float maximum);
    GameUnitFrame& setGainDefault(float value);
    // From here on GAIN goes out in half decibels (twice the knob value).
    GameUnitFrame& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    GameUnitFrame& setGainStep(float step);
    GameUnitFrame& setGainInfinityAtMin(bool on);
    GameUnitFrame& setLevelRange(float minimum, float maximum);

    GameUnitFrame& setGain(float gain, bool send);
    GameUnitFrame& storeGain(float gain);
    GameUnitFrame& setMute(bool on, bool send);
    GameUnitFrame& storeMute(bool on);
    GameUnitFrame& showMute(bool on);

    // Levels in tenths of a dB (1 = clip). The sides feed the ring with their
    // mean or the larger one, as the unit says.
    GameUnitFrame& setMeterLevel(float level);
    GameUnitFrame& setMeterLevelLeft(float level);
    GameUnitFrame& setMeterLevelRight(float level);
    float meterLevel() const;

    // "Theme" re-tints the unit; the units add the settings they follow.
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    float gainValue() const { return mGain; }
    bool muteValue() const { return mMute; }
    QColor themeColor() const { return mThemeColor; }
    DialS1M8* gainKnob() const { return mKnob; }
    FrameViewS1M1* background() const { return mBackground; }
    PushButtonS2M1* muteButton() const { return mMuteButton; }

    // The aspect fit of an image into a box: a square or missing image takes
    // the smaller side of the box; otherwise the image's shape at the box's
    // width, or at its height when that is too tall. Cut toward zero.
    static QSize aspectFit(const QSize& image, const QSize& box);

    // The rows of a unit of the given size: one layout unit is height /
    // baseHeight, the margin width / 20; a row runs from the margin to the
    // last column before the other margin, both ends inside.
    class Rows
    {
    public:
        Rows(const QSize& size, double baseHeight);
        // A band at a fixed height: top t(topUnits u), bottom t(top + rowUnits u).
        QRect band(double topUnits, double rowUnits);
        // The row under the last one: parts layout units tall, pushed down by
        // gapShare of its height.
        QRect next(double parts, double gapShare);
        double unit() const { return mUnit; }
        int left() const { return mLeft; }
        int right() const { return mRight; }
        int width() const { return mRight - mLeft + 1; }

    private:
        double mUnit;
        int mLeft;
        int mRight;
        int mBottom = 0;
    };

public slots:
    void on_btnMute_clicked();
    void in_widget_Gain_valueChanged(double value);

protected:
    enum class LevelMix
    {
        Mean,
        Larger
    };
    struct Form
    {
        const char* objectName;
        QSize size;
        QSize minimum;
        double baseHeight;
        LevelMix levelMix;
        float levelStart;
        // The mute button's picture, "GameBtnMute" for ":/Icon/GameBtnMuteNormal.png" ...
        const char* muteImage;
    };
    GameUnitFrame(QWidget* parent, const QString& name, const Form& form);

    // What a unit adds to the frame's name, font and theme.
    virtual void nameApplied(const QString& name);
    virtual void fontApplied(const QFont& font);
    virtual void themeApplied(const QColor& color);
    // Places the unit's rows; the overlay is placed already.
    virtual void layOutRows(Rows& rows) = 0;
    void resizeEvent(QResizeEvent* event) override;

    // A Game image button from ":/Icon/<image>Normal.png", "Checked", "Hover"
    // (twice), unchecked; tinted buttons follow the theme colour.
    PushButtonS2M1* makeButton(QWidget* parent, const QString& objectName, const QString& image, bool tinted = true);
    // A parentless copy of a button for a guided-tour picture, checked as
    // asked, with a translucent background; the caller owns it.
    static PushButtonS2M1* tourCopy(const PushButtonS2M1* button, bool checked);
    // The global rectangle from first's top-left pixel to last's bottom-right one.
    static QRect globalSpan(const QWidget* first, const QWidget* last);
    // The mute row under the knob: the button fits 55 % of the row's width.
    void layOutMuteRow(QWidget* row, const QRect& rect);
    // A button that shows the mute beside the mute button.
    void addMuteView(PushButtonS2M1* button);
    // A row of the background with a horizontal or vertical layout, margins 0.
    QWidget* makeRow(const QString& objectName, QBoxLayout* layout);

    // The setter convention for a switch.
    void adoptSwitch(bool& member, LastSentInt& last, const QString& key, bool on, bool send, PushButtonS2M1* button);
    // The click rule: the negation of the copy sent last, shown, stored, committed.
    void toggleSwitch(bool& member, const LastSentInt& last, const QString& key, PushButtonS2M1* button);
    // The setter convention for a dial value shown by a setter of its own.
    template <typename Show>
    void adoptValue(float& member, LastSentFloat& last, const QString& key, float value, bool send, Show show)
    {
        member = value;
        saveValue(key, value);
        show(value);
        if (send) {
            commitChanges();
        } else {
            last.set(value);
        }
    }

    // The row's layout spacing: preferred, but never more than the room the
    // visible widgets leave, so fixed-size buttons neither overlap nor spill.
    static void setRowSpacing(QWidget* row, int preferred, int rowWidth);

    bool gainDoubled() const;
    void commitMute() { commitSwitch(mMuteLast, mMute, kMuteAttribute); }
    void commitGain() { OriginBase::commitGain(mGainLast, mGain, kGainAttribute, gainDoubled()); }

    // Workspace reads, limited so that control and device agree: a number
    // that is not finite takes the fallback, others are clamped to the range.
    float readNumber(const QString& key, float fallback, float minimum, float maximum);
    // A whole number in minimum..maximum; anything else takes the fallback.
    int readChoice(const QString& key, int fallback, int minimum, int maximum);
    // The stored gain on the knob: its range, whole decibels on a plain
    // range, half decibels on a zoned one.
    float readGain();
    // The caption from "ChannelName", with the caption icon.
    void showStoredCaption();
    // Load steps of "Gain" and "Mute": read (limited), re-saved, shown, and
    // the copy made to differ so that the load's commit sends it.
    void loadGain();
    void loadMute();
    // Load step of a switch.
    void loadSwitch(bool& member, LastSentInt& last, const QString& key, PushButtonS2M1* button);

    static const QString kGainKey;
    static const QString kMuteKey;
    static const QString kGainAttribute;
    static const QString kMuteAttribute;
    static const QString kChannelNameKey;

    float mGain = -2147483648.0f;
    bool mMute = false;
    LastSentFloat mGainLast;
    LastSentInt mMuteLast{0};
    QColor mThemeColor;
    QFont mFont;

private:
    void feedSides();

    FrameViewS1M1* mBackground;
    DialS1M8* mKnob;
    PushButtonS2M1* mMuteButton;
    QWidget* mOverlay;
    QList<PushButtonS2M1*> mTinted;
    QList<PushButtonS2M1*> mMuteViews;
    QString mCaptionIcon;
    double mBaseHeight;
    LevelMix mLevelMix;
    float mMeterLevelLeft;
    float mMeterLevelRight;
};
