/*
 * Builds a three-column grid on the given widget: columns 0 and 2 hold spacers, column 1 holds a
 * transparent button at each key's row, and rows without a key get a spacer there. The row and
 * column weights come from the picture table. A picture is shown by giving the widget an image
 * rule selected by its own object name, and mUrl keeps the last url set.
 */
#include "PictureSelector.h"

#include "widgets/Restyle.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

PictureSelector::PictureSelector(QWidget* widget, const PushButtonGroupTable::SelectorPicture& picture,
                                 const QString& gridName, const QStringList& buttonNames)
    : mWidget(widget), mPicture(picture), mGrid(new QGridLayout(widget))
{
    mGrid->setObjectName(gridName);
    mGrid->setContentsMargins(0, 0, 0, 0);
    mGrid->setSpacing(0);
    // One grid row per entry of picture.rows, each weighted by its entry.
    const int rows = int(picture.rows.size());
    for (int row = 0; row < rows; ++row) {
        mGrid->setRowStretch(row, picture.rows[row]);
        // Spacers hold the cells without a key open, so the stretches share
        // out the whole picture.
        mGrid->addItem(new QSpacerItem(1, 1, QSizePolicy::Ignored, QSizePolicy::Ignored), row, 0);
        mGrid->addItem(new QSpacerItem(1, 1, QSizePolicy::Ignored, QSizePolicy::Ignored), row, 2);
    }
    for (int column = 0; column < 3; ++column) {
        // Exactly three column weights are read, so columns needs at least three entries.
        mGrid->setColumnStretch(column, picture.columns[column]);
    }
    // Marks the rows holding a key so that only the others get a middle spacer.
    QList<bool> keyRows(rows, false);
    for (int key = 0; key < picture.keys.size(); ++key) {
        auto* button = new QPushButton(widget);
        // A key without a name in buttonNames gets an empty object name.
        button->setObjectName(buttonNames.value(key));
        // The buttons take exactly their cells: a size hint of their own
        // would pull them off the drawn keys.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        button->setMinimumSize(1, 1);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        // Each key's row must lie below the number of rows, as keyRows is indexed by it.
        mGrid->addWidget(button, picture.keys[key].row, 1);
        keyRows[picture.keys[key].row] = true;
        mButtons.append(button);
    }
    for (int row = 0; row < rows; ++row) {
        if (!keyRows[row]) {
            mGrid->addItem(new QSpacerItem(1, 1, QSizePolicy::Ignored, QSizePolicy::Ignored), row, 1);
        }
    }
}

QString PictureSelector::pictureUrl(const PushButtonGroupTable::SelectorPicture& picture, int k)
{
    // k is drawn only if some state entry has k as its first member; the url is built from k
    // itself.
    for (const auto& state : picture.states) {
        if (state.first == k) {
            return QStringLiteral(":/") + PushButtonGroupTable::pictureName(picture.set, k);
        }
    }
    return QString();
}

void PictureSelector::showPicture(int k)
{
    showUrl(pictureUrl(mPicture, k));
}

void PictureSelector::showUrl(const QString& url)
{
    mUrl = url;
    // The rule is keyed by the widget's object name, so the widget must be named before a picture
    // is shown.
    restyle(*mWidget, QStringLiteral("QWidget#%1{image:url(%2);}").arg(mWidget->objectName(), url));
}
