/*
 * A drop-down button whose list holds one check-box row per item, each row a check box inside a
 * transparent widget carried by a QWidgetAction. addItem and setLanguage keep the widest text
 * current and then call relayout. resizeEvent turns the button's size, that widest text and the
 * font into the style sheets, minimum sizes and fitted fonts of the button, the list and every
 * box. The list is filtered for its Show event, where listPosition moves it below the button's
 * bottom-right corner on that corner's screen.
 */
#include "widgets/selectors/toolbuttons/ToolButtonS1M3.h"

#include "app/GlobalFont.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QWidgetAction>

ToolButtonS1M3::ToolButtonS1M3(QWidget* parent) : DropDownButton(parent)
{
    // The filter lets eventFilter reposition the list each time it is shown.
    mMenu.installEventFilter(this);
}

ToolButtonS1M3& ToolButtonS1M3::addItem(const QString& name, const QHash<QString, QString>& texts)
{
    // Rows start 1.5 button heights tall; resizeEvent later raises every row's minimum to 1.7
    // heights.
    const int h = height();
    mWidestText = GlobalFont::widerText(mWidestText, name);
    auto* checkBox = new QCheckBox(name);
    checkBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* row = new QWidget;
    row->setStyleSheet("QWidget { background-color: transparent; }");
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->setMinimumHeight(int(1.5 * h));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 0, 0, 6);
    layout->setSpacing(0);
    layout->addWidget(checkBox);
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(row);
    mMenu.addAction(action);
    // Both hashes are keyed by the name, which setLanguage uses to pair each box with its texts;
    // the row widget itself goes to the action through setDefaultWidget.
    mCheckBoxes.insert(name, checkBox);
    mItemTexts.insert(name, texts);
    relayout();
    return *this;
}

ToolButtonS1M3& ToolButtonS1M3::setLanguage(const QString& language)
{
    mWidestText.clear();
    for (auto it = mCheckBoxes.cbegin(); it != mCheckBoxes.cend(); ++it) {
        // mWidestText was cleared above, so it ends as the widest of the texts applied in this
        // pass.
        const auto texts = mItemTexts.constFind(it.key());
        if (texts == mItemTexts.cend() || !texts->contains(language)) {
            continue;
        }
        const QString text = texts->value(language);
        it.value()->setText(text);
        mWidestText = GlobalFont::widerText(mWidestText, text);
    }
    relayout();
    return *this;
}

ToolButtonS1M3& ToolButtonS1M3::setImage(const QString& path)
{
    mImage = path;
    relayout();
    return *this;
}

ToolButtonS1M3& ToolButtonS1M3::setTextColor(const QColor& color)
{
    storeTextColor(color);
    return *this;
}

ToolButtonS1M3& ToolButtonS1M3::setFont(const QFont& font)
{
    mFont = font;
    relayout();
    return *this;
}

void ToolButtonS1M3::in_mMenu_triggered(QAction* action)
{
    emit actionChanged(action->text());
}

int ToolButtonS1M3::checkBoxPadding(int height)
{
    // Height / 6, except that results below 5 become 4: h = 24 gives 4, h = 18 gives 4 rather than
    // 3, and h = 36 gives 6.
    return height / 6 < 5 ? 4 : height / 6;
}

// Example for x: corner x 1000 and a list 200 wide give x 800; a corner past the right edge is
// first pulled back to that edge.
QPoint ToolButtonS1M3::listPosition(const QSize& list, const QPoint& corner, int buttonHeight, const QRect& available)
{
    // Right edges meet; the list never starts left of the screen.
    const int x = std::max(std::min(corner.x(), available.right()) - list.width(), available.left());
    // Example: a list 300 high, corner y 1000, bottom 1079: 1300 overflows, so for a 30-pixel
    // button the list goes above it at 1000 - 30 - 300 = 670; if that were above the top, it would
    // be pinned to the bottom edge.
    int y = corner.y();
    if (y + list.height() > available.bottom()) {
        y = corner.y() - buttonHeight - list.height();
        if (y < available.top()) {
            y = available.bottom() - list.height();
        }
    }
    return QPoint(x, y);
}

bool ToolButtonS1M3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &mMenu && event->type() == QEvent::Show) {
        // The button's bottom-right corner in global coordinates picks the screen, falling back to
        // the primary screen when the point lies on no screen.
        const QPoint corner = mToolButton.mapToGlobal(QPoint(mToolButton.width(), mToolButton.height()));
        QScreen* screen = QGuiApplication::screenAt(corner);
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen) {
            mMenu.move(listPosition(mMenu.sizeHint(), corner, mToolButton.height(), screen->availableGeometry()));
        }
    }
    // The event is never consumed, so the menu still shows normally after the move.
    return QWidget::eventFilter(watched, event);
}

void ToolButtonS1M3::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    const int w = width();
    const int h = height();
    mToolButton.setGeometry(0, 0, w, h);
    // The image and text colour go into the button's style sheet, and the menu indicator is hidden
    // by a zero width.
    mToolButton.setStyleSheet(QString("QToolButton {   background-color: transparent;   image: url(%1);"
                                      "   border: none;   color: %2;}"
                                      "QToolButton::menu-indicator {   image: none;   width: 0px;"
                                      "   subcontrol-origin: padding;   subcontrol-position: right center;}")
                                  .arg(mImage, mTextColor));
    // First fit: the widest text into the whole button, giving the advance that sizes the list.
    mFont.setPointSize(GlobalFont::fitPointSize(std::as_const(mFont), mWidestText, QRect(0, 0, w, h)));
    const int advance = QFontMetrics(mFont).horizontalAdvance(mWidestText);
    const int g = w / 10;
    // Example: w 100, h 30 and an advance of 60 give g 10 and itemWidth max(78, 60 + 40 + 60) =
    // 160, so the menu's minimum width becomes 170.
    const int itemWidth = std::max(w - 2 * g - 2, advance + 4 * g + 2 * h);
    const QString listStyle = QString("QMenu::indicator {   image: none;   width: 0px;}"
                                      "QMenu::item {   background-color: transparent;   width: %1px;   height: %2px;"
                                      "   margin: 0px;   padding: %3px;}"
                                      "QMenu::item:selected {   background-color: rgb(66, 66, 66);}")
                                  .arg(itemWidth)
                                  .arg(2 * h)
                                  .arg(g);
    mMenu.setStyleSheet(listStyle);
    mMenu.setMinimumWidth(itemWidth + g);
    // Second fit: the same text into one item's width and the button's height, and this font is
    // then set on the button, the list and every box.
    mFont.setPointSize(GlobalFont::fitPointSize(std::as_const(mFont), mWidestText, QRect(0, 0, itemWidth, h)));
    mToolButton.setFont(mFont);
    mMenu.setFont(mFont);
    for (QAction* action : mMenu.actions()) {
        action->setFont(mFont);
        if (auto* widgetAction = qobject_cast<QWidgetAction*>(action); widgetAction && widgetAction->defaultWidget()) {
            // Overrides the 1.5-height minimum that addItem set.
            widgetAction->defaultWidget()->setMinimumHeight(int(1.7 * h));
        }
        if (QMenu* submenu = action->menu()) {
            submenu->setStyleSheet(listStyle);
            submenu->setFont(mFont);
        }
    }
    // Horizontal padding is g, vertical padding is checkBoxPadding(h), and the indicator is h
    // pixels square.
    const QString checkBoxStyle =
        QString("QCheckBox { background-color: transparent; color: rgb(216, 216, 216); padding: %2px %1px; }"
                "QCheckBox::indicator { width: %3px; height: %3px; margin-left: 0px; margin-right: 0px; }"
                "QCheckBox::indicator:unchecked { image: url(:/Icon/CheckBox_Uncheck.svg); }"
                "QCheckBox::indicator:checked { image: url(:/Icon/CheckBox_Checked.svg); }")
            .arg(g)
            .arg(checkBoxPadding(h))
            .arg(h);
    for (QCheckBox* checkBox : std::as_const(mCheckBoxes)) {
        checkBox->setFont(mFont);
        checkBox->setStyleSheet(checkBoxStyle);
    }
}
