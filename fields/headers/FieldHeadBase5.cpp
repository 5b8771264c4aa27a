/*
 * Puts the sample rate and buffer size behind one icon-only button, as two checkable submenus of
 * that button's popup menu. Each submenu is described by a Choice: its menu, its exclusive action
 * group, its list of decimal texts, its current text and the object name it reports under.
 * setList, rebuild and choose all work through a Choice, so they serve both submenus the same way.
 * setList replaces a list and its current value, then rebuilds the entries. A click goes through
 * choose, which stores the clicked text, rebuilds and reports it. The menu style depends on the
 * bar's and the button's heights, so it is applied again on every resize.
 */
#include "fields/headers/FieldHeadBase5.h"

#include "fields/headers/HeadAudio.h"
#include "widgets/SharedResources.h"

#include <QResizeEvent>

// The submenus are children of the more menu and the action groups are children of the bar, so Qt
// deletes them along with their parents.
FieldHeadBase5::FieldHeadBase5(QWidget* parent)
    : FieldHeadNameBar(parent), mMenuSampleRate(new QMenu(&mMenuMore)), mMenuBufferSize(new QMenu(&mMenuMore)),
      mActionGroupSampleRate(new QActionGroup(this)), mActionGroupBufferSize(new QActionGroup(this))
{
    mToolButtonMore.setParent(this);
    mToolButtonMore.setFocusPolicy(Qt::NoFocus);
    mToolButtonMore.setIcon(sharedIcon(QStringLiteral(":/Icon/more_2.svg")));
    // InstantPopup opens the menu on any press, so the button has no click action of its own.
    mToolButtonMore.setPopupMode(QToolButton::InstantPopup);
    mToolButtonMore.setMenu(&mMenuMore);
    // The style sheet drops the button's background and frame and hides the drop-down arrow that a
    // button with a menu would otherwise draw.
    mToolButtonMore.setStyleSheet(QStringLiteral("QToolButton { background-color: transparent; border: none; }"
                                                 "QToolButton::menu-indicator { image: none; width: 0px; }"));
    // An exclusive group lets only one entry in each submenu be checked at a time.
    for (QActionGroup* group : {mActionGroupSampleRate, mActionGroupBufferSize}) {
        group->setExclusive(true);
    }
    // Clicks are taken from the whole submenu rather than from each action, so the entries that
    // later rebuilds create need no connections of their own.
    connect(mMenuSampleRate, &QMenu::triggered, this, [this](QAction* action) { choose(sampleRateChoice(), action); });
    connect(mMenuBufferSize, &QMenu::triggered, this, [this](QAction* action) { choose(bufferSizeChoice(), action); });
    applyMenuStyle();
    // setLanguage reaches applySelectorLanguage, which puts the two titled submenus into the more
    // menu, and then runs a layout. Both lists are still empty here, so these rebuilds leave the
    // submenus empty until a list is set.
    setLanguage(mLanguage);
    rebuild(sampleRateChoice());
    rebuild(bufferSizeChoice());
}

FieldHeadBase5::Choice FieldHeadBase5::sampleRateChoice()
{
    // The Choice holds pointers into this object's members, so it is only valid while the bar
    // exists.
    return {mMenuSampleRate, mActionGroupSampleRate, &mSampleRateList, &mSampleRate, &HeadAudio::kSampleRate};
}

FieldHeadBase5::Choice FieldHeadBase5::bufferSizeChoice()
{
    return {mMenuBufferSize, mActionGroupBufferSize, &mBufferSizeList, &mBufferSize, &HeadAudio::kBufferSize};
}

FieldHeadBase5& FieldHeadBase5::setSampleRateList(const QList<quint32>& rates, quint32 current)
{
    setList(sampleRateChoice(), rates, current);
    return *this;
}

FieldHeadBase5& FieldHeadBase5::setBufferSizeList(const QList<quint32>& sizes, quint32 current)
{
    setList(bufferSizeChoice(), sizes, current);
    return *this;
}

void FieldHeadBase5::setList(const Choice& choice, const QList<quint32>& values, quint32 current)
{
    choice.list->clear();
    for (quint32 value : values) {
        choice.list->append(QString::number(value));
    }
    *choice.current = QString::number(current);
    // Example: values 44100 and 48000 with current 96000 give the texts "44100" and "48000". Since
    // "96000" is not among them, the current value becomes "44100".
    if (!choice.list->isEmpty() && !choice.list->contains(*choice.current)) {
        *choice.current = choice.list->first();
    }
    rebuild(choice);
}

void FieldHeadBase5::rebuild(const Choice& choice)
{
    // The entries go once the event loop runs: a rebuild may come from
    // inside the click on one of them.
    for (QAction* action : choice.menu->actions()) {
        choice.group->removeAction(action);
        choice.menu->removeAction(action);
        action->deleteLater();
    }
    for (const QString& text : std::as_const(*choice.list)) {
        auto* action = new QAction(text, choice.menu);
        // The text is stored as the action's data, which choose reads back. Only the entry equal
        // to the current text starts checked.
        action->setData(text);
        action->setCheckable(true);
        action->setChecked(text == *choice.current);
        choice.menu->addAction(action);
        choice.group->addAction(action);
    }
}

void FieldHeadBase5::choose(const Choice& choice, QAction* action)
{
    // A null action is ignored, and nothing is reported for it.
    if (!action) {
        return;
    }
    *choice.current = action->data().toString();
    rebuild(choice);
    // Reported as the HeadAudio object name of this submenu, the attribute "ItemChanged" and the
    // chosen decimal text.
    emit attributeChanged(*choice.objectName, QStringLiteral("ItemChanged"), *choice.current);
}

void FieldHeadBase5::applySelectorFont()
{
    mLineEditWorkspace.setFont(mFont);
    // The menus are styled again because applyMenuStyle also sets each menu's font.
    applyMenuStyle();
}

void FieldHeadBase5::applySelectorLanguage(bool chinese)
{
    mMenuSampleRate->setTitle(chinese ? QStringLiteral("采样率") : QStringLiteral("Sample Rate"));
    mMenuBufferSize->setTitle(chinese ? QStringLiteral("缓冲区大小") : QStringLiteral("Buffer Size"));
    mLineEditWorkspace.setPlaceholderText(chinese ? QStringLiteral("输入工作区名称")
                                                  : QStringLiteral("Workspace name"));
    // The more menu is emptied and refilled, so repeated language changes do not add the submenus
    // a second time. The titles set above show on the refilled entries.
    mMenuMore.clear();
    mMenuMore.addMenu(mMenuSampleRate);
    mMenuMore.addSeparator();
    mMenuMore.addMenu(mMenuBufferSize);
}

int FieldHeadBase5::layoutSelectors(int right, const Metrics& metrics)
{
    for (QMenu* menu : {&mMenuMore, mMenuSampleRate, mMenuBufferSize}) {
        menu->setFont(mFont);
    }
    const int side = metrics.large;
    // Example: a bar 50 high gives m 5, large 40 and largeTop 5. With right at 300, the square
    // button sits at x 230, 40 by 40, and 230 becomes the left edge handed back.
    mToolButtonMore.setGeometry(right - 6 * metrics.m - side, metrics.largeTop, side, side);
    mToolButtonMore.setIconSize(QSize(side, side));
    return mToolButtonMore.x();
}

void FieldHeadBase5::resizeEvent(QResizeEvent* event)
{
    FieldHeadNameBar::resizeEvent(event);
    // The base layout has just resized the button, and the button's height sets the height of the
    // menu items.
    applyMenuStyle();
}

void FieldHeadBase5::applyMenuStyle()
{
    const QString rule = QStringLiteral("\n        ");
    const QString style =
        rule +
        QStringLiteral("QMenu{ background:rgb(45,45,45); color:rgb(166,166,166); border: 1px solid rgb(130, "
                       "135, 144); border-radius:3px; }") +
        rule + QStringLiteral("QMenu::item { padding: 5px 20px 5px 10px; height: %2px; }") + rule +
        QStringLiteral("QMenu::item:selected { background:rgb(66,66,66); }") + rule +
        QStringLiteral("QMenu::separator { height: 2px; background: rgb(62, 62, 62); margin: 0px 5px 0px 5px; }") +
        rule + QStringLiteral("QMenu::indicator { width: %1px; height: %1px; }") + QStringLiteral("\n    ");
    // arg fills %1 first, so the indicator size is a quarter of the bar's height but at least 12:
    // a 40-high bar gives 10, which is raised to 12. The item height is the button's height.
    const QString sheet = style.arg(qMax(height() / 4, 12)).arg(mToolButtonMore.height());
    for (QMenu* menu : {&mMenuMore, mMenuSampleRate, mMenuBufferSize}) {
        menu->setStyleSheet(sheet);
        menu->setFont(mFont);
    }
}
