#include "fields/headers/FieldHeadS1M4.h"

#include "widgets/SharedResources.h"
#include "widgets/TintPixmap.h"
#include "widgets/selectors/ComboBoxS2M2.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M4.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>

namespace {

// A copy of the picture at the ratio, tinted when a colour is given.
QPixmap prepared(const QPixmap& picture, qreal ratio, const QColor& tint = QColor())
{
    QPixmap copy = picture;
    if (tint.isValid()) {
        tintPixmap(copy, tint.red(), tint.green(), tint.blue());
    }
    copy.setDevicePixelRatio(ratio);
    return copy.scaled(qRound(copy.width() * ratio), qRound(copy.height() * ratio), Qt::IgnoreAspectRatio,
                       Qt::FastTransformation);
}

// The background with the two pictures drawn over it at the top-left corner.
QPixmap composed(const QPixmap& background, const QPixmap& lower, const QPixmap& upper)
{
    QPixmap icon = background;
    QPainter painter(&icon);
    painter.drawPixmap(0, 0, lower);
    painter.drawPixmap(0, 0, upper);
    return icon;
}

} // namespace

FieldHeadS1M4::FieldHeadS1M4(QWidget* parent, const QString& name)
    : FieldHeadController(parent, name, WorkspaceHeadCommands::hostOf(this, "FieldHeadS1M4"))
{
    connect(static_cast<FieldHeadWorkspaceBar*>(this), &FieldHeadWorkspaceBar::attributeChanged, this,
            &FieldHeadS1M4::in_widgetBase_attributeChanged, Qt::UniqueConnection);
}

void FieldHeadS1M4::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    if (attribute == QLatin1String("Theme")) {
        const QColor color = QColor::fromString(value);
        if (color.isValid()) {
            applyTheme(color);
        }
    } else {
        FieldHeadController::appSettingsChanged(objectName, attribute, value);
    }
}

void FieldHeadS1M4::applyTheme(const QColor& color)
{
    // The icons of a theme are composed once for the process: the pictures a
    // button's icon leaves in the picture cache are keyed by the icon's
    // picture, so every console shares them instead of adding its own. The
    // pictures they start from are read for it and not kept. Themes are few.
    struct Icons
    {
        QPixmap settings;
        QPixmap config;
    };
    static QHash<QString, Icons> themes;
    const qreal ratio = qApp->devicePixelRatio();
    const QString key = color.name(QColor::HexArgb) + QLatin1Char('@') + QString::number(ratio);
    auto it = themes.constFind(key);
    if (it == themes.constEnd()) {
        const QPixmap background = prepared(decodedPicture(QStringLiteral(":/Icon/settingBackground.svg")), ratio);
        const QPixmap dim = prepared(decodedPicture(QStringLiteral(":/Icon/settingDim.svg")), ratio, color);
        const auto icon = [&](const char* path) {
            return composed(background, dim, prepared(decodedPicture(QString::fromLatin1(path)), ratio, color));
        };
        it = themes.insert(key, {icon(":/Icon/setting.svg"), icon(":/Icon/save.svg")});
    }
    mIconSettings = it->settings;
    mIconConfig = it->config;
    setConfigButtonIcon(mIconConfig);
    setSettingsButtonIcon(mIconSettings);
    comboBoxWorkspace()->setThemeColor(color);
    toolButtonWorkspace()->setThemeColor(color);
}

void FieldHeadS1M4::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    mCommands.run(objectName, attribute, value);
}
