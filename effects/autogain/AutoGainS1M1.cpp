/*
 * Runs the auto-gain wizard: four pages in a stacked widget, a one-second countdown timer, and a
 * sorted store of the level reports that arrive meanwhile. Page buttons reach
 * in_widgetPage_attributeChanged, which starts a run, cancels, or closes with the result.
 * restartCountdown clears the levels and the cached result before each run. Each timer tick counts
 * down, and the last one picks the completed or failed page from result() and the accept range.
 * done() is the common exit and stops the timer first, while exec() sizes and centres the window
 * and returns it to the start page before showing it.
 */
#include "effects/autogain/AutoGainS1M1.h"

#include "app/AppSettingsSubject.h"
#include "effects/autogain/AutoGainS1M1_WidgetS1M1.h"
#include "effects/autogain/AutoGainS1M1_WidgetS1M2.h"
#include "effects/autogain/AutoGainS1M1_WidgetS1M3.h"
#include "effects/autogain/AutoGainS1M1_WidgetS1M4.h"
#include "widgets/windows/DesignSize.h"
#include "widgets/windows/ScreenFit.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <iterator>
#include <numeric>

namespace {

// The design size that exec() scales to set the window's minimum size.
DesignSize gDesignSize(226, 220);

// The results of this size decide the level: the five loudest are skipped.
constexpr int kSkipped = 5;
// With kSkipped at 5, result() averages the levels ranked 6th to 10th, so a run needs at least 10
// reports.
constexpr int kAveraged = 5;

// One language's texts for every page; detectingBefore and detectingAfter wrap the channel name.
struct Texts
{
    const char* hint;
    const char* note;
    const char* start;
    const char* detectingBefore;
    const char* detectingAfter;
    const char* cancel;
    const char* completed;
    const char* apply;
    const char* back;
    const char* failed;
    const char* retry;
};

const Texts kEnglish{"Click Start\nto begin autogain match",
                     "(input gain will reset to 0)",
                     "Start",
                     "Detecting ",
                     " level......\nPlease perform into \nthe microphone.",
                     "Cancel",
                     "Autogain match\nhas been completed",
                     "Apply",
                     "Back",
                     "Autogain detection failed.\nPlease check your device\nconnection and try again",
                     "Retry"};
const Texts kChinese{"点击\"开始\"进行自动增益匹配",
                     "(输入增益将重置为0)",
                     "开始",
                     "检测",
                     "电平中......\n请对麦克风演奏",
                     "取消",
                     "自动增益匹配已完成",
                     "应用",
                     "返回",
                     "自动增益检测失败,\n请检查设备连接并重试",
                     "重试"};

// Both text tables are UTF-8 literals, so fromUtf8 keeps the Chinese texts intact.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

AutoGainS1M1::AutoGainS1M1(QWidget* parent)
    : FramelessWindow(parent), mStackedWidget(new QStackedWidget(this)), mTimer(new QTimer(this))
{
    setKeepAspectRatio(true);
    setMinimumSize(150, 150);
    // The close button then gives the same result as Cancel.
    setCloseResult(kCancelled);
    resize(260, 260);

    // The order of the factories fixes the page keys: index 0 to 3 must match StartPage to
    // FailedPage, because setLanguage casts each page, found by its key, to its concrete widget
    // class.
    const std::function<AutoGainS1M1_WidgetBase*(QWidget*)> factories[] = {
        [](QWidget* owner) { return new AutoGainS1M1_WidgetS1M1(owner); },
        [](QWidget* owner) { return new AutoGainS1M1_WidgetS1M2(owner); },
        [](QWidget* owner) { return new AutoGainS1M1_WidgetS1M3(owner); },
        [](QWidget* owner) { return new AutoGainS1M1_WidgetS1M4(owner); },
    };
    for (int key = 0; key < int(std::size(factories)); ++key) {
        AutoGainS1M1_WidgetBase* widget = factories[key](this);
        mPages.insert(key, widget);
        mStackedWidget->addWidget(widget);
        connect(widget, &AutoGainS1M1_WidgetBase::attributeChanged, this,
                &AutoGainS1M1::in_widgetPage_attributeChanged);
    }
    setContentWidget(mStackedWidget);
    connect(mTimer, &QTimer::timeout, this, &AutoGainS1M1::in_mTimer_timeout);
    // mCurrentPage starts at -1, so this first call always switches.
    setPage(StartPage);
    // Fills every page with the English texts; a later setLanguage replaces them.
    setLanguage(QStringLiteral("English"));
}

AutoGainS1M1::~AutoGainS1M1() = default;

int AutoGainS1M1::exec()
{
    bool ok = false;
    double factor = AppSettingsSubject::readSetting("ScaleFactor").toDouble(&ok);
    if (!ok) {
        factor = 1.0;
    } else if (!DesignSize::usable(factor)) {
        qWarning() << "AutoGainS1M1::exec // ignoring the unusable scale factor" << factor;
        factor = 1.0;
    }
    // Never larger than the screen it opens on (the main window's).
    const QWidget* mainWindow = AppSettingsSubject::instance().mainWindow();
    const QSize base = gDesignSize.scaled(shadowSize(), 1.0);
    factor = ScreenFit::effectiveScale(factor, base, ScreenFit::room(*this, mainWindow));
    // Truncated to whole pixels: a base width of 301 at factor 1.5 gives 451.
    const QSize size(int(float(base.width()) * float(factor)), int(float(base.height()) * float(factor)));
    setMinimumSize(size);

    // The main window's centre; the screen's before there is a main window.
    QRect around;
    if (const QWidget* window = mainWindow) {
        around = window->geometry();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        around = screen->availableGeometry();
    }
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // getCoords yields the inclusive right and bottom edges, so (left + right) / 2 is the centre:
    // 0 to 1919 gives 959, and a window 300 wide then starts at 809.
    around.getCoords(&left, &top, &right, &bottom);
    setGeometry((left + right) / 2 - size.width() / 2, (top + bottom) / 2 - size.height() / 2, size.width(),
                size.height());
    // Reopening returns the wizard to the start page; setPage does nothing if that page is already
    // shown.
    setPage(StartPage);
    return FramelessWindow::exec();
}

void AutoGainS1M1::done(int result)
{
    // Stopping the timer first keeps a tick from changing pages after the window has closed.
    stopCountdown();
    FramelessWindow::done(result);
}

void AutoGainS1M1::reject()
{
    // Escape is a way out like Cancel, not a measured 0 dB.
    done(kCancelled);
}

void AutoGainS1M1::addLevel(float dB)
{
    // Reports that arrive outside a running countdown, before Start or after the last tick, are
    // dropped.
    if (mTimer->isActive()) {
        // Equal levels keep their order of arrival.
        mLevels.insert(mLevels.upper_bound(dB), dB);
    }
}

float AutoGainS1M1::result()
{
    if (mResultValid) {
        return mResult;
    }
    // With too few reports the result is 0 and is not cached, so a later call recomputes it. Under
    // the default range of -70 to -6 dB, this 0 leads to the failed page.
    if (int(mLevels.size()) < kSkipped + kAveraged) {
        return 0;
    }
    // mLevels is ordered largest first, so first is the 6th largest: with levels of -1 to -12 dB,
    // -1 to -5 are skipped and -6 to -10 average to -8.
    const auto first = std::next(mLevels.begin(), kSkipped);
    mResult = std::accumulate(first, std::next(first, kAveraged), 0.0f) / kAveraged;
    mResultValid = true;
    return mResult;
}

void AutoGainS1M1::setLanguage(const QString& language)
{
    const Texts* texts = language == QLatin1String("English")   ? &kEnglish
                         : language == QLatin1String("Chinese") ? &kChinese
                                                                : nullptr;
    if (!texts) {
        return;
    }
    // A language with no channel name gives an empty name, leaving only the two halves of the
    // detecting text.
    const QString channel = mChannelNames.value(language);
    auto* start = static_cast<AutoGainS1M1_WidgetS1M1*>(mPages.value(StartPage));
    start->setSeconds(QString());
    start->setHintText(text(texts->hint));
    start->setNoteText(text(texts->note));
    start->setButtonText(text(texts->start));
    auto* detecting = static_cast<AutoGainS1M1_WidgetS1M2*>(mPages.value(DetectingPage));
    // Only the detecting page shows the seconds left; the counters of the other pages are cleared.
    detecting->setSeconds(QString::number(mSeconds));
    detecting->setText(text(texts->detectingBefore) + channel + text(texts->detectingAfter));
    detecting->setButtonText(text(texts->cancel));
    auto* completed = static_cast<AutoGainS1M1_WidgetS1M3*>(mPages.value(CompletedPage));
    completed->setSeconds(QString());
    completed->setText(text(texts->completed));
    completed->setApplyText(text(texts->apply));
    completed->setBackText(text(texts->back));
    auto* failed = static_cast<AutoGainS1M1_WidgetS1M4*>(mPages.value(FailedPage));
    failed->setSeconds(QString());
    failed->setText(text(texts->failed));
    failed->setButtonText(text(texts->retry));
}

void AutoGainS1M1::applyFontToChildren(QWidget* widget, const QFont& font)
{
    // Recurses only through widget children, so the children of a non-widget child are never
    // visited.
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child)) {
            childWidget->setFont(font);
            applyFontToChildren(childWidget, font);
        }
    }
}

void AutoGainS1M1::setChannelNames(QHash<QString, QString> names)
{
    mChannelNames = std::move(names);
}

void AutoGainS1M1::setFont(const QFont& font)
{
    QWidget::setFont(font);
    applyFontToChildren(this, font);
}

void AutoGainS1M1::setAcceptRange(float minimum, float maximum)
{
    mAcceptMin = minimum;
    mAcceptMax = maximum;
}

void AutoGainS1M1::setName(const QString& name)
{
    setObjectName(name);
}

void AutoGainS1M1::setPage(int page)
{
    // Unknown keys and the page already shown are ignored, so the stacked widget is never set to a
    // missing page.
    if (page == mCurrentPage || !mPages.contains(page)) {
        return;
    }
    mCurrentPage = page;
    mStackedWidget->setCurrentWidget(mPages.value(page));
}

void AutoGainS1M1::restartCountdown()
{
    // A restart during a countdown drops the levels collected so far, and QTimer::start restarts a
    // running timer, so the full 15 seconds run again.
    mSeconds = kCountdownSeconds;
    mLevels.clear();
    mResultValid = false;
    mPages.value(DetectingPage)->setSeconds(QString::number(mSeconds));
    mTimer->start(1000);
}

void AutoGainS1M1::stopCountdown()
{
    mTimer->stop();
}

void AutoGainS1M1::in_widgetPage_attributeChanged(QString, QString attribute, QString value)
{
    // The checks match prefixes, so any attribute that begins with these words counts.
    if (attribute.startsWith(QLatin1String("Retry"))) {
        // A new measurement without a second gain reset.
        attribute = QStringLiteral("Start");
        value = QStringLiteral("0");
    }
    if (attribute.startsWith(QLatin1String("Start"))) {
        // Only a Start whose value is not "0" asks the owner to reset the gain; Retry reaches this
        // point with "0".
        if (value != QLatin1String("0")) {
            emit attributeChanged(QStringLiteral("Start"), QStringLiteral("1"));
        }
        setPage(DetectingPage);
        restartCountdown();
    } else if (attribute.startsWith(QLatin1String("Cancel")) || attribute.startsWith(QLatin1String("Abandon"))) {
        done(kCancelled);
    } else if (attribute.startsWith(QLatin1String("Apply"))) {
        // Gives the level in tenths of a dB, truncated toward zero: -8.37 gives -83.
        done(int(result() * 10));
    }
}

void AutoGainS1M1::in_mTimer_timeout()
{
    --mSeconds;
    mPages.value(DetectingPage)->setSeconds(QString::number(mSeconds));
    // After 15 ticks, about 15 seconds, mSeconds reaches 0.
    if (mSeconds > 0) {
        return;
    }
    stopCountdown();
    const float level = result();
    // The 0.000001 margin keeps a level that equals a bound, such as -6 dB, inside the range
    // despite float rounding.
    const int next = level >= mAcceptMin - 0.000001f && level <= mAcceptMax + 0.000001f ? CompletedPage : FailedPage;
    // Because this is the context object, the page change is dropped if the window is destroyed
    // within the 50 ms.
    QTimer::singleShot(50, this, [this, next] { setPage(next); });
}
