/*
 * Builds a narrow menu bar from a table of menus. The constructor creates one MenuS1M1 per table
 * entry on a dark body widget, in table order, so mMenus and mTable share indices;
 * appSettingsChanged and resizeEvent both rely on this. Each resize keeps the body at 53 : 160,
 * centred in the bar, and places every menu by its per-cent rectangle. A language change retitles
 * the menus and their items from the table.
 */
#include "panels/J57MenuBarBase.h"

#include "widgets/selectors/MenuS1M1.h"

#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int kBodyWidth = 53;
constexpr int kBodyHeight = 160;
constexpr double kFontScale = 0.5;

} // namespace

J57MenuBarBase::J57MenuBarBase(QWidget* parent, const QString& name, const QList<Menu>& menus)
    : QWidget(parent), WorkspaceObserver(name), AppSettingsObserver(name), mTable(menus)
{
    setStyleSheet(QStringLiteral("background:transparent"));
    mWidgetBackground = new QWidget(this);
    mWidgetBackground->setMinimumSize(kBodyWidth, kBodyHeight);
    mWidgetBackground->setStyleSheet(QStringLiteral("background: rgba(31, 31, 31, 1);"));
    for (const Menu& entry : mTable) {
        auto* menu = new MenuS1M1(mWidgetBackground, entry.english);
        for (const Item& item : entry.items) {
            // Each item is registered under its English name, and setItemText later uses that name
            // as the key when changing its text.
            menu->addItem({item.name, item.name, false});
        }
        menu->setHeightRatio(entry.titleRatio, entry.itemsRatio);
        menu->setFontScale(kFontScale);
        // The menu's own name is dropped: every click leaves under the bar's name.
        connect(menu, &MenuS1M1::attributeChanged, this,
                [this](const QString&, const QString& item, const QString& value) {
                    emit attributeChanged(objectName(), item, value);
                });
        mMenus.append(menu);
    }
}

J57MenuBarBase::Menu J57MenuBarBase::userPresetMenu(double y)
{
    // After the item list the fields follow Menu's order: title ratio 18, items ratio 82, x at 10
    // per cent, the given y, a width of 80 and a height of 41.9 per cent of the body.
    return {QStringLiteral("User presets"),
            QStringLiteral("用户配置"),
            {{QStringLiteral("Load preset1"), QStringLiteral("调用配置1")},
             {QStringLiteral("Load preset2"), QStringLiteral("调用配置2")},
             {QStringLiteral("Save preset1"), QStringLiteral("保存配置1")},
             {QStringLiteral("Save preset2"), QStringLiteral("保存配置2")}},
            18,
            82,
            10,
            y,
            80,
            41.9};
}

J57MenuBarBase& J57MenuBarBase::setName(const QString& name)
{
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    return *this;
}

// Empty because the bars keep no workspace values, so there is nothing to read back.
void J57MenuBarBase::loadSettings() {}

void J57MenuBarBase::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    const bool chinese = value == QLatin1String("Chinese");
    // Any other attribute, or a Language value other than English or Chinese, leaves every text as
    // it is.
    if (attribute != QLatin1String("Language") || (!chinese && value != QLatin1String("English"))) {
        return;
    }
    for (int i = 0; i < mTable.size(); ++i) {
        const Menu& entry = mTable.at(i);
        mMenus.at(i)->setTitle(chinese ? entry.chinese : entry.english);
        for (const Item& item : entry.items) {
            mMenus.at(i)->setItemText(item.name, chinese ? item.chinese : item.name);
        }
    }
}

void J57MenuBarBase::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOption option;
    // Drawing PE_Widget through the style is what makes the stylesheet background of this QWidget
    // subclass appear.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void J57MenuBarBase::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    // The bar is always a third as wide as it is high; a width that changes
    // here comes back as a resize of its own.
    setMinimumWidth(height() / 3);
    setMaximumWidth(height() / 3);
    const int w = width();
    const int h = height();
    // The smaller ratio fits the body inside the bar. A 60 × 180 bar gives min(1.125, 1.132) =
    // 1.125, an exact width of 59.625, and a body of 59 × 180 placed at (0, 0).
    const double scale = qMin(double(h) / kBodyHeight, double(w) / kBodyWidth);
    const double exactWidth = kBodyWidth * scale;
    const int bw = int(exactWidth);
    // The height comes from the unrounded width, so truncating the width does not also shrink the
    // height.
    const int bh = int(exactWidth * kBodyHeight / kBodyWidth);
    mWidgetBackground->setGeometry((w - bw) / 2, (h - bh) / 2, bw, bh);
    for (int i = 0; i < mTable.size(); ++i) {
        const Menu& entry = mTable.at(i);
        // Menus are children of the body, so their per-cent rectangles are measured from the body,
        // not the bar. In a 59-wide body, x 10 and width 80 give x 5 and width 47.
        mMenus.at(i)->setGeometry(int(bw * entry.x / 100), int(bh * entry.y / 100), int(bw * entry.width / 100),
                                  int(bh * entry.height / 100));
    }
}
