#pragma once

#include <QFont>
#include <QWidget>

#include <QGridLayout>
class QLabel;
class QPushButton;

// What every message box content (MessageBoxWidget1 to MessageBoxWidget8)
// shares: the answer signal, the content font that the resize handling refits,
// and the pieces of the forms (looks, icon and button rows, spacers).
//
// A content shows one question inside the host MessageBoxS3M1 and reports the
// answer as a triple with an empty objectName; it never closes the host.
class MessageBoxContent : public QWidget
{
    Q_OBJECT

public:
    // Looks of the forms, as style sheets.
    static const QString kDarkButton;
    static const QString kGreenButton;
    static const QString kRedButton;
    static const QString kBlueButton;
    static const QString kWhiteLabel;
    static const QString kRedLabel;
    static QString pictureLook(const QString& widgetClass, const QString& path);
    // The check box look with spacing and indicator size in pixels.
    static QString checkBoxLook(double spacing, double indicator);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    explicit MessageBoxContent(QWidget* parent = nullptr);

    // Stores the content font and re-runs the resize handling at once.
    void applyContentFont(const QFont& font);
    // Names the form after the content class, connects the form slots by name.
    void finishForm();
    void answer(const QString& attribute, const QString& value = QStringLiteral("1"));
    // Fits the content font to a twelfth of the content height and returns it.
    QFont fitBaseFont();
    static QFont smallerFont(const QFont& font, int points);
    static void setFonts(const QFont& font, std::initializer_list<QWidget*> widgets);

    // Form pieces: an expanding child with minimum size 1 x 1, an expanding
    // spacer, the icon row (columns 10, 20, 10) and the button row (columns
    // 100, 80, 10, 80, 100).
    template <typename T> T* child(const QString& name, const QString& look = QString(), bool tiny = true)
    {
        auto* widget = new T(this);
        prepareChild(widget, name, look, tiny);
        return widget;
    }
    static void addSpacer(QGridLayout* grid, int row, int column);
    static QGridLayout* iconRow(QLabel* icon, const QString& name);
    static QGridLayout* buttonRow(QPushButton* first, QPushButton* second, const QString& name);
    // A grid with the given column stretches whose spacer cells are filled.
    static QGridLayout* row(const QString& name, const QList<int>& stretches, const QList<QWidget*>& cells);
    // One row of the outer grid: a widget, a layout or (null) a spacer.
    struct FormRow
    {
        FormRow(QObject* cell, int stretch) : cell(cell), stretch(stretch) {}
        QObject* cell;
        int stretch;
    };
    QGridLayout* outerGrid(const QString& name, const QList<FormRow>& rows);

    QFont mFont;

private:
    static void prepareChild(QWidget* widget, const QString& name, const QString& look, bool tiny);
};
