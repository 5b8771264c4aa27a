#include "widgets/selectors/ComboBoxS1M3.h"

#include "widgets/Restyle.h"
#include "widgets/SharedResources.h"
#include "widgets/selectors/PopupAtSelector.h"
#include "widgets/selectors/RightAlignDelegate.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QtMath>

namespace {

const char kArrow[] = ":/Icon/down.svg";
const char kArrowHover[] = ":/Icon/downHover.svg";

} // namespace

ComboBoxS1M3::ComboBoxS1M3(QWidget* parent, Qt::Alignment alignment, const QColor& textColor)
    : QComboBox(parent), mTextColor(textColor)
{
    // The sheet goes on before the box makes its line edit: on a box with
    // children a new sheet re-polishes each of them.
    applySheet();
    // The box takes the width of its widest entry whenever the entries
    // change: owners fill them in, or re-text them for a language, after the
    // box is first shown. QComboBox's AdjustToContents would make the list
    // for its timer at the first entry.
    QAbstractItemModel* entries = model();
    connect(entries, &QAbstractItemModel::rowsInserted, this, &ComboBoxS1M3::entriesChanged);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, &ComboBoxS1M3::entriesChanged);
    connect(entries, &QAbstractItemModel::dataChanged, this, &ComboBoxS1M3::entriesChanged);
    connect(entries, &QAbstractItemModel::modelReset, this, &ComboBoxS1M3::entriesChanged);
    connect(entries, &QAbstractItemModel::layoutChanged, this, &ComboBoxS1M3::entriesChanged);
    // Given directly rather than through setEditable, which would make the
    // list and polish the box at once.
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setStyleSheet("background: transparent; border: none; color: white;");
    edit->setAlignment(alignment);
    edit->installEventFilter(this);
    setLineEdit(edit);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_NoMousePropagation);
}

ComboBoxS1M3& ComboBoxS1M3::setFramelessPopup()
{
    mFramelessPopup = true;
    return *this;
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
            mPopupFrame->setAttribute(Qt::WA_NoMouseReplay);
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
    // A new size the owner gives a shown box after its entries changed
    // stands; the resize a box gets when first shown has no earlier size.
    if (event->oldSize().isValid()) {
        mFitTimer.stop();
    }
    QComboBox::resizeEvent(event);
    fitLineEdit();
}

void ComboBoxS1M3::changeEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange) {
        mContentsHint = QSize();
        if (!builtPopupFrame()) {
            // QComboBox would make the list to pass the change on to it; the
            // list takes the font when it is made. What else the change
            // needs here: a new size hint and the edit's place in the box.
            QWidget::changeEvent(event);
            QResizeEvent refit(size(), size());
            QComboBox::resizeEvent(&refit);
            fitLineEdit();
            return;
        }
    }
    QComboBox::changeEvent(event);
}

void ComboBoxS1M3::entriesChanged()
{
    mContentsHint = QSize();
    updateGeometry();
    mFitTimer.start(20, this);
}

void ComboBoxS1M3::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mFitTimer.timerId()) {
        QComboBox::timerEvent(event);
        return;
    }
    mFitTimer.stop();
    updateGeometry();
    adjustSize();
    update();
}

QSize ComboBoxS1M3::contentsHint() const
{
    if (mContentsHint.isValid()) {
        return mContentsHint;
    }
    const QFontMetrics metrics = fontMetrics();
    QSize size(0, qMax(qCeil(QFontMetricsF(font()).height()), 14) + 2);
    const int entries = count();
    if (entries == 0) {
        size.setWidth(7 * metrics.horizontalAdvance(QLatin1Char('x')));
    }
    for (int i = 0; i < entries; ++i) {
        int width = metrics.boundingRect(itemText(i)).width();
        if (!itemIcon(i).isNull()) {
            width += iconSize().width() + 4;
            size.setHeight(qMax(size.height(), iconSize().height() + 2));
        }
        size.setWidth(qMax(size.width(), width));
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    mContentsHint = style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
    return mContentsHint;
}

QSize ComboBoxS1M3::sizeHint() const
{
    return contentsHint() + QSize(arrowSide(), 0);
}

QSize ComboBoxS1M3::minimumSizeHint() const
{
    return sizeHint();
}

void ComboBoxS1M3::showPopup()
{
    preparePopup();
    const QString width = QString::number(arrowExtent() / 3, 'g', QLocale::FloatingPointShortest);
    restyle(view()->verticalScrollBar(),
            QStringLiteral("QScrollBar:vertical{width:%1px;}QScrollBar::handle:vertical{width:%1px;}").arg(width));
    QComboBox::showPopup();
}

QWidget* ComboBoxS1M3::builtPopupFrame() const
{
    // The list's frame is the box's one child frame; the line edit is none.
    return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

void ComboBoxS1M3::preparePopup()
{
    if (mPopupFrame) {
        return;
    }
    setItemDelegate(new RightAlignDelegate(this));
    // Entries share one font and height: the list lays itself out on every
    // restyle of the box or its tree, so it measures one entry, not all.
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    QWidget* frame = view()->window();
    // Font changes before now stopped at the box.
    frame->setFont(font());
    if (mFramelessPopup) {
        frame->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        frame->setAttribute(Qt::WA_TranslucentBackground);
    }
    mPopupFrame = frame;
    mPopupFrame->installEventFilter(this);
    PopupAtSelector::keep(*this, PopupAtSelector::Width::List);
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
