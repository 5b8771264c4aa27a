/*
 * Lays the equalizer's band rows side by side in a horizontal scroll area with a column of field
 * captions on the left, and forwards each row's edits as attributeChanged signals keyed
 * "name@band". The rows are made lazily: until the first show or items() call, bands live as
 * PendingBand records that hold their data and queued field values. mRowsMade picks which store
 * the count, value and data methods work on. makeRows then builds the rows, replaying whole data
 * or queued fields. Header and row geometry are fixed fractions of the widget's height and width.
 */
#include "effects/equalizer/EqualizerControllerS1M1.h"

#include "app/GlobalFont.h"
#include "effects/equalizer/EqWidgetIem.h"
#include "widgets/FitText.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>

#include <algorithm>

namespace {

const QString kListStyle = QStringLiteral(
    "QWidget {    background-color: rgb(22,22,22);    border-radius:0px}QLabel {    color: rgb(161,161,161)}");
const QString kScrollAreaStyle =
    QStringLiteral("QScrollArea {   background-color: transparent;}QScrollBar::sub-line:horizontal {   width: 0px;}"
                   "QScrollBar::add-line:horizontal {   width: 0px;}"
                   "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {   background: none;}");
const QString kHandleStyle =
    QStringLiteral("QScrollBar::handle:horizontal {   background: #43CF7C;   min-width: 20px;   border-radius: %1px;}"
                   "QScrollBar::handle:horizontal:hover {   background: #65ffa0;}"
                   "QScrollBar::handle:horizontal:pressed {   background: #65ffa0;}");
// %1 is the bar height, %2 its corner radius, %3 the top, left and right margins and %4 the bottom
// margin, all filled in by relayoutHeader.
const QString kBarStyle =
    QStringLiteral("QScrollBar:horizontal {   background: #2B2B2B;   height: %1px;   border-radius: %2px;   "
                   "margin-top: %3px;   margin-left: %3px;   margin-right: %3px;   margin-bottom: %4px;}");

// The field names by language, in the order of the labels.
const QHash<QString, QStringList>& headerTexts()
{
    static const QHash<QString, QStringList> texts{{"English", {"Type", "Gain", "Freq", "Q"}},
                                                   {"Chinese", {"类型", "增益", "频率", "Q值"}}};
    return texts;
}

QString shortest(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

EqualizerControllerS1M1::EqualizerControllerS1M1(QWidget* parent) : QWidget(parent)
{
    setupUi();
    setStyleSheet(kListStyle);
    mScrollArea->setStyleSheet(kScrollAreaStyle);
    mScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

void EqualizerControllerS1M1::setupUi()
{
    mScrollArea = new QScrollArea(this);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setFrameStyle(0);
    // Not resizable: relayoutItems sets the inner widget's width and relayoutHeader its height,
    // and the bar appears once the rows outgrow the view.
    mScrollArea->setWidgetResizable(false);
    mWidgetItems = new QWidget;
    mScrollArea->setWidget(mWidgetItems);
    const QStringList texts = headerTexts().value("English");
    // Pointers to the four caption members, so one loop makes them in headerTexts order.
    QLabel** labels[] = {&mLabelType, &mLabelGain, &mLabelFreq, &mLabelQ};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new QLabel(texts[i], this);
        (*labels[i])->setAlignment(Qt::AlignCenter);
    }
}

QList<QLabel*> EqualizerControllerS1M1::headerLabels() const
{
    return {mLabelType, mLabelGain, mLabelFreq, mLabelQ};
}

// The object name is the prefix of every attributeChanged key.
EqualizerControllerS1M1* EqualizerControllerS1M1::setName(const QString& name)
{
    setObjectName(name);
    return this;
}

EqualizerControllerS1M1* EqualizerControllerS1M1::setFont(const QFont& font)
{
    mFont = font;
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    return this;
}

// The header goes first because it sets the inner widget's height, which relayoutItems gives to
// each row.
void EqualizerControllerS1M1::setScaleFactor(double factor)
{
    mScaleFactor = factor;
    relayoutHeader();
    relayoutItems();
    setItemScaleFactor(factor);
}

void EqualizerControllerS1M1::setItemScaleFactor(double factor)
{
    // Rows not made yet take the factor when they are.
    for (EqWidgetIem* item : std::as_const(mItems))
        item->setScaleFactor(factor);
}

// Takes effect at the next relayoutItems; the rows do not move now.
void EqualizerControllerS1M1::setItemWidth(int width)
{
    mItemWidth = width;
}

// The language is kept for rows made later. An unknown language gives an empty list, so
// texts.value(i) blanks every caption, while the rows keep their type texts.
void EqualizerControllerS1M1::setLanguage(const QString& language)
{
    mLanguage = language;
    const QStringList texts = headerTexts().value(language);
    const QList<QLabel*> labels = headerLabels();
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(texts.value(i));
    fitHeaderFont();
    for (EqWidgetIem* item : std::as_const(mItems))
        item->setLanguage(language);
}

// The count is clamped to 0..kMaxItems. Growing appends bands and shrinking drops them from the
// end, and then the bands are renumbered 1..count. The signal carries the clamped count even when
// nothing changed.
void EqualizerControllerS1M1::setItemCount(int count)
{
    count = std::clamp(count, 0, kMaxItems);
    while (itemCount() < count)
        addItem();
    while (itemCount() > count)
        removeItem(itemCount() - 1);
    renumberItems();
    emit ItemCountChanged(count);
}

int EqualizerControllerS1M1::itemCount() const
{
    return int(mRowsMade ? mItems.size() : mPending.size());
}

void EqualizerControllerS1M1::addItem()
{
    // The new band's number is the count before appending, plus one.
    const int index = itemCount() + 1;
    if (!mRowsMade) {
        // Before the rows exist the band is only a pending record, not marked whole, so makeRows
        // will not setData it and the row keeps its own newBand data.
        mPending.append({index, EqWidgetItemData::newBand(index), false, {}});
        return;
    }
    EqWidgetIem* item = makeRow(index);
    item->setScaleFactor(mScaleFactor);
    mItems.append(item);
}

EqWidgetIem* EqualizerControllerS1M1::makeRow(int number)
{
    auto* item = new EqWidgetIem(number, mWidgetItems);
    // Rows made while the list shows show too.
    item->show();
    item->setFont(mFont);
    // With no language set yet, the row keeps its English entries.
    if (!mLanguage.isEmpty())
        item->setLanguage(mLanguage);
    // Two connections: one passes the row's data on as itemDataChanged with the band number as
    // text, and the other turns the mask into attributeChanged signals.
    connect(item, &EqWidgetIem::dataChanged, this,
            [this](int index, const EqWidgetItemData& data) { emit itemDataChanged(QString::number(index), data); });
    connect(item, &EqWidgetIem::dataChanged, this, &EqualizerControllerS1M1::in_item_dataChanged);
    return item;
}

void EqualizerControllerS1M1::makeRows()
{
    if (mRowsMade)
        return;
    // The flag is set first, so a second call, nested or later, returns at once.
    mRowsMade = true;
    for (const PendingBand& band : std::as_const(mPending)) {
        EqWidgetIem* item = makeRow(band.data.index);
        // The row is made with the data's index, then shows the pending number; setIndex leaves
        // the data's index alone.
        item->setIndex(band.number);
        // Whole data and queued fields exclude each other: setItemDatas clears the fields, and
        // setItemValue queues none once data is whole.
        if (band.whole)
            item->setData(band.data);
        for (const auto& [attribute, value] : band.fields)
            item->setValue(attribute, value);
        mItems.append(item);
    }
    // Each band is now a row, so the pending store is emptied and the rows are placed and scaled
    // once.
    mPending.clear();
    relayoutItems();
    setItemScaleFactor(mScaleFactor);
}

const QList<EqWidgetIem*>& EqualizerControllerS1M1::items()
{
    makeRows();
    return mItems;
}

// An empty list is left as is, and a position out of range removes the last band. deleteLater
// defers the row's deletion to the event loop.
void EqualizerControllerS1M1::removeItem(int position)
{
    const int count = itemCount();
    if (count == 0)
        return;
    if (position < 0 || position >= count)
        position = count - 1;
    if (mRowsMade)
        mItems.takeAt(position)->deleteLater();
    else
        mPending.removeAt(position);
}

// Only one store holds bands at a time, so the two loops together number every band 1..n.
void EqualizerControllerS1M1::renumberItems()
{
    for (int p = 0; p < mItems.size(); ++p)
        mItems[p]->setIndex(p + 1);
    for (int p = 0; p < mPending.size(); ++p)
        mPending[p].number = p + 1;
}

void EqualizerControllerS1M1::clearItems()
{
    while (itemCount() > 0)
        removeItem(itemCount() - 1);
}

void EqualizerControllerS1M1::setItemValue(const QString& band, const QString& attribute, const QString& value)
{
    bool ok = false;
    const int number = band.toInt(&ok);
    // The band text must read as 1..count; "0", "x" or a number past the count is ignored.
    if (!ok || number < 1 || number > itemCount())
        return;
    if (mRowsMade) {
        mItems[number - 1]->setValue(attribute, value);
        return;
    }
    // A later value of the same field replaces the earlier one.
    PendingBand& pending = mPending[number - 1];
    // The pending data always takes the value, so itemDatas reports queued values before any row
    // exists.
    pending.data.setField(attribute, value);
    if (pending.whole)
        return;
    const auto same = [&attribute](const std::pair<QString, QString>& field) { return field.first == attribute; };
    pending.fields.erase(std::remove_if(pending.fields.begin(), pending.fields.end(), same), pending.fields.end());
    // Setting Gain "3" and then "5" leaves one queued pair, ("Gain", "5").
    pending.fields.append({attribute, value});
}

void EqualizerControllerS1M1::setItemDatas(const QList<EqWidgetItemData>& datas)
{
    const int count = itemCount();
    for (int p = 0; p < count; ++p) {
        const EqWidgetItemData data =
            p < datas.size() ? datas[p] : EqWidgetItemData(p + 1, QString(), 0, 632, 0.7f, false);
        if (mRowsMade)
            mItems[p]->setData(data);
        else
            mPending[p] = {mPending[p].number, data, true, {}};
    }
}

QList<EqWidgetItemData> EqualizerControllerS1M1::itemDatas() const
{
    QList<EqWidgetItemData> datas;
    datas.reserve(itemCount());
    // One store is always empty, so appending both keeps band order.
    for (const EqWidgetIem* item : mItems)
        datas.append(item->data());
    for (const PendingBand& band : mPending)
        datas.append(band.data);
    return datas;
}

void EqualizerControllerS1M1::sendAllItemDatas()
{
    // Sends five attributeChanged signals per band, keyed by the data's own index rather than the
    // shown number.
    for (const EqWidgetItemData& data : itemDatas()) {
        sendField(data.index, "Type", data.type);
        sendField(data.index, "Gain", EqWidgetItemData::numberText(data.gain));
        sendField(data.index, "Freq", EqWidgetItemData::numberText(data.freq));
        sendField(data.index, "Q", EqWidgetItemData::numberText(data.q));
        sendField(data.index, "Switch", EqWidgetItemData::switchText(data.switchOn));
    }
}

// Sends only the masked fields, in bit order Type, Gain, Freq, Q, Switch, and an empty mask sends
// nothing. Here the index is the row's shown number, as report() emits it.
void EqualizerControllerS1M1::in_item_dataChanged(int index, const EqWidgetItemData& data)
{
    const unsigned char mask = data.changedMask;
    if (mask & EqWidgetItemData::TypeField)
        sendField(index, "Type", data.type);
    if (mask & EqWidgetItemData::GainField)
        sendField(index, "Gain", EqWidgetItemData::numberText(data.gain));
    if (mask & EqWidgetItemData::FreqField)
        sendField(index, "Freq", EqWidgetItemData::numberText(data.freq));
    if (mask & EqWidgetItemData::QField)
        sendField(index, "Q", EqWidgetItemData::numberText(data.q));
    if (mask & EqWidgetItemData::SwitchField)
        sendField(index, "Switch", EqWidgetItemData::switchText(data.switchOn));
}

// With object name "Eq1" and band 3 the key is "Eq1@3".
void EqualizerControllerS1M1::sendField(int index, const QString& attribute, const QString& value)
{
    emit attributeChanged(objectName() + "@" + QString::number(index), attribute, value);
}

// For h 400 and w 1000: e 4, f 20, inner height g 380, caption column 110 wide, Type caption at y
// 34 and 22 tall, the other captions 87 tall. The scroll area spans the rest.
void EqualizerControllerS1M1::relayoutHeader()
{
    const int w = width();
    const int h = height();
    const float e = float(h) / 100;
    const int f = int(5 * e);
    const int g = h - f;
    const int left = int(0.11 * w);
    const int fieldHeight = int(0.231132 * g);
    mLabelType->setGeometry(0, int(0.091 * g), left, int(0.06 * g));
    mLabelGain->setGeometry(0, int(0.174528 * g), left, fieldHeight);
    mLabelFreq->setGeometry(0, int(0.424528 * g), left, fieldHeight);
    mLabelQ->setGeometry(0, int(0.674528 * g), left, fieldHeight);
    mScrollArea->setGeometry(left, 0, w - left, h);
    mWidgetItems->setFixedHeight(g);

    // With e 4: radius 4 and margin 11, giving bar height "30", radius "6.4", side margins "13.2"
    // and bottom margin "1.1".
    const int radius = int(1.2 * e);
    const int margin = int(2.8 * e);
    mScrollArea->horizontalScrollBar()->setStyleSheet(
        kHandleStyle.arg(radius) +
        kBarStyle.arg(shortest(f * 1.5), shortest(radius * 1.6), shortest(margin * 1.2), shortest(margin * 0.1)));

    // The size fitted to the low "Type" row is drawn smaller where a caption's
    // line does not fit its label (the descenders of "Type" would be cut).
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), mLabelType->height()));
    fitHeaderFont();
}

// All four captions share one font, which FitText::shrinkToFit works out from every caption's text
// and label size.
void EqualizerControllerS1M1::fitHeaderFont()
{
    QList<QPair<QString, QSize>> captions;
    for (QLabel* label : headerLabels())
        captions.append({label->text(), label->size()});
    const QFont shown = FitText::shrinkToFit(mFont, captions);
    for (QLabel* label : headerLabels())
        label->setFont(shown);
}

// For mItemWidth 80, factor 1.5 and width 1000: rows are 120 wide at a pitch of 125, at 0, 125 and
// 250. The inner widget uses itemCount(), so pending bands count toward its width too.
void EqualizerControllerS1M1::relayoutItems()
{
    const int w = int(mItemWidth * mScaleFactor);
    const int pitch = int(0.005 * width()) + w;
    const int h = mWidgetItems->height();
    for (int p = 0; p < mItems.size(); ++p)
        mItems[p]->setGeometry(p * pitch, 0, w, h);
    mWidgetItems->setFixedWidth(itemCount() * pitch);
}

// A plain QWidget subclass draws its style-sheet background only through this PE_Widget call.
void EqualizerControllerS1M1::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void EqualizerControllerS1M1::showEvent(QShowEvent* event)
{
    // The rows are made before the base show, so they appear together with the list.
    makeRows();
    QWidget::showEvent(event);
}

void EqualizerControllerS1M1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the scroll area's height and fills the width beside the caption column, which
    // relayoutHeader sized.
    mScrollArea->resize(width() - mLabelType->width(), mScrollArea->height());
}
