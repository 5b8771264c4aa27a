#include "widgets/selectors/ComboBoxLook.h"

#include "app/GlobalFont.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace ComboBoxLook {

QString closedStyle(int height)
{
    // The padding makes the sheet draw the text in its own field, which ends
    // where the drop-down (as wide as the arrow and its padding) begins.
    return QString("QComboBox {   border: none;   color: rgb(216,216,216);   background-color: transparent;"
                   "   padding: 0px 0px 0px 2px;}"
                   "QComboBox:hover {   color: rgb(216,216,216);   border: 2px solid rgb(172,172,172);"
                   "   border-radius: 5px;}"
                   "QComboBox::drop-down {   border: none;   width: %5px;}"
                   "QComboBox::down-arrow {   image: url(:/Icon/ArrowDown.svg);   width: %1px;   height: %1px;"
                   "   padding-right: %2px;}"
                   "QComboBox QAbstractItemView {   outline: 0px;   color: rgb(216,216,216);"
                   "   background-color: #2e2e2e;}"
                   "QComboBox QAbstractItemView::item {   height: %3px;}"
                   "QComboBox QAbstractItemView::item:hover {   color: rgb(216,216,216);"
                   "   background-color: rgb(66,66,66);}"
                   "QComboBox QAbstractItemView::item:selected {   color: rgb(216,216,216);"
                   "   background-color: rgb(66,66,66);}"
                   "QComboBox QScrollBar:vertical {   background-color: #2e2e2e;   border-radius: 0px;"
                   "   padding-top: 3px;   padding-bottom: 3px;   width: %4px;}"
                   "QComboBox QScrollBar::handle:vertical {   width: %4px;   border-radius: 3px;"
                   "   background-color: rgb(112,112,112);}"
                   "QComboBox QScrollBar::handle:vertical:hover {   background-color: rgb(112,112,112);}"
                   "QComboBox QScrollBar::add-line:vertical {   border: none;}"
                   "QComboBox QScrollBar::sub-line:vertical {   border: none;}"
                   "QComboBox QScrollBar::add-page:vertical {   background: none;}"
                   "QComboBox QScrollBar::sub-page:vertical {   background: none;}")
        .arg(height / 2)
        .arg(height / 3)
        .arg(height)
        .arg(height / 3)
        .arg(height / 2 + height / 3);
}

QString editingStyle(int height)
{
    return QString("QComboBox {   color: rgb(216,216,216);   border: 2px solid rgb(172,172,172);"
                   "   border-radius: 5px;   background-color: transparent;}"
                   "QComboBox::drop-down {   border: none;}"
                   "QComboBox::down-arrow {   image: url(:/Icon/ArrowDown.svg);   width: %1px;   height: %1px;"
                   "   padding-right: %2px;}")
        .arg(height / 2)
        .arg(height / 3);
}

void placePopupBelow(QComboBox* comboBox)
{
    comboBox->setAttribute(Qt::WA_UnderMouse, true);
    QWidget* popup = comboBox->view()->window();
    popup->setFixedWidth(comboBox->width());
    popup->move(comboBox->mapToGlobal(QPoint(0, comboBox->height())));
}

QFont fitToTextField(const QComboBox& comboBox, const QFont& font, const QStringList& texts)
{
    QStyleOptionComboBox option;
    option.initFrom(&comboBox);
    option.editable = comboBox.isEditable();
    option.frame = comboBox.hasFrame();
    option.subControls = QStyle::SC_All;
    // The selectors' sheets have padding, so the sheet's style draws the text in its own field.
    const QRect field =
        comboBox.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &comboBox);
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
