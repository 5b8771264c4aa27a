#include "widgets/selectors/ComboBoxLook.h"

#include "app/GlobalFont.h"
#include "widgets/SharedResources.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace ComboBoxLook {

namespace {

const char kArrow[] = ":/Icon/ArrowDown.svg";

// The arrow's side and the gap right of it, for a selector of that height.
int arrowSide(int height)
{
    return height / 2;
}

int arrowGap(int height)
{
    return height / 3;
}

// Where the selector's style (its sheet's) places a part of the closed box.
QRect subControl(const QComboBox& comboBox, QStyle::SubControl part)
{
    QStyleOptionComboBox option;
    option.initFrom(&comboBox);
    option.editable = comboBox.isEditable();
    option.frame = comboBox.hasFrame();
    option.subControls = QStyle::SC_All;
    return comboBox.style()->subControlRect(QStyle::CC_ComboBox, &option, part, &comboBox);
}

} // namespace

QString closedStyle(int height)
{
    // The padding makes the sheet draw the text in its own field, which ends
    // where the drop-down (as wide as the arrow and its gap) begins. The
    // arrow itself is painted by paintArrow.
    return QString("QComboBox {   border: none;   color: rgb(216,216,216);   background-color: transparent;"
                   "   padding: 0px 0px 0px 2px;}"
                   "QComboBox:hover {   color: rgb(216,216,216);   border: 2px solid rgb(172,172,172);"
                   "   border-radius: 5px;}"
                   "QComboBox::drop-down {   border: none;   width: %4px;}"
                   "QComboBox::down-arrow {   image: none;}"
                   "QComboBox QAbstractItemView {   outline: 0px;   color: rgb(216,216,216);"
                   "   background-color: #2e2e2e;}"
                   "QComboBox QAbstractItemView::item {   height: %2px;}"
                   "QComboBox QAbstractItemView::item:hover {   color: rgb(216,216,216);"
                   "   background-color: rgb(66,66,66);}"
                   "QComboBox QAbstractItemView::item:selected {   color: rgb(216,216,216);"
                   "   background-color: rgb(66,66,66);}"
                   "QComboBox QScrollBar:vertical {   background-color: #2e2e2e;   border-radius: 0px;"
                   "   padding-top: 3px;   padding-bottom: 3px;   width: %3px;}"
                   "QComboBox QScrollBar::handle:vertical {   width: %3px;   border-radius: 3px;"
                   "   background-color: rgb(112,112,112);}"
                   "QComboBox QScrollBar::handle:vertical:hover {   background-color: rgb(112,112,112);}"
                   "QComboBox QScrollBar::add-line:vertical {   border: none;}"
                   "QComboBox QScrollBar::sub-line:vertical {   border: none;}"
                   "QComboBox QScrollBar::add-page:vertical {   background: none;}"
                   "QComboBox QScrollBar::sub-page:vertical {   background: none;}")
        .arg(height)
        .arg(height / 3)
        .arg(arrowSide(height) + arrowGap(height));
}

QString editingStyle()
{
    return QStringLiteral("QComboBox {   color: rgb(216,216,216);   border: 2px solid rgb(172,172,172);"
                          "   border-radius: 5px;   background-color: transparent;}"
                          "QComboBox::drop-down {   border: none;}"
                          "QComboBox::down-arrow {   image: none;}");
}

QRect arrowRect(const QComboBox& comboBox)
{
    // The drop-down as the sheet places it (a hover border moves it in).
    const QRect dropDown = subControl(comboBox, QStyle::SC_ComboBoxArrow);
    const int h = comboBox.height();
    const int side = arrowSide(h);
    // The arrow and its gap, centred in the drop-down; the arrow on the left.
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side + arrowGap(h), side), dropDown);
    return QRect(box.topLeft(), QSize(side, side));
}

void paintArrow(QComboBox& comboBox)
{
    QPainter painter(&comboBox);
    // Smoothed where the device's pixels are finer than the widget's, as the
    // sheet drew it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    sharedIcon(QString::fromLatin1(kArrow)).paint(&painter, arrowRect(comboBox), Qt::AlignCenter);
}

QFont fitToTextField(const QComboBox& comboBox, const QFont& font, const QStringList& texts)
{
    // The selectors' sheets have padding, so the sheet's style draws the text in its own field.
    const QRect field = subControl(comboBox, QStyle::SC_ComboBoxEditField);
    // The label is drawn a pixel in from each side of the field.
    const int room = field.width() - 2;
    QFont fitted = font;
    const auto fits = [&fitted, &texts, room] {
        const QFontMetrics metrics(fitted);
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; });
    };
    while (fitted.pointSize() > GlobalFont::kMinSize && !fits()) {
        fitted.setPointSize(fitted.pointSize() - 1);
    }
    return fitted;
}

} // namespace ComboBoxLook
