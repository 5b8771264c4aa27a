#pragma once

#include "effects/equalizer/EqWidgetItemData.h"

#include <QFont>
#include <QList>
#include <QWidget>

#include <utility>

class EqWidgetIem;
class QLabel;
class QScrollArea;

// The band editor of the list equalizer: the field names ("Type", "Gain",
// "Freq", "Q") on the left and a horizontally scrolling strip of band rows,
// numbered from 1, beside them. Each user edit of a row is reported as the
// band value with its change mask, then as one attribute triple per changed
// field, named by the list's name, "@" and the band number ("EQ_HP@3").
//
// The rows are made when the list is first shown (or items() is asked for):
// until then each band is kept as the row would hold it, with what its
// controls were last given, and every call reads and writes those bands.
class EqualizerControllerS1M1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxItems = 32;

    explicit EqualizerControllerS1M1(QWidget* parent = nullptr);

    EqualizerControllerS1M1* setName(const QString& name);
    // Rows get the font at the next setScaleFactor; rows made later at once.
    EqualizerControllerS1M1* setFont(const QFont& font);
    // Lays out the names, the rows and each row's controls for the current size.
    void setScaleFactor(double factor);
    void setItemScaleFactor(double factor);
    // The row width before scaling; taken at the next setScaleFactor.
    void setItemWidth(int width);
    void setLanguage(const QString& language);

    // 0 to 32 rows; rows are added and removed at the end.
    void setItemCount(int count);
    // A position outside the rows means the last row.
    void removeItem(int position);
    void renumberItems();
    void clearItems();

    // band: the band number as text; anything but 1 to the number of rows does nothing.
    void setItemValue(const QString& band, const QString& attribute, const QString& value);
    // Rows past the end of the list take the reset band (no type, 0 dB, 632 Hz, Q 0.7, off).
    void setItemDatas(const QList<EqWidgetItemData>& datas);
    QList<EqWidgetItemData> itemDatas() const;
    // Every field of every band as triples, whatever changed.
    void sendAllItemDatas();

    // The rows, made now if the list has not been shown yet.
    const QList<EqWidgetIem*>& items();
    QScrollArea* scrollArea() const { return mScrollArea; }
    QWidget* itemContainer() const { return mWidgetItems; }
    QList<QLabel*> headerLabels() const;

signals:
    void itemDataChanged(QString index, EqWidgetItemData data);
    void ItemCountChanged(int count);
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A band before its row is made: the number it shows and reports, the
    // data the row would hold, and whether the controls were last given the
    // whole band (setItemDatas) or else which fields, as text, since the row
    // was added.
    struct PendingBand
    {
        int number = 0;
        EqWidgetItemData data;
        bool whole = false;
        QList<std::pair<QString, QString>> fields;
    };

    int itemCount() const;
    void makeRows();
    // A row with the list's font and language.
    EqWidgetIem* makeRow(int number);
    void setupUi();
    void addItem();
    void relayoutHeader();
    // The header labels' font: mFont, smaller where a caption does not fit its label.
    void fitHeaderFont();
    void relayoutItems();
    void in_item_dataChanged(int index, const EqWidgetItemData& data);
    void sendField(int index, const QString& attribute, const QString& value);

    QFont mFont;
    double mScaleFactor = 1.0;
    int mItemWidth = 54;
    QScrollArea* mScrollArea = nullptr;
    QWidget* mWidgetItems = nullptr;
    QLabel* mLabelType = nullptr;
    QLabel* mLabelGain = nullptr;
    QLabel* mLabelFreq = nullptr;
    QLabel* mLabelQ = nullptr;
    QList<EqWidgetIem*> mItems;
    QList<PendingBand> mPending;
    bool mRowsMade = false;
    QString mLanguage;
};
