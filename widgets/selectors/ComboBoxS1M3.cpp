#include "widgets/selectors/ComboBoxS1M3.h"

#include "widgets/Restyle.h"
#include "widgets/SharedResources.h"
#include "widgets/selectors/RightAlignDelegate.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const char kArrow[] = ":/Icon/down.svg";
const char kArrowHover[] = ":/Icon/downHover.svg";

} // namespace

ComboBoxS1M3::ComboBoxS1M3(QWidget* parent, Qt::Alignment alignment, const QColor& textColor)
    : QComboBox(parent), mTextColor(textColor)
{
    // The sheet goes on before the box makes its line edit and list: on a
    // box with children a new sheet re-polishes each of them.
    applySheet();
    setItemDelegate(new RightAlignDelegate(this));
    setEditable(true);
    // The box takes the width of its widest entry whenever the entries
    // change: owners fill them in, or re-text them for a language, after the
    // box is first shown.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QLineEdit* edit = lineEdit();
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setStyleSheet("background: transparent; border: none; color: white;");
    edit->setAlignment(alignment);
    edit->installEventFilter(this);
    // Entries share one font and height: the hidden list lays itself out on
    // every restyle of the box or its tree, so measure one entry, not all.
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    mPopupFrame = view()->parent();
    mPopupFrame->installEventFilter(this);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_NoMousePropagation);
}

ComboBoxS1M3& ComboBoxS1M3::setFont(const QFont& font)
{
    QComboBox::setFont(font);
    if (lineEdit()) {
        lineEdit()->setFont(font);
    }
    return *this;
}

ComboBoxS1M3& ComboBoxS1M3::setIndicatorScale(double scale)
{
    mIndicatorScale = scale;
    fitLineEdit();
    return *this;
}

ComboBoxS1M3& ComboBoxS1M3::setTextColor(const QColor& color)
{
    if (color != mTextColor) {
        mTextColor = color;
        applySheet();
    }
    return *this;
}

bool ComboBoxS1M3::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::HoverEnter || type == QEvent::HoverMove || type == QEvent::HoverLeave) {
        const bool over =
            type != QEvent::HoverLeave && arrowStrip().contains(static_cast<QHoverEvent*>(event)->position().toPoint());
        if (over != mArrowHovered) {
            mArrowHovered = over;
            update(arrowStrip());
        }
    }
    return QComboBox::event(event);
}

bool ComboBoxS1M3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        showPopup();
        return true;
    }
    if (watched == mPopupFrame) {
        if (event->type() == QEvent::MouseButtonRelease) {
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            // The press that closes the list must not reopen it at once.
            static_cast<QWidget*>(mPopupFrame)->setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBoxS1M3::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    showPopup();
}

void ComboBoxS1M3::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void ComboBoxS1M3::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    fitLineEdit();
}

QSize ComboBoxS1M3::sizeHint() const
{
    return QComboBox::sizeHint() + QSize(arrowSide(), 0);
}

QSize ComboBoxS1M3::minimumSizeHint() const
{
    return QComboBox::minimumSizeHint() + QSize(arrowSide(), 0);
}

void ComboBoxS1M3::showPopup()
{
    const QString width = QString::number(arrowExtent() / 3, 'g', QLocale::FloatingPointShortest);
    restyle(view()->verticalScrollBar(),
            QStringLiteral("QScrollBar:vertical{width:%1px;}QScrollBar::handle:vertical{width:%1px;}").arg(width));
    QComboBox::showPopup();
}

void ComboBoxS1M3::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    const int side = arrowSide();
    if (side <= 0) {
        return;
    }
    QPainter painter(this);
    // Centred in its strip, as a drop-down sub-control's arrow would be.
    const QRect arrow(width() - side, height() / 2 - side / 2, side, side);
    sharedIcon(QString::fromLatin1(mArrowHovered ? kArrowHover : kArrow)).paint(&painter, arrow);
}

double ComboBoxS1M3::arrowExtent() const
{
    return height() * mIndicatorScale;
}

int ComboBoxS1M3::arrowSide() const
{
    return qRound(arrowExtent());
}

QRect ComboBoxS1M3::arrowStrip() const
{
    const int side = arrowSide();
    return QRect(width() - side, 0, side, height());
}

void ComboBoxS1M3::applySheet()
{
    // Nothing here may follow the size: see the class comment.
    const QString sheetA =
        QString("QComboBox{border:none;background:transparent;color:rgb(%1,%2,%3);}"
                "QComboBox::drop-down{border:none;subcontrol-origin:padding;subcontrol-position:top right;width:0px;}"
                "QComboBox QScrollBar:vertical{background:#2e2e2e;border-radius:0px;padding-top:3px;"
                "padding-bottom:3px;}"
                "QComboBox QScrollBar::handle:vertical{border-radius:3px;background:rgb(112,112,112);}"
                "QComboBox QScrollBar::handle:vertical:hover{background:rgb(112,112,112);}"
                "QComboBox QScrollBar::add-line:vertical{border:none;}"
                "QComboBox QScrollBar::sub-line:vertical{border:none;}"
                "QComboBox QScrollBar::add-page:vertical{background:none;}"
                "QComboBox QScrollBar::sub-page:vertical{background:none;}")
            .arg(mTextColor.red())
            .arg(mTextColor.green())
            .arg(mTextColor.blue());
    const QString sheetB = QString("QComboBox QAbstractItemView{background:#2e2e2e;color:rgb(%1,%2,%3);"
                                   "border:1px solid #555;border-radius:5px;"
                                   "selection-background-color:rgb(66,66,66);outline:0;}")
                               .arg(mTextColor.red())
                               .arg(mTextColor.green())
                               .arg(mTextColor.blue());
    restyle(this, sheetA + sheetB);
}

void ComboBoxS1M3::fitLineEdit()
{
    QLineEdit* edit = lineEdit();
    const int editWidth = qMax(0, int(width() - 0.8 * arrowExtent()));
    if (edit && (edit->minimumWidth() != editWidth || edit->maximumWidth() != editWidth)) {
        edit->setFixedWidth(editWidth);
    }
}
