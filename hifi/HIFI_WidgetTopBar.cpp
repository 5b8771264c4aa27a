// The top bar of the HiFi page: the PRE block, the Import and Export menus,
// the preset, source and target fields and the settings button; the channel
// selector is made here and placed on the graph by the page.

#include "hifi/HIFI_Widget.h"

#include "hifi/library/CurveListDelegate.h"
#include "hifi/library/LibraryRows.h"
#include "hifi/library/PresetListDelegate.h"
#include "hifi/topbar/PreFaderSlider.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "hifi/topbar/TopbarDropdownButton.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QWidgetAction>

using LibraryRows::kPathRole;
using LibraryRows::kRowKindRole;

namespace {

constexpr int kMenuButtonWidth = 75;
constexpr int kFieldButtonWidth = 125;
constexpr int kFieldSpacing = 5;
constexpr int kListWidth = 221;
constexpr int kDefaultPresetId = LibraryRows::presetId(LibraryRows::DefaultPreset, 0);

QMenu* actionMenu(QWidget* parent, const QStringList& texts)
{
    auto* menu = new QMenu(parent);
    menu->setToolTipsVisible(true);
    for (const QString& text : texts) {
        menu->addAction(text);
    }
    return menu;
}

} // namespace

// Builds the bar from left to right: an expanding spacer, the PRE block, Import, Export, the
// preset field, the source and target fields, then the settings button. Every control is stored in
// a page member, so the page's other methods can reach the controls after this returns.
QFrame* HIFI_Widget::buildTopBar(QWidget* parent)
{
    auto* bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("topBar"));
    // Right-clicks anywhere on the bar open no context menu.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(15);

    // The selector is parented to the bar, so it is destroyed with it, but it is never added to
    // this layout.
    mChannelSelector = new TopbarChannelSelector(bar);
    layout->addStretch(0);
    layout->addWidget(buildPreControl(bar), 0, Qt::AlignVCenter);

    mMenuImport = actionMenu(bar, {QStringLiteral("Import Source"), QStringLiteral("Import Target"),
                                   QStringLiteral("Import EQ Locally"), QStringLiteral("Import EQ to Device")});
    mMenuExport = actionMenu(bar, {QStringLiteral("Export Frequency Response"), QStringLiteral("Export EQ"),
                                   QStringLiteral("Export EQ to Device")});
    mToolButtonImport = new TopbarDropdownButton(bar, QStringLiteral("Import"), mMenuImport, kMenuButtonWidth);
    mToolButtonImport->setObjectName(QStringLiteral("topbar.import"));
    mToolButtonExport = new TopbarDropdownButton(bar, QStringLiteral("Export"), mMenuExport, kMenuButtonWidth);
    mToolButtonExport->setObjectName(QStringLiteral("topbar.export"));
    layout->addWidget(mToolButtonImport);
    layout->addWidget(mToolButtonExport);

    // The preset menu holds no ordinary actions. One QWidgetAction shows the list widget as the
    // menu's whole content, so the presets are items of mListWidgetPreset rather than menu
    // actions.
    mMenuPreset = new QMenu(bar);
    mWidgetActionPreset = new QWidgetAction(mMenuPreset);
    mListWidgetPreset = new QListWidget(mMenuPreset);
    mListWidgetPreset->setObjectName(QStringLiteral("topbar.preset.list"));
    setUpMenuList(mListWidgetPreset);
    mListWidgetPreset->setItemDelegate(new PresetListDelegate(mListWidgetPreset));
    // The page filters events on the list's viewport, not on the list itself, because the viewport
    // is where mouse and tool-tip events for the rows arrive.
    mListWidgetPreset->viewport()->installEventFilter(this);
    mWidgetActionPreset->setDefaultWidget(mListWidgetPreset);
    mMenuPreset->addAction(mWidgetActionPreset);
    // Rows are appended in call order, so the header row (kind 0, which cannot be selected and is
    // remembered as mItemLocalHeader) must come before the Default row.
    addPresetSectionRow(0, QStringLiteral("本地配置"));
    addPresetItemRow(kDefaultPresetId, QStringLiteral("Default"), QString());
    // The button starts with the text Default, which matches the only preset row added above.
    mToolButtonPreset = new TopbarDropdownButton(bar, QStringLiteral("Default"), mMenuPreset, kFieldButtonWidth);
    mToolButtonPreset->setObjectName(QStringLiteral("topbar.preset"));
    // The title is 44 pixels wide. makeTopbarField adds the button's width and the spacing, so a
    // 125-pixel button gives a field of 44 + 125 + 5 = 174 pixels.
    mLabelPresetTitle = makeTopbarFieldLabel(bar, QStringLiteral("topbar.preset.title"), QStringLiteral("Preset"), 44);
    layout->addWidget(
        makeTopbarField(bar, QStringLiteral("topbar.preset.field"), mLabelPresetTitle, mToolButtonPreset));

    // The two curve fields are described as data so that one loop can build both. The
    // pointer-to-member fields name the page members that the loop fills in.
    struct Curve
    {
        const char* name;
        const char* list;
        const char* title;
        const char* titleText;
        int titleWidth;
        const char* field;
        const char* toolTip;
        QLabel** label;
        TopbarDropdownButton** button;
        QMenu** menu;
        QListWidget** listWidget;
        QWidgetAction** action;
    };
    // The source title is 67 pixels wide and the target title 82. All the strings are plain ASCII
    // literals and are read with QString::fromLatin1.
    const Curve curves[] = {
        {"topbar.source", "topbar.source.list", "topbar.source.title", "Source FR", 67, "topbar.source.field",
         "The original measurement before device calibration.", &mLabelSourceTitle, &mToolButtonSource, &mMenuSource,
         &mListWidgetSource, &mWidgetActionSource},
        {"topbar.target", "topbar.target.list", "topbar.target.title", "Target Curve", 82, "topbar.target.field",
         "The desired frequency-response target.", &mLabelTargetTitle, &mToolButtonTarget, &mMenuTarget,
         &mListWidgetTarget, &mWidgetActionTarget},
    };
    for (const Curve& curve : curves) {
        // This call must come first: it sets *curve.menu, and the button constructor on the next
        // line reads that pointer.
        buildCurveMenu(bar, QString::fromLatin1(curve.list), curve.menu, curve.listWidget, curve.action);
        auto* button = new TopbarDropdownButton(bar, QStringLiteral("None"), *curve.menu, kFieldButtonWidth);
        button->setObjectName(QString::fromLatin1(curve.name));
        // Both curve buttons start at None with menuAvailable set to false. These are dynamic
        // properties, which style sheets and property() can read.
        button->setProperty("curveCurrentText", QStringLiteral("None"));
        button->setProperty("menuAvailable", false);
        button->setToolTip(QString::fromLatin1(curve.toolTip));
        *curve.button = button;
        *curve.label = makeTopbarFieldLabel(bar, QString::fromLatin1(curve.title), QString::fromLatin1(curve.titleText),
                                            curve.titleWidth);
        // makeTopbarField reparents the label and the button, so they end up inside the field
        // rather than directly on the bar.
        layout->addWidget(makeTopbarField(bar, QString::fromLatin1(curve.field), *curve.label, button));
    }
    layout->addWidget(buildSettingsButton(bar));
    return bar;
}

// The block is 213 by 30 pixels: a 68-pixel right-aligned label, 5 pixels of spacing and a
// 140-pixel slider add up to 68 + 5 + 140 = 213, so the grid fills the block exactly.
QWidget* HIFI_Widget::buildPreControl(QWidget* parent)
{
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("topbar.pre"));
    block->setFixedSize(213, 30);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    mLabelPre = new QLabel(QStringLiteral("PRE"), block);
    mLabelPre->setObjectName(QStringLiteral("topbar.pre.label"));
    mLabelPre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLabelPre->setFixedWidth(68);
    mSliderPre = new PreFaderSlider(block);
    mSliderPre->setObjectName(QStringLiteral("topbar.pre.slider"));
    // The slider's range is symmetric around its starting value of 0.
    mSliderPre->setRange(-120, 120);
    mSliderPre->setValue(0);
    mSliderPre->setFixedWidth(140);
    grid->addWidget(mLabelPre, 0, 0);
    grid->addWidget(mSliderPre, 0, 1, Qt::AlignVCenter);
    return block;
}

// The label is right-aligned so the title sits against its button. It is fixed at the given width
// and at the 30-pixel height shared by the bar's controls.
QLabel* HIFI_Widget::makeTopbarFieldLabel(QWidget* parent, const QString& name, const QString& text, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("topbarFieldLabel", true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedSize(width, 30);
    return label;
}

// The width is taken from the title and button widths at call time, so both must already have
// their final widths. A later change to either widget does not resize the field.
QWidget* HIFI_Widget::makeTopbarField(QWidget* parent, const QString& name, QWidget* title, QWidget* button)
{
    auto* field = new QWidget(parent);
    field->setObjectName(name);
    field->setFixedHeight(30);
    field->setFixedWidth(title->width() + button->width() + kFieldSpacing);
    auto* layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kFieldSpacing);
    title->setParent(field);
    button->setParent(field);
    layout->addWidget(title);
    layout->addWidget(button);
    return field;
}

// This is the common setup of the preset and curve lists. Mouse tracking sends the viewport move
// events even with no button held, which row hover needs. Long names are cut in the middle, and
// every list gets the fixed width kListWidth.
void HIFI_Widget::setUpMenuList(QListWidget* list)
{
    list->setProperty("workspaceList", true);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setMouseTracking(true);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setFixedWidth(kListWidth);
}

// Writes the new menu, action and list into the three out-pointers. The menu has the same shape as
// the preset menu but uses CurveListDelegate. curvePressedRow starts at -1, which is not a valid
// row. The viewport shows tool tips even while its window is inactive.
void HIFI_Widget::buildCurveMenu(QWidget* parent, const QString& listName, QMenu** menu, QListWidget** list,
                                 QWidgetAction** action)
{
    *menu = new QMenu(parent);
    *action = new QWidgetAction(*menu);
    *list = new QListWidget(*menu);
    (*list)->setObjectName(listName);
    // The common list setup runs before the delegate and the properties are set.
    setUpMenuList(*list);
    (*list)->setItemDelegate(new CurveListDelegate(*list));
    (*list)->setProperty("curvePressedRow", -1);
    (*list)->viewport()->setAttribute(Qt::WA_AlwaysShowToolTips);
    (*list)->viewport()->installEventFilter(this);
    (*action)->setDefaultWidget(*list);
    (*menu)->addAction(*action);
}

QWidget* HIFI_Widget::buildSettingsButton(QWidget* parent)
{
    mPushButtonSettings = new QPushButton(parent);
    mPushButtonSettings->setObjectName(QStringLiteral("topbar.settings"));
    mPushButtonSettings->setFixedSize(30, 30);
    mPushButtonSettings->setIconSize(QSize(22, 22));
    // One icon for the process: the pictures a button's icon leaves in the
    // picture cache are keyed by the icon's picture, so every console shares
    // them instead of adding its own.
    static const QIcon icon = [] {
        // The SVG is drawn once, at 22 by 22 pixels, into a transparent pixmap. If the resource
        // cannot be read, the icon is that empty transparent pixmap.
        QPixmap glyph(22, 22);
        glyph.fill(Qt::transparent);
        QSvgRenderer renderer(QStringLiteral(":/Icon/settings.svg"));
        if (renderer.isValid()) {
            QPainter painter(&glyph);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, 22, 22));
        }
        return QIcon(glyph);
    }();
    mPushButtonSettings->setIcon(icon);
    // The button is flat: a border appears only on hover, and the pressed and checked states get
    // darker backgrounds.
    mPushButtonSettings->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; } QPushButton:hover { border: 2px solid "
                       "rgb(172,172,172); border-radius: 2px; } QPushButton:pressed { background: rgb(52,52,52); } "
                       "QPushButton:checked { background: rgb(66,66,66); }"));
    return mPushButtonSettings;
}

void HIFI_Widget::addPresetSectionRow(int rowKind, const QString& text)
{
    auto* item = new QListWidgetItem(text);
    item->setData(kRowKindRole, rowKind);
    if (rowKind == 0 || rowKind == 3 || rowKind == 2) {
        item->setFlags(Qt::NoItemFlags);
    }
    if (rowKind == 2) {
        item->setSizeHint(QSize(0, 1));
        item->setBackground(QBrush(QColor(0x20, 0x2e, 0x36)));
    }
    mListWidgetPreset->addItem(item);
    if (rowKind == 0) {
        mItemLocalHeader = item;
    } else if (rowKind == 3) {
        mItemDeviceHeader = item;
    }
}

// Item rows are kind 1 and keep the default flags, so they can be selected. The preset id goes in
// Qt::UserRole. The cleaned path is stored only when it is not empty, so the Default row has no
// kPathRole.
void HIFI_Widget::addPresetItemRow(int presetId, const QString& text, const QString& path)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, presetId);
    item->setData(kRowKindRole, 1);
    if (!path.isEmpty()) {
        item->setData(kPathRole, QDir::cleanPath(path));
    }
    mListWidgetPreset->addItem(item);
}
