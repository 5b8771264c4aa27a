/*
 * Builds a self-deleting Qt::Popup frame around a list of the choices, scrolled by a
 * JumpScrollBar. A click on a row goes through choose, which reports the row to the callback and
 * then closes the frame. showBelow sizes the list from the number of choices and places the frame
 * through placeFor on the anchor's screen.
 */
#include "hifi/sidebar/SidebarChoicePopup.h"

#include "hifi/sidebar/JumpScrollBar.h"

#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Arguments in order: border width, row height (also the handle's minimum height), left padding,
// scroll bar width and handle radius. They are filled with 1, 28, 8, 6 and 3.
const char* const kListSheet =
    "QListWidget { background: #20242a; border: %1px solid rgba(255,255,255,42); color: #edf2f7; outline: 0; }"
    "QListWidget::item { height: %2px; padding-left: %3px; }"
    "QListWidget::item:selected, QListWidget::item:hover { background: rgba(80,132,210,120); }"
    "QListWidget QScrollBar:vertical { background: transparent; width: %4px; margin: 0; }"
    "QListWidget QScrollBar::handle:vertical { background: rgba(237,242,247,95); border-radius: %5px; "
    "min-height: %2px; }"
    "QListWidget QScrollBar::handle:vertical:hover { background: rgba(237,242,247,135); }"
    "QListWidget QScrollBar::add-line:vertical, QListWidget QScrollBar::sub-line:vertical { height: 0; border: none; "
    "background: transparent; }"
    "QListWidget QScrollBar::add-page:vertical, QListWidget QScrollBar::sub-page:vertical { background: transparent; }";

} // namespace

SidebarChoicePopup::SidebarChoicePopup(QWidget* parent, const QStringList& choices, std::function<void(int)> onChosen)
    : QFrame(parent, Qt::Popup), mOnChosen(std::move(onChosen)), mChoices(choices)
{
    setObjectName(QStringLiteral("sidebar.choice.popup"));
    if (parent != nullptr) {
        setFont(parent->font());
    }
    setFrameShape(QFrame::NoFrame);
    // Closing deletes the pop-up, so a pointer to it must not be kept after choose.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    mList = new QListWidget(this);
    mList->setObjectName(QStringLiteral("sidebar.choice.list"));
    mList->setFocusPolicy(Qt::NoFocus);
    mList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mList->setUniformItemSizes(true);
    // The replacement bar makes a click on the track jump the handle there instead of paging.
    mList->setVerticalScrollBar(new JumpScrollBar(Qt::Vertical, mList));
    mList->setStyleSheet(QString::fromLatin1(kListSheet).arg(1).arg(kRowHeight).arg(8).arg(6).arg(3));
    mList->addItems(choices);
    layout->addWidget(mList);
    QObject::connect(mList, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { choose(mList->row(item)); });
}

SidebarChoicePopup::~SidebarChoicePopup() = default;

void SidebarChoicePopup::choose(int row)
{
    // With an empty callback the pop-up only closes.
    if (mOnChosen) {
        mOnChosen(row);
    }
    close();
}

QPoint SidebarChoicePopup::placeFor(QWidget* anchor, const QSize& size, const QRect& available)
{
    // The pop-up sits kGap below the anchor, or kGap above it when its bottom would pass the
    // available area's bottom. x is clamped so the right edge stays inside; the left bound wins
    // when the pop-up is wider than the area. For example, area right 1919, width 200 and anchor x
    // 1800 give x 1719.
    QPoint p = anchor->mapToGlobal(QPoint(0, anchor->height() + kGap));
    if (available.isValid()) {
        if (p.y() + size.height() > available.bottom()) {
            p.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - size.height() - kGap);
        }
        p.setX(std::max(std::min(p.x(), available.right() - size.width()), available.left()));
    }
    return p;
}

void SidebarChoicePopup::showBelow(QWidget* anchor)
{
    const int rows = int(mChoices.size());
    // Below 4 rows the height is 28 per row plus 2 for the 1 px border, so 3 rows give 86. From 4
    // rows up it stays at 114, four rows, and the list scrolls.
    mList->setFixedHeight(rows < 4 ? kRowHeight * rows + 2 : 114);
    // The frame's height equals the list's because the layout has no margins or spacing.
    setFixedSize(anchor->width(), mList->height());
    const QScreen* screen = anchor->screen();
    const QPoint p = placeFor(anchor, size(), screen ? screen->availableGeometry() : QRect());
    show();
    move(p);
}
