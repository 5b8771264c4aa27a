#pragma once

#include <QString>

class QGridLayout;
class QPushButton;
class QRect;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The layout of the form-based settings pages: a column of row widgets
// ("verticalLayout") in the middle cell of a 3 x 3 grid ("gridLayout", no
// margins) whose other cells are spacers, stretched 60 : 322 : 60 across.
namespace FormPageLayout {

struct Grid
{
    QGridLayout* grid = nullptr;
    QVBoxLayout* column = nullptr;
};

// rowStretches: the space above the column, the column, the space below.
Grid build(QWidget* page, int topStretch, int columnStretch, int bottomStretch);

// The spacer between two rows of the column.
QSpacerItem* columnSpacer();

// Places a row's selection box at a fixed size. A box that sizes itself to
// its entries would otherwise take its own width back, a moment after its
// entries change, and reach past its row until the page is resized again.
void pin(QWidget* control, const QRect& rect);

// Shows an on/off switch of the settings: the off picture, the on picture
// while checked, drawn from the shared pictures (a sheet's images would be
// decoded for every switch at every polish). The button's own sheet becomes
// the one given.
void showSwitch(QPushButton& button, const QString& onImage = QStringLiteral(":/Icon/switchOn.svg"),
                const QString& offImage = QStringLiteral(":/Icon/switchOff.svg"), const QString& sheet = QString());

} // namespace FormPageLayout
