#pragma once

#include "hifi/library/LibraryListDelegate.h"

// The rows of the preset list "topbar.preset.list": the two headers drawn as
// enabled and never highlighted (the local one with its "+"), the separator,
// and the preset rows with their names cut before their action zones and,
// on the hovered row only, the zone icons. The inline rename editor is
// filled once, so later changes of the row never overwrite the typing.
class PresetListDelegate : public LibraryListDelegate
{
    Q_OBJECT
public:
    using LibraryListDelegate::LibraryListDelegate;

    static QColor hotColour() { return QColor(0x33, 0x7b, 0xff); }
    static QColor deleteColour() { return QColor(0xe5, 0x39, 0x35); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // The full name of a row whose name is cut, beside the list.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    void paintHeader(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintZoneIcons(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                        int width) const;
    // The text of a preset row for a row as wide as width.
    RowText presetText(const QStyleOptionViewItem& option, const QModelIndex& index, int width) const;
};
