#pragma once

class QGridLayout;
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

// The style sheet of a form's on/off switch: the switch images by state.
const char* switchStyle();

} // namespace FormPageLayout
