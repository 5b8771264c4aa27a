/*
 * Fills the box with a frame and covers it with a "+" button; setItems() makes hidden item
 * buttons, and the available ones are counted and laid out as a vertically centred column. A click
 * on "+" hides it and shows the available buttons, and that hidden "+" is what isOpen() tests.
 * While the box is open, its own filter starts the close timer on Leave and stops it on Enter.
 * relayout() calls resizeEvent() directly, so any change of items, font or size percentages
 * repositions the buttons at once.
 */
#include "ButtonBoxS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/Teardown.h"
#include "widgets/buttons/rows/PushButtonRowStyle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QResizeEvent>

#include <algorithm>

namespace {

const char* const kFrameStyle = "QFrame {   background-color: #161616;   border-radius: 8px;}";
const char* const kAdditionStyle = "QPushButton {   color: rgb(161, 161, 161);   background-color: transparent;}"
                                   "QPushButton:hover {   color: rgb(255, 255, 255);}";
const char* const kItemStyle = "QPushButton {   color: rgb(161, 161, 161);   background-color: transparent;}"
                               "QPushButton:hover {   color: rgb(67, 207, 124);}";

} // namespace

ButtonBoxS1M1::ButtonBoxS1M1(QWidget* parent) : QWidget(parent), mButtonAddition(QStringLiteral("+"))
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("ButtonBoxS1M1"));
    }
    resize(140, 280);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(60, 220);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    mFrame = new QFrame(this);
    mFrame->setObjectName(QStringLiteral("frame"));
    mFrame->setFrameShape(QFrame::StyledPanel);
    mFrame->setFrameShadow(QFrame::Raised);
    grid->addWidget(mFrame, 0, 0);
    setWindowTitle(QCoreApplication::translate("ButtonBoxS1M1", "Form"));

    resize(minimumSize());
    setStyleSheet(PushButtonRowStyle::flatButtons());
    mFrame->setStyleSheet(QLatin1String(kFrameStyle));
    // The member "+" becomes a child here; being a member, it is destroyed with the box's members,
    // which takes it out of the child list before ~QWidget deletes the remaining children.
    mButtonAddition.setParent(this);
    mButtonAddition.setObjectName(QStringLiteral("mButtonAddition"));
    mButtonAddition.setStyleSheet(QLatin1String(kAdditionStyle));
    mButtonAddition.setFocusPolicy(Qt::NoFocus);
    // Single shot, so each Leave closes the box at most once, one kCloseDelayMs later.
    mTimer.setSingleShot(true);
    mTimer.setInterval(kCloseDelayMs);
    connect(&mTimer, &QTimer::timeout, this, &ButtonBoxS1M1::in_mTimer_timeout, Qt::UniqueConnection);
    connect(&mButtonAddition, &QPushButton::clicked, this, &ButtonBoxS1M1::in_mButtonAddition_clicked,
            Qt::UniqueConnection);
    // The box filters its own events, so Enter and Leave reach eventFilter() before the widget's
    // own handlers.
    installEventFilter(this);
}

ButtonBoxS1M1::~ButtonBoxS1M1()
{
    // Removing the "+" button, a member, tells the box's own filter.
    beginTeardown(*this);
}

ButtonBoxS1M1& ButtonBoxS1M1::setItems(const QStringList& names)
{
    // The new buttons all start unavailable, so a count of zero is exact, and the widest text
    // restarts so that the font fits only the new names.
    mAvailableCount = 0;
    mWidestText.clear();
    for (const Item& item : mButtonListAll) {
        // Later, not now: the owner may set the items while one of these buttons is reporting its click.
        item.button->hide();
        // Disconnecting first keeps a button that is waiting for deletion from reporting a click
        // to the box.
        item.button->disconnect(this);
        item.button->deleteLater();
    }
    mButtonListAll.clear();
    for (const QString& name : names) {
        auto* button = new QPushButton(name, this);
        button->setObjectName(name);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        button->setStyleSheet(QLatin1String(kItemStyle));
        connect(button, &QPushButton::clicked, this, &ButtonBoxS1M1::in_mButtonListAll_clicked, Qt::UniqueConnection);
        mButtonListAll.push_back({false, button});
        // resizeEvent() fits one point size to this longest name, so every item button shares the
        // same font.
        mWidestText = GlobalFont::widerText(mWidestText, name);
    }
    return *this;
}

ButtonBoxS1M1& ButtonBoxS1M1::setAvailableItems(const QStringList& names)
{
    for (Item& item : mButtonListAll) {
        // An item not named here is hidden at once even while the box is open; a newly available
        // item shows only the next time "+" opens the box.
        item.available = names.contains(item.button->objectName());
        if (!item.available) {
            item.button->hide();
        }
    }
    countAvailable();
    relayout();
    return *this;
}

ButtonBoxS1M1& ButtonBoxS1M1::addAvailableItem(const QString& name)
{
    for (Item& item : mButtonListAll) {
        if (item.button->objectName() == name) {
            // There is no break, so every item with this name becomes available; recounting
            // afterwards rather than incrementing keeps an item that was already available from
            // being counted twice.
            item.available = true;
        }
    }
    countAvailable();
    relayout();
    return *this;
}

ButtonBoxS1M1& ButtonBoxS1M1::setFont(const QFont& font)
{
    mFont = font;
    relayout();
    return *this;
}

ButtonBoxS1M1& ButtonBoxS1M1::setAdditionButtonSize(int widthPercent, int heightPercent)
{
    mAdditionWidthPercent = widthPercent;
    mAdditionHeightPercent = heightPercent;
    relayout();
    return *this;
}

void ButtonBoxS1M1::countAvailable()
{
    mAvailableCount = 0;
    for (const Item& item : mButtonListAll) {
        mAvailableCount += item.available ? 1 : 0;
    }
}

void ButtonBoxS1M1::relayout()
{
    // Old and new sizes are the same because resizeEvent() ignores the event and reads width() and
    // height() itself.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void ButtonBoxS1M1::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    const int width = this->width();
    const int height = this->height();
    // "+" covers the whole box, so a click anywhere on the closed box opens it.
    mButtonAddition.setGeometry(0, 0, width, height);
    // Example: width 200 at 90 percent gives 180, and 20 percent of that gives a height of 36.
    const int buttonWidth = int(float(width / 100.0) * mAdditionWidthPercent);
    const int buttonHeight = int(buttonWidth / 100.0 * mAdditionHeightPercent);

    // The "+" glyph is fitted to a quarter of the width; mFont is then refitted so that the widest
    // item name fits inside one item button.
    mFont.setPointSize(GlobalFont::fitPointSizeToWidth(std::as_const(mFont), QStringLiteral("+"), width / 4));
    mButtonAddition.setFont(mFont);
    mFont.setPointSize(
        GlobalFont::fitPointSize(std::as_const(mFont), mWidestText, QRect(0, 0, buttonWidth, buttonHeight)));

    const int count = mAvailableCount;
    // A gap of an eighth of the button height: 36 gives 4.
    const int gap = buttonHeight / 8;
    const int x = (width - buttonWidth) / 2;
    // This centres a column of count buttons and count - 1 gaps; for example, height 300 with 3
    // buttons of 36 and gaps of 4 gives (-8 - 108 + 300) / 2 = 92.
    int y = ((1 - count) * gap - count * buttonHeight + height) / 2;
    for (const Item& item : mButtonListAll) {
        if (item.available) {
            item.button->setGeometry(x, y, buttonWidth, buttonHeight);
            item.button->setFont(mFont);
            y += buttonHeight + gap;
        }
    }
}

void ButtonBoxS1M1::in_mButtonAddition_clicked()
{
    // With nothing available the box stays closed and "+" stays visible.
    if (mAvailableCount == 0) {
        return;
    }
    mButtonAddition.hide();
    for (const Item& item : mButtonListAll) {
        if (item.available) {
            item.button->show();
        }
    }
}

void ButtonBoxS1M1::in_mTimer_timeout()
{
    // Closing shows "+" again and hides every available button.
    mButtonAddition.show();
    for (const Item& item : mButtonListAll) {
        if (item.available) {
            item.button->hide();
        }
    }
}

void ButtonBoxS1M1::in_mButtonListAll_clicked()
{
    // The clicked button's own item, even where two items share a name; a
    // button whose item is no longer available picks nothing.
    const auto picked = std::find_if(mButtonListAll.begin(), mButtonListAll.end(),
                                     [this](const Item& item) { return item.available && item.button == sender(); });
    if (picked == mButtonListAll.end()) {
        return;
    }
    // The item is marked unavailable and recounted before the signal, so a slot reading
    // availableCount() sees the new count; if this was the last item, the box stays open and empty
    // until the timer closes it.
    picked->available = false;
    picked->button->hide();
    countAvailable();
    const QString name = picked->button->objectName();
    emit attributeChanged(name, QString(), QString());
    relayout();
}

bool ButtonBoxS1M1::eventFilter(QObject* watched, QEvent* event)
{
    // While the box is open, Enter and Leave are swallowed; while it is closed they pass on.
    if (watched == this && isOpen()) {
        if (event->type() == QEvent::Leave) {
            // start() restarts a running timer, so each Leave waits the full delay again.
            mTimer.start();
            return true;
        }
        if (event->type() == QEvent::Enter) {
            mTimer.stop();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
