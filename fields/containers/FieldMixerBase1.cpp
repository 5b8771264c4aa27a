/*
 * Builds and drives the mixer column's tab row. Each mix becomes a label placed after the title
 * and watched through this object's event filter for clicks and hover. mMixNames keeps the tab
 * order, and mMixTabs maps each name to its label and colours. mLabelSelected and mLabelHovered
 * are the two tabs that paintTitleRow highlights. A click reports the mix through
 * attributeChanged, while setCurrentMix sets the selection from outside without reporting
 * anything.
 */
#include "FieldMixerBase1.h"

#include "app/GlobalFont.h"
#include "fields/record/FieldKeys.h"

#include <QEvent>
#include <QPainter>

namespace {

// Tab text in the given colour on a transparent background, so the highlight painted behind the
// label shows through.
QString tabStyle(const QColor& color)
{
    return QStringLiteral("QLabel {   color: %1;   background-color: transparent;}").arg(color.name());
}

} // namespace

FieldMixerBase1::FieldMixerBase1(QWidget* parent) : StripField(Shape::Titled, parent) {}

FieldMixerBase1& FieldMixerBase1::setMixList(const QList<MixInfo>& mixes)
{
    for (const MixInfo& mix : mixes) {
        auto* label = new QLabel(this);
        label->setObjectName(mix.name);
        label->setText(mix.text);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(tabStyle(mix.textColor));
        // The filter sends this label's release, enter and leave events to eventFilter below.
        label->installEventFilter(this);
        mMixTabs.insert(mix.name, {label, mix.textColor, mix.secondColor, mix.activeColor});
        mMixNames << mix.name;
    }
    // The relayout places the new tabs after the title in layoutTitleRow.
    relayout();
    return *this;
}

FieldMixerBase1& FieldMixerBase1::setCurrentMix(const QString& name)
{
    const auto found = mMixTabs.constFind(name);
    // An unknown name leaves no tab current; nothing is emitted either way.
    mLabelSelected = found == mMixTabs.cend() ? nullptr : found->label;
    if (mLabelSelected) {
        mLabelSelected->setStyleSheet(tabStyle(found->activeColor));
    }
    update();
    return *this;
}

QColor FieldMixerBase1::mixColor(const QString& text) const
{
    // Matches by the tab's displayed text, not its name, taking the first match in tab order; with
    // no match the returned QColor is invalid.
    for (const QString& name : mMixNames) {
        const MixTab& mixTab = mMixTabs[name];
        if (mixTab.label->text() == text) {
            return mixTab.activeColor;
        }
    }
    return QColor();
}

QStringList FieldMixerBase1::mixTexts() const
{
    QStringList texts;
    for (const QString& name : mMixNames) {
        texts << mMixTabs[name].label->text();
    }
    return texts;
}

const QLabel* FieldMixerBase1::tab(const QString& name) const
{
    const auto found = mMixTabs.constFind(name);
    return found == mMixTabs.cend() ? nullptr : found->label;
}

const QLabel* FieldMixerBase1::lastTab() const
{
    return mMixNames.isEmpty() ? nullptr : mMixTabs[mMixNames.last()].label;
}

QRect FieldMixerBase1::titleGlobalRect() const
{
    // With no tabs the rectangle covers only the title itself.
    const QLabel* last = lastTab() ? lastTab() : &titleLabel();
    return QRect(titleLabel().mapToGlobal(QPoint(0, 0)),
                 last->mapToGlobal(QPoint(last->width() - 1, last->height() - 1)));
}

int FieldMixerBase1::layoutTitleRow(int titleHeight)
{
    if (mMixNames.isEmpty()) {
        return StripField::layoutTitleRow(titleHeight);
    }
    // Example: a 40 pixel title row gives tabs 30 high and 20 apart, each 8 from the top and 1.4
    // times its text width.
    const int tabHeight = titleHeight - titleHeight / 4;
    // The font returned by fieldFont() is resized in place to fit the tab height before each tab
    // takes a copy of it.
    QFont& font = fieldFont();
    font.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), tabHeight));
    const int gap = titleHeight / 2;
    int x = titleLabel().x() + titleLabel().width() + gap;
    for (const QString& name : std::as_const(mMixNames)) {
        QLabel* label = mMixTabs[name].label;
        label->setFont(font);
        const int textWidth = GlobalFont::textWidthAtHeight(std::as_const(font), label->text(), tabHeight);
        label->setGeometry(x, int(0.2 * double(titleHeight)), int(double(textWidth) * 1.4), tabHeight);
        x += label->width() + gap;
    }
    // The right edge of the last tab becomes the title row's end, which layoutRow uses to stretch
    // the panel under every tab.
    return lastTab()->x() + lastTab()->width();
}

int FieldMixerBase1::titleRowMinimumWidth() const
{
    const QLabel* last = lastTab();
    if (!last) {
        return StripField::titleRowMinimumWidth();
    }
    // Leaves half a tab of room past the last tab: a tab at x 300 that is 60 wide asks for 390.
    return int(double(last->x()) + 1.5 * double(last->width()));
}

bool FieldMixerBase1::contentOverflows(int contentWidth) const
{
    if (mMixNames.isEmpty()) {
        return StripField::contentOverflows(contentWidth);
    }
    // Decides from the widths themselves rather than from the scroll bar's range.
    return contentWidth > scrollArea().viewport()->width();
}

void FieldMixerBase1::paintTitleRow(QPainter& painter)
{
    // With the panel shown, the highlight is filled in the panel colour and 1.5 times the tab
    // height, so it runs down into the panel. Without the panel it is an outline 1.1 times the tab
    // height, drawn with a pen 0.08 of that height.
    const bool filled = isStripAreaVisible();
    painter.save();
    if (filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(stripAreaColor());
    } else {
        painter.setPen(stripAreaColor());
    }
    // The hovered tab is painted first, then the current one; a null pointer is skipped.
    for (const QLabel* label : {mLabelHovered, mLabelSelected}) {
        if (!label) {
            continue;
        }
        // Integer division before the conversion: a 64 wide tab gets a radius of 6.
        const qreal radius = label->width() / 10;
        if (filled) {
            painter.drawRoundedRect(QRectF(label->x(), label->y(), label->width(), int(double(label->height()) * 1.5)),
                                    radius, radius);
        } else {
            QPen pen = painter.pen();
            pen.setWidthF(label->height() * 0.08);
            painter.setPen(pen);
            painter.drawRoundedRect(QRectF(label->x(), label->y(), label->width(), int(double(label->height()) * 1.1)),
                                    radius, radius);
        }
    }
    painter.restore();
}

bool FieldMixerBase1::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (label) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // A release on the current tab does nothing. A release on another tab selects it,
            // clears its hover mark and reports an empty objectName with the mix name as the
            // value.
            if (label != mLabelSelected) {
                mLabelSelected = label;
                if (mLabelHovered == label) {
                    mLabelHovered = nullptr;
                }
                emit attributeChanged(QString(), FieldKeys::kMixer, label->objectName());
                update();
            }
            break;
        case QEvent::Enter:
            // The current tab is never marked as hovered.
            mLabelHovered = label == mLabelSelected ? nullptr : label;
            update();
            break;
        case QEvent::Leave:
            if (mLabelHovered == label) {
                mLabelHovered = nullptr;
            }
            update();
            break;
        default:
            break;
        }
    }
    // The event always goes on to the base filter, so the labels still receive it.
    return StripField::eventFilter(watched, event);
}
