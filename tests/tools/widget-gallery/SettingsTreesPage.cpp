// Gallery page of the device-settings trees: the Prof (plain) and Game
// (themed) trees of the console's settings windows and the HiFi tree, at the
// design size and at twice it, in both languages: sections closed, sections
// open page by page down to the last row, the range menu open, and the Game
// tree with its default accent and with a red theme.

#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "settings/OutRangeMenu.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "settings/ZQ40_PrivateWidget7.h"

#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace {

const QSize kSizes[] = {{440, 244}, {880, 488}};

// A tree of one kind, and how many views of its open sections reach its last row.
struct Kind
{
    QString name;
    int openPages;
    std::function<CustomTreeWidget*(QWidget* host)> make;
};

const QList<Kind>& kinds()
{
    static const QList<Kind> list{
        {QStringLiteral("ZQ40_PrivateWidget4-plain"), 3,
         [](QWidget* host) {
             auto* tree = new ZQ40_PrivateWidget4(false, host);
             tree->setName(QStringLiteral("SettingsDevice"));
             tree->setFont(GlobalFont::font());
             tree->setOutRange(0b0100111);
             tree->setRotateDbClick(15);
             return static_cast<CustomTreeWidget*>(tree);
         }},
        {QStringLiteral("ZQ40_PrivateWidget4-themed"), 2,
         [](QWidget* host) {
             auto* tree = new ZQ40_PrivateWidget4(true, host);
             tree->setName(QStringLiteral("SettingsDevice"));
             tree->setFont(GlobalFont::font());
             tree->setAutoOff(true);
             tree->setRotateDbClick(15);
             return static_cast<CustomTreeWidget*>(tree);
         }},
        {QStringLiteral("ZQ40_PrivateWidget7"), 4,
         [](QWidget* host) {
             auto* tree = new ZQ40_PrivateWidget7(host);
             tree->setName(QStringLiteral("SettingsDevice"));
             tree->setFont(GlobalFont::font());
             tree->setSwitchImages(QStringLiteral(":/Icon/switchblue.svg"), QStringLiteral(":/Icon/switchblueOff.svg"));
             tree->setPEQList({QStringLiteral("Harman 2019"), QStringLiteral("Studio"), QStringLiteral("Bass+")});
             tree->setPEQSelection(-1);
             tree->setPEQ(1);
             tree->setBalance(-3);
             tree->setOutRange(0b0000101);
             return static_cast<CustomTreeWidget*>(tree);
         }},
    };
    return list;
}

QString sizeName(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QStringList declaredShots()
{
    QStringList bases;
    for (const Kind& kind : kinds()) {
        for (const QSize& size : kSizes) {
            const QString base = kind.name + QLatin1Char('-') + sizeName(size);
            bases << base + QStringLiteral("-closed");
            for (int page = 1; page <= kind.openPages; ++page) {
                bases << base + QStringLiteral("-open%1").arg(page);
            }
            if (kind.name.endsWith(QLatin1String("themed"))) {
                for (int page = 1; page <= kind.openPages; ++page) {
                    bases << base + QStringLiteral("-red-open%1").arg(page);
                }
            } else {
                bases << base + QStringLiteral("-range");
            }
        }
    }
    return Gallery::shotNames(bases);
}

void expandAll(CustomTreeWidget* tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        tree->topLevelItem(i)->setExpanded(true);
    }
    Gallery::Shooter::settle();
}

// Shoots the open sections page by page, the last page at the end of the list.
void shootOpenPages(Gallery::Shooter& shooter, const QString& base, const QString& language, QWidget* host,
                    CustomTreeWidget* tree, int pages)
{
    QScrollBar* bar = tree->verticalScrollBar();
    for (int page = 1; page <= pages; ++page) {
        bar->setValue(page == pages ? bar->maximum() : (page - 1) * bar->pageStep());
        Gallery::Shooter::settle();
        shooter.shoot(base + QStringLiteral("-open%1-").arg(page) + language, host);
    }
    bar->setValue(0);
}

// The range menu as its row's button opens it, without the modal run.
void shootRangeMenu(Gallery::Shooter& shooter, const QString& name, QWidget* host, CustomTreeWidget* tree)
{
    auto* menu = tree->findChild<OutRangeMenu*>(QStringLiteral("OutRange"));
    menu->setOpener([](QMenu& shown, const QPoint& at) { shown.popup(at); });
    // The output option row: the one row under a section whose button is no switch.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto* button = tree->rowControl<QPushButton>(*it);
        if ((*it)->parent() && button && !button->isCheckable()) {
            tree->scrollToItem(*it, QAbstractItemView::PositionAtCenter);
            Gallery::Shooter::settle();
            button->click();
            break;
        }
    }
    Gallery::Shooter::settle();
    shooter.shoot(name, host, {menu});
    menu->close();
}

void render(Gallery::Shooter& shooter)
{
    auto& subject = AppSettingsSubject::instance();
    for (const QString& language : Gallery::languages()) {
        for (const QSize& size : kSizes) {
            for (const Kind& kind : kinds()) {
                // The Game tree starts from the stored theme: none, the default accent.
                AppSettingsSubject::writeSetting("ZQ40/Theme", QVariant());
                QWidget* host = Gallery::Shooter::page(size.width(), size.height());
                CustomTreeWidget* tree = kind.make(host);
                tree->setGeometry(0, 0, size.width(), size.height());
                auto* observer = dynamic_cast<AppSettingsObserver*>(tree);
                subject.addObserver(observer);
                shooter.setLanguage(language);
                const QString base = kind.name + QLatin1Char('-') + sizeName(size);
                shooter.shoot(base + QStringLiteral("-closed-") + language, host);
                expandAll(tree);
                shootOpenPages(shooter, base, language, host, tree, kind.openPages);
                if (kind.name.endsWith(QLatin1String("themed"))) {
                    subject.modifyTheme(QStringLiteral("#ff0000"));
                    shootOpenPages(shooter, base + QStringLiteral("-red"), language, host, tree, kind.openPages);
                } else {
                    shootRangeMenu(shooter, base + QStringLiteral("-range-") + language, host, tree);
                }
                subject.removeObserver(observer);
                delete host;
            }
        }
    }
    AppSettingsSubject::writeSetting("ZQ40/Theme", QVariant());
}

const bool kRegistered = Gallery::addPage({QStringLiteral("SettingsTrees"), declaredShots(), &render});

} // namespace
