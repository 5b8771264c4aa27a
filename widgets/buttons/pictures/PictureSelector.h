#pragma once

#include "resources/artwork/PushButtonGroupTable.h"

#include <QList>
#include <QString>
#include <QStringList>

class QGridLayout;
class QPushButton;
class QWidget;

// A type or bypass choice drawn as one picture of ":/Image/PushButtonGroup/"
// on a plain widget: the widget's own style sheet rule (selected by its object
// name) shows the picture of the current state, and transparent push buttons
// with empty text lie over the picture's keys in a grid whose row and column
// stretches are the picture's, so each button covers its drawn key at any
// size. The selector only builds and shows; the panel connects the buttons
// and decides which picture stands for its state.
class PictureSelector
{
public:
    // Builds, on the widget (named by its owner), the grid "gridName" and one
    // button per key of the picture, named in the keys' order.
    PictureSelector(QWidget* widget, const PushButtonGroupTable::SelectorPicture& picture, const QString& gridName,
                    const QStringList& buttonNames);

    QWidget* widget() const { return mWidget; }
    QGridLayout* grid() const { return mGrid; }
    // The button over key i (in the picture's key order).
    QPushButton* button(int key) const { return mButtons.at(key); }
    const PushButtonGroupTable::SelectorPicture& picture() const { return mPicture; }

    // Shows picture k of the set; a number the set does not draw shows none.
    void showPicture(int k);
    // Shows the picture of a resource url as it stands (empty: none).
    void showUrl(const QString& url);
    const QString& url() const { return mUrl; }

    // ":/Image/PushButtonGroup/PBG<set>_<k>.png", or empty for a number the set does not draw.
    static QString pictureUrl(const PushButtonGroupTable::SelectorPicture& picture, int k);

private:
    QWidget* mWidget;
    const PushButtonGroupTable::SelectorPicture& mPicture;
    QGridLayout* mGrid;
    QList<QPushButton*> mButtons;
    QString mUrl;
};
