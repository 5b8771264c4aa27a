#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QSize>
#include <QString>
#include <QToolButton>
#include <QWidget>

class QCheckBox;

// The output-type selector at the right end of the output panel's name: an
// image button that steps, cyclically, to the next output configuration the
// user made selectable, and reports it. Its menu holds one check box per
// configuration (1..7; configuration 0 has no row) and records which are
// selectable: bit i of the mask is row i, configuration i + 1. The menu is
// not attached to the button: a click only steps.
class ZQ40_PrivateWidget3_1 : public QWidget
{
    Q_OBJECT

public:
    explicit ZQ40_PrivateWidget3_1(QWidget* parent = nullptr);

    // Appends a row (a check box in the menu showing name until a language
    // with a text in texts is set).
    void addType(const QString& name, const QHash<QString, QString>& texts);
    // An empty pressed image means the normal one.
    void setImages(const QString& normal, const QString& pressed);
    // The font's family and style; the selector keeps its own point size.
    void setFont(const QFont& font);
    // The menu's point size (1 below 2) and the size of its rows.
    void setMenuMetrics(int pointSize, QSize rowSize);
    void setLanguage(const QString& language);
    // Sets every row's flag and check box from the mask, without a signal.
    void setSelectableMask(int mask);
    void setCurrentType(int config);
    // Inverts a row's check box and flag (and its bit of the mask), without a signal.
    void toggleType(const QString& name);

    int selectableMask() const { return mMask; }
    // The current configuration (0 when no row is current).
    int currentType() const { return mCurrentRow + 1; }
    QMenu* menu() { return &mMenu; }
    QToolButton* toolButton() { return &mToolButton; }
    QCheckBox* checkBox(int row) const;
    QSize menuRowSize() const { return mMenuRowSize; }
    const QFont& menuFont() const { return mFont; }

signals:
    void selectTypeChanged(int selectedState);
    void currentTypeChanged(int index);

public slots:
    void in_mToolButton_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row
    {
        QString name;
        QHash<QString, QString> texts;
        QCheckBox* box;
        bool checked;
    };

    void in_row_clicked(const QString& name, bool checked);
    void relayout();

    QMenu mMenu;
    QToolButton mToolButton;
    QFont mFont;
    QString mTextColor = QStringLiteral("rgb(216, 216, 216)");
    QString mNormalImage;
    QString mPressedImage;
    QList<Row> mRows;
    int mMask = 0;
    int mCurrentRow = 0;
    QSize mMenuRowSize;
};
