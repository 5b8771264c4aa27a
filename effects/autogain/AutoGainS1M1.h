#pragma once

#include "widgets/windows/FramelessWindow.h"

#include <QHash>
#include <QString>

#include <climits>
#include <functional>
#include <set>

class AutoGainS1M1_WidgetBase;
class QStackedWidget;
class QTimer;

// The auto-gain wizard of a microphone input: Start asks the owner to reset
// the input gain (("Start", "1")), then the owner's level reports are
// collected for a countdown of 15 seconds; the mean of the 6th to 10th
// loudest decides between the completed page (a level from -70 to -6 dB) and
// the failed page. exec() returns the level in tenths of a dB after Apply and
// kCancelled for every other way out (Cancel, Back, the close button,
// Escape), each of which also stops a running countdown.
class AutoGainS1M1 : public FramelessWindow
{
    Q_OBJECT

public:
    enum Page
    {
        StartPage = 0,
        DetectingPage = 1,
        CompletedPage = 2,
        FailedPage = 3
    };

    static constexpr int kCancelled = INT_MIN;
    static constexpr int kCountdownSeconds = 15;

    explicit AutoGainS1M1(QWidget* parent = nullptr);
    ~AutoGainS1M1() override;

    // Modal, on the start page, sized by the "ScaleFactor" setting, or at the
    // largest scale step its screen holds where that is smaller, and centred
    // on the main window (on the screen while there is none).
    int exec() override;

    // One level report in dB, kept only while the countdown runs.
    void addLevel(float dB);
    // The mean of the 6th to 10th largest levels of this run (cached), or 0
    // with fewer than 10.
    float result();
    // "English" or "Chinese" re-texts every page; anything else changes nothing.
    void setLanguage(const QString& language);
    // Language to the channel's name in the detecting text, from the next setLanguage.
    void setChannelNames(QHash<QString, QString> names);
    // The wizard and every widget in it.
    void setFont(const QFont& font);
    // Every widget below the widget gets the font; other children are skipped.
    static void applyFontToChildren(QWidget* widget, const QFont& font);
    void setAcceptRange(float minimum, float maximum);
    void setName(const QString& name);

    void setPage(int page);
    void restartCountdown();
    void stopCountdown();

    int currentPage() const { return mCurrentPage; }
    int remainingSeconds() const { return mSeconds; }
    AutoGainS1M1_WidgetBase* page(int page) const { return mPages.value(page); }
    QTimer* countdown() const { return mTimer; }
    int levelCount() const { return int(mLevels.size()); }

signals:
    void attributeChanged(QString attribute, QString value);

public slots:
    void done(int result) override;
    void reject() override;
    // One second of the countdown; the last one picks the next page 50 ms later.
    void in_mTimer_timeout();

private:
    void in_widgetPage_attributeChanged(QString objectName, QString attribute, QString value);

    QStackedWidget* mStackedWidget;
    QHash<int, AutoGainS1M1_WidgetBase*> mPages;
    int mCurrentPage = -1;
    QTimer* mTimer;
    int mSeconds = kCountdownSeconds;
    std::multiset<float, std::greater<float>> mLevels;
    float mResult = 0;
    float mAcceptMin = -70;
    float mAcceptMax = -6;
    bool mResultValid = false;
    QHash<QString, QString> mChannelNames;
};
