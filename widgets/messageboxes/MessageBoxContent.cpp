/*
 * Gives the message box contents their shared pieces: style sheet looks, named expanding children,
 * stretch-weighted grid rows and an outer grid of stacked rows, plus font helpers. A subclass
 * builds its children, lays them out with these and then calls finishForm, whose by-name
 * connection needs every child already named. Answers go out as attributeChanged with an empty
 * object name, and applyContentFont replays the subclass's resizeEvent so its fonts refit at once.
 */
#include "widgets/messageboxes/MessageBoxContent.h"

#include "app/GlobalFont.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

const QString MessageBoxContent::kDarkButton =
    "QPushButton { background-color: rgb(48, 48, 48); color: rgb(255, 255, 255); border: none; border-radius: 5px; }";
const QString MessageBoxContent::kGreenButton =
    "QPushButton { background-color: rgb(1, 150, 65); color: rgb(255, 255, 255); border: none; border-radius: 5px; }";
const QString MessageBoxContent::kRedButton =
    "QPushButton { background-color: rgb(229, 69, 71); color: rgb(255, 255, 255); border: none; border-radius: 5px; }";
const QString MessageBoxContent::kBlueButton =
    "QPushButton { background-color: rgb(51, 123, 255); color: rgb(255, 255, 255); border: none; border-radius: 5px; }";
const QString MessageBoxContent::kWhiteLabel = "QLabel { color: rgb(255, 255, 255); }";
const QString MessageBoxContent::kRedLabel = "QLabel { color: rgb(207, 63, 65); }";

QString MessageBoxContent::pictureLook(const QString& widgetClass, const QString& path)
{
    return QString("%1 { image: url(%2); border: none; background: transparent; }").arg(widgetClass, path);
}

QString MessageBoxContent::checkBoxLook(double spacing, double indicator)
{
    return QString("QCheckBox {    color: rgb(255, 255, 255);    spacing: %1px;}"
                   "QCheckBox::indicator {    width: %2px;    height: %2px;}"
                   "QCheckBox::indicator:unchecked {    image: url(:/Icon/CheckBox_Uncheck.svg);}"
                   "QCheckBox::indicator:checked {    image: url(:/Icon/CheckBox_Checked.svg);}")
        .arg(spacing, 0, 'g', 6)
        .arg(indicator, 0, 'g', 6);
}

MessageBoxContent::MessageBoxContent(QWidget* parent) : QWidget(parent)
{
    resize(300, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle("Form");
}

void MessageBoxContent::finishForm()
{
    if (objectName().isEmpty())
        setObjectName(metaObject()->className());
    // Connects slots named on_<child name>_<signal>, such as on_PushButton1_clicked, to the
    // children present now.
    QMetaObject::connectSlotsByName(this);
}

void MessageBoxContent::applyContentFont(const QFont& font)
{
    mFont = font;
    // A synthetic event whose old and new sizes are both the current size, sent straight to the
    // virtual handler.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void MessageBoxContent::answer(const QString& attribute, const QString& value)
{
    emit attributeChanged(QString(), attribute, value);
}

QFont MessageBoxContent::fitBaseFont()
{
    // A 240-pixel-high content fits the font to 20 pixels.
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), height() / 12));
    return mFont;
}

QFont MessageBoxContent::smallerFont(const QFont& font, int points)
{
    QFont smaller = font;
    // Never below 1 point: 10 points minus 12 gives 1.
    smaller.setPointSize(std::max(1, font.pointSize() - points));
    return smaller;
}

void MessageBoxContent::setFonts(const QFont& font, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setFont(font);
}

void MessageBoxContent::prepareChild(QWidget* widget, const QString& name, const QString& look, bool tiny)
{
    widget->setObjectName(name);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (tiny)
        widget->setMinimumSize(1, 1);
    if (!look.isEmpty())
        widget->setStyleSheet(look);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setAlignment(Qt::AlignCenter);
}

void MessageBoxContent::addSpacer(QGridLayout* grid, int row, int column)
{
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), row, column);
}

QGridLayout* MessageBoxContent::row(const QString& name, const QList<int>& stretches, const QList<QWidget*>& cells)
{
    auto* grid = new QGridLayout();
    grid->setObjectName(name);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The stretches set the column count: missing cells read as null and become spacers, extra
    // cells are ignored.
    for (int column = 0; column < stretches.size(); ++column) {
        QWidget* cell = cells.value(column);
        if (cell)
            grid->addWidget(cell, 0, column);
        else
            addSpacer(grid, 0, column);
        grid->setColumnStretch(column, stretches.at(column));
    }
    return grid;
}

QGridLayout* MessageBoxContent::iconRow(QLabel* icon, const QString& name)
{
    // The icon gets 20 of 40 parts, half the width.
    return row(name, {10, 20, 10}, {nullptr, icon, nullptr});
}

QGridLayout* MessageBoxContent::buttonRow(QPushButton* first, QPushButton* second, const QString& name)
{
    // Each button gets 80 of 370 parts, about 22 % of the width.
    return row(name, {100, 80, 10, 80, 100}, {nullptr, first, nullptr, second, nullptr});
}

QGridLayout* MessageBoxContent::outerGrid(const QString& name, const QList<FormRow>& rows)
{
    auto* grid = new QGridLayout(this);
    grid->setObjectName(name);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int r = 0; r < rows.size(); ++r) {
        QObject* cell = rows.at(r).cell;
        // A widget is tried first, then a layout; null or any other object becomes a spacer.
        if (auto* widget = qobject_cast<QWidget*>(cell))
            grid->addWidget(widget, r, 0);
        else if (auto* layout = qobject_cast<QLayout*>(cell))
            grid->addLayout(layout, r, 0);
        else
            addSpacer(grid, r, 0);
        grid->setRowStretch(r, rows.at(r).stretch);
    }
    return grid;
}
