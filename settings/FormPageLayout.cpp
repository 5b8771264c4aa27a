/*
 * Builds the shared grid of the form-based settings pages and sets up their switches and
 * fixed-size boxes. build() installs a grid on the page, puts a vertical column in its middle
 * cell, surrounds the column with spacers and sets the stretches. Callers then fill Grid::column
 * with rows, placing columnSpacer() between them, pin() for boxes that must keep a set size and
 * showSwitch() for on/off buttons.
 */
#include "settings/FormPageLayout.h"

#include "widgets/WidgetPicture.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRect>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

void FormPageLayout::showSwitch(QPushButton& button, const QString& onImage, const QString& offImage,
                                const QString& sheet)
{
    button.setStyleSheet(sheet);
    // WidgetPicture takes the off picture before the on picture, the reverse of this function's
    // parameter order.
    WidgetPicture::showOnButton(button, offImage, onImage);
}

QSpacerItem* FormPageLayout::columnSpacer()
{
    // Expands vertically only, so spare height is shared between the gaps; 20 x 20 is just its
    // size hint.
    return new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

void FormPageLayout::pin(QWidget* control, const QRect& rect)
{
    control->setFixedSize(rect.size());
    control->move(rect.topLeft());
}

FormPageLayout::Grid FormPageLayout::build(QWidget* page, int topStretch, int columnStretch, int bottomStretch)
{
    Grid layout;
    // Passing the page installs the grid as the page's layout; the column added below becomes a
    // child of the grid.
    layout.grid = new QGridLayout(page);
    layout.grid->setObjectName(QStringLiteral("gridLayout"));
    layout.grid->setContentsMargins(0, 0, 0, 0);
    layout.column = new QVBoxLayout();
    layout.column->setObjectName(QStringLiteral("verticalLayout"));
    // Each side cell gets its own spacer, because a layout item can belong to only one layout.
    const auto side = [] { return new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); };
    layout.grid->addItem(columnSpacer(), 0, 0, 1, 3);
    layout.grid->addItem(side(), 1, 0);
    layout.grid->addLayout(layout.column, 1, 1);
    layout.grid->addItem(side(), 1, 2);
    layout.grid->addItem(columnSpacer(), 2, 0, 1, 3);
    const int rowStretches[] = {topStretch, columnStretch, bottomStretch};
    // Spare width is split by these factors, so the middle column gets 322 of every 442 shares.
    const int columnStretches[] = {60, 322, 60};
    for (int i = 0; i < 3; ++i) {
        // Rows take the caller's stretches; for example 1, 6, 1 gives the column six eighths of
        // the spare height.
        layout.grid->setRowStretch(i, rowStretches[i]);
        layout.grid->setColumnStretch(i, columnStretches[i]);
    }
    return layout;
}
