#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QFrame;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRect;
class StripBase;

// The name bar every strip carries, with the strip's panel under it: a frame
// that fills the strip and holds its controls (its rounded dark face is a
// backdrop under them, so a new corner radius restyles that one widget and
// not every control), the channel-name field at its
// top, the close button over the field's right end and the translucent cover
// over the field. The close button shows 100 ms after the pointer enters the
// field and hides as soon as the pointer is over neither, all only while the
// strip is enabled and hideable; a click on it asks the column to hide the
// strip with (default channel name, "Hide", "1"). A name is cut to what fits
// the strip's minimum width, and an empty name becomes the default one again.
// The field shows its name whole: a name wider than the field at the size
// fitted to the field's height is shown in a smaller font.
class StripNameBar : public QObject
{
    Q_OBJECT

public:
    // Stores the name the user finished typing (the strip's save routine).
    using SaveName = std::function<void(const QString& name)>;

    // How the field's point size follows the size fitted to its height.
    enum class FontRule
    {
        Stepped, // fitted - 3, then smaller by steps for larger sizes, then 1 less
        Plain    // fitted - 3
    };

    // Builds "gridLayout", "frame", "lineEdit", "pushButtonClose" and
    // "widgetOverlay" on the strip; the strip adds its controls to frame().
    StripNameBar(StripBase& strip, SaveName save);

    QFrame* frame() const { return mFrame; }
    QLineEdit* edit() const { return mEdit; }
    QPushButton* closeButton() const { return mClose; }
    QWidget* overlay() const { return mOverlay; }

    // The longest start of the text, in whole characters, that fits the
    // width in the font at the size (points of 72 to the inch, measured as
    // pixels), cut in one step (a pasted name of any length costs one pass).
    static QString fittingName(const QFont& font, const QString& text, int width, int size = 5);
    static int nameFontSize(int fitted, FontRule rule);
    // The style sheets of the frame's backdrop, the cover and the field for a corner radius.
    static QString frameStyle(int radius);
    static QString overlayStyle(int radius);
    static QString editStyle(int radius);
    // Styles a strip's close button: a black cross, a dark ring under the pointer.
    static void styleClose(QPushButton& button);

    // Lays out the field and cover at the top (height nameHeight, the strip's
    // width) and the close button in closeRect; gives the field the strip
    // font at the rule's size (the font's point size is rewritten) and
    // restyles for the corner radius. Keeps the cover above the controls.
    // The field shows its name in that font, or smaller where the name needs it.
    void layout(int width, int nameHeight, const QRect& closeRect, QFont& font, FontRule rule, int radius);

    // The field's corner radius until the first layout (8 unless set).
    void setInitialEditRadius(int radius);
    // The room a typed name must fit: the strip's minimum width less this
    // margin (6 unless set).
    void setFitMargin(int margin) { mFitMargin = margin; }
    // A strip without the close button: it never shows, whatever the strip's
    // flags say.
    void setClosable(bool closable);
    // Places the field alone (a strip that styles it itself and has no
    // cover): its rectangle and the font it shows the name in.
    void placeEdit(const QRect& rect, const QFont& font);

    // Shows the name as loaded: cut to fit, not stored.
    void showName(const QString& name);

    // The hover delay; its timeout shows the close button.
    const QTimer& closeTimer() const { return mTimer; }
    void in_mTimer_timeout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void in_lineEdit_textChanged(const QString& text);
    void in_lineEdit_editingFinished();
    void in_pushButtonClose_clicked();
    // After the pointer left one of the two: hide unless it is over the other.
    void hideUnlessHovered();
    // The width the field shows its text in.
    int textRoom() const;
    // The field's font for its current text (nothing before the first layout).
    void fitDisplay();

    StripBase& mStrip;
    SaveName mSave;
    QGridLayout* mGrid;
    QFrame* mFrame;
    QWidget* mBackdrop;
    QLineEdit* mEdit;
    QPushButton* mClose;
    QWidget* mOverlay;
    QTimer mTimer;
    QFont mNameFont;
    int mFitMargin = 6;
    bool mClosable = true;
    bool mLaidOut = false;
};
