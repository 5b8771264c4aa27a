/*
 * Provides the base for the panel units: a transparent widget painted from its style sheet, a
 * centred panel in the 80 x 220 shape, and helpers for fonts and a load's first echoes.
 */
#include "OriginPanelUnit.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int kPanelWidth = 80;
constexpr int kPanelHeight = 220;

} // namespace

OriginPanelUnit::OriginPanelUnit(QWidget* parent, const QString& name)
    : OriginBase(parent), WorkspaceObserver(name), AppSettingsObserver(name)
{
    setStyleSheet(QStringLiteral("background:transparent"));
    setMinimumSize(kPanelWidth, kPanelHeight);
}

void OriginPanelUnit::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    Q_UNUSED(attribute);
    Q_UNUSED(value);
}

QRect OriginPanelUnit::panelRect(const QSize& size)
{
    // The smaller ratio sets the scale, and the height is recomputed from the cut width to keep
    // the shape. A 160 x 660 unit gives scale 2, a 160 x 440 panel and a top of 110.
    const double scale = std::min(double(size.height()) / kPanelHeight, double(size.width()) / kPanelWidth);
    const int width = int(kPanelWidth * scale);
    const int height = int(double(width) * kPanelHeight / kPanelWidth);
    return QRect((size.width() - width) / 2, (size.height() - height) / 2, width, height);
}

void OriginPanelUnit::echoLoadStart()
{
    if (isSaveEchoEnabled()) {
        echoSaved(QStringLiteral("ChannelName"), value(QStringLiteral("ChannelName")).toString());
        echoSaved(QStringLiteral("Enable"), isEnable());
    }
}

void OriginPanelUnit::setDescendantsFont(const QFont& font)
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        widget->setFont(font);
    }
}

void OriginPanelUnit::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Drawing PE_Widget is what lets a style-sheet background show on a QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
