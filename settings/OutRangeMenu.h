#pragma once

#include <QMenu>

#include <functional>

// The output range of the device-settings trees: a drop-down of check-box
// entries, one per output configuration (All, Line, HP 6.35 mm, HP 3.5 mm,
// all headphones, line + HP 3.5 mm, line + HP 6.35 mm); entry i is bit i of
// the range mask. Its objectName "OutRange" is the attribute it sends.
class OutRangeMenu : public QMenu
{
    Q_OBJECT

public:
    // How the menu is shown below its button: modally by default; tests show
    // it without a nested event loop.
    using Opener = std::function<void(QMenu& menu, const QPoint& globalPosition)>;

    static constexpr int kEntries = 7;

    // Seven checkable entries with empty texts (the page's text table names them).
    explicit OutRangeMenu(QWidget* parent);

    // The names of the output configurations, entry by entry; the trees'
    // output selection lists them too.
    static QStringList englishNames();
    static QStringList chineseNames();

    // Bit i set when entry i is checked.
    int mask() const;
    // Entry i checked when bit i is set (higher bits are ignored).
    void setMask(int mask);

    // Shows the menu at the lower-left corner of the button.
    void openBelow(const QWidget& button);
    void setOpener(Opener opener);

private:
    Opener mOpener;
};
