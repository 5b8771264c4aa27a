#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// Places and styles every child of the effects unit from its current size:
// the three sections by their stretch, the delay and reverb sections inside
// the middle one, each child on its section's design grid, the process-mode
// button on the delay section's edge, the fitted fonts and the style sheets
// that depend on sizes. A style sheet is set only when its text changes, so a
// splitter drag (a pass per frame) does not restyle the whole panel.
class EffectUnitSizer
{
public:
    // Finds the children of the panel by their object names.
    explicit EffectUnitSizer(QWidget* panel);

    void apply(const QFont& font);

private:
    struct Placed
    {
        QWidget* child;
        QWidget* section;
        int cell;
        int grid;
    };

    QWidget* child(const char* name) const;
    void placeSections();
    void applyFonts(const QFont& font);
    void applyStyles();
    void setStyle(QWidget* widget, const QString& style);

    QWidget* mPanel;
    QHash<QString, QWidget*> mChildren;
    QList<Placed> mPlaced;
    QHash<QWidget*, QString> mStyles;
};
