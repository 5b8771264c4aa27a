/*
 * Builds the shared workspace header from widgets it owns plus the selector and menu button a page
 * hands in, and turns each button click, selector change and menu choice into one (objectName,
 * attribute, value) triple on attributeChanged. The setters fill selectors and menus from lists;
 * the template and history lists are kept so that a numbered menu action maps back to its path
 * through indexOf. setLanguage relabels and calls relayout, which replays the page's resizeEvent
 * at the current size. The static helpers (pictures, caption fitting, the audio row, background
 * painting) take their widgets as arguments, so they need no bar instance.
 */
#include "fields/headers/FieldHeadWorkspaceBar.h"

#include "app/GlobalFont.h"
#include "fields/headers/HeadAudio.h"
#include "fields/headers/HeadDialog.h"
#include "widgets/FitText.h"
#include "widgets/PictureInk.h"
#include "widgets/Restyle.h"
#include "widgets/SharedResources.h"
#include "widgets/WidgetPicture.h"
#include "widgets/indicators/SegmentedBlinkStrategy.h"
#include "widgets/messageboxes/MessageBoxWidget3.h"
#include "widgets/selectors/ComboBoxWorkspaceBase.h"
#include "widgets/selectors/toolbuttons/ItemMenuButton.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QtMath>

#include <memory>

namespace {

// The workspace selector's object name, and the objectName of every triple the configuration menu
// produces.
const QString kWorkspace = QStringLiteral("Workspace");
const QString kClicked = QStringLiteral("Clicked");
const QString kOne = QStringLiteral("1");

// Results of the download question.
enum DownloadResult
{
    // Order matters: askDownload treats every value below SaveAndDownload as "no download", so
    // Closed and Cancelled must stay the two lowest.
    DownloadClosed = 1,
    DownloadCancelled = 2,
    SaveAndDownload = 3,
    SaveAsAndDownload = 4,
    DownloadOnly = 5
};

} // namespace

// kActionTemplate and kActionHistory are prefixes with the list index appended, e.g.
// "ActionTemplate2"; "ActionTemplateSaveAs" also starts with kActionTemplate, which is why the
// action handlers test the fixed names first.
const QString FieldHeadWorkspaceBar::kMenuTemplate = QStringLiteral("MenuTemplate");
const QString FieldHeadWorkspaceBar::kMenuRecently = QStringLiteral("MenuRecently");
const QString FieldHeadWorkspaceBar::kActionNew = QStringLiteral("ActionNew");
const QString FieldHeadWorkspaceBar::kActionOpen = QStringLiteral("ActionOpen");
const QString FieldHeadWorkspaceBar::kActionSave = QStringLiteral("ActionSave");
const QString FieldHeadWorkspaceBar::kActionSaveAs = QStringLiteral("ActionSaveAs");
const QString FieldHeadWorkspaceBar::kActionTemplateSaveAs = QStringLiteral("ActionTemplateSaveAs");
const QString FieldHeadWorkspaceBar::kActionTemplate = QStringLiteral("ActionTemplate");
const QString FieldHeadWorkspaceBar::kActionHistory = QStringLiteral("ActionHistory");
const QString FieldHeadWorkspaceBar::kCaptionStyle =
    QStringLiteral("QLabel {   background-color: transparent;   color: rgb(166, 166, 166);}");
const QString FieldHeadWorkspaceBar::kButtonHover =
    QStringLiteral("QPushButton:hover {   border: 2px solid transparent;   border-radius: 2px;}");

// Texts are keyed by language name; the bar looks them up with "Chinese" or "English".
FieldHeadWorkspaceBar::Texts FieldHeadWorkspaceBar::texts(const QString& english, const QString& chinese)
{
    return {{QStringLiteral("Chinese"), chinese}, {QStringLiteral("English"), english}};
}

void FieldHeadWorkspaceBar::showPicture(QLabel& label, const QString& path)
{
    // The transparent sheet is set before the picture so the label's own background does not show
    // around it.
    restyle(label, QStringLiteral("QLabel {   background-color: transparent;}"));
    WidgetPicture::show(label, path);
}

void FieldHeadWorkspaceBar::showPicture(QPushButton& button, const QString& path)
{
    restyle(button, QStringLiteral("QPushButton {   background-color: transparent;}") + kButtonHover);
    WidgetPicture::showOnButton(button, path);
}

void FieldHeadWorkspaceBar::usePictures(const QString& logoPath)
{
    // Remembered so that logoInkRight can measure the picture's drawn part.
    mLogoPicture = logoPath;
    showPicture(mLabelLogo, logoPath);
    showPicture(mPushButtonSave, QStringLiteral(":/Icon/WKSPSave.svg"));
    showPicture(mPushButtonSettings, QStringLiteral(":/Icon/Settings.svg"));
    mMenuButton->setIcon(sharedIcon(QStringLiteral(":/Icon/WKSPSave.svg")));
    mMenuButton->setIndicatorIcon(QStringLiteral(":/Icon/ArrowDown.svg"));
}

int FieldHeadWorkspaceBar::logoInkRight() const
{
    // Without a picture there is no ink to measure, so the logo's left edge stands in.
    if (mLogoPicture.isEmpty()) {
        return mLabelLogo.x();
    }
    // Example: x 10, width 200, rightFraction 0.8 gives 10 + ceil(160.0) = 170; rounding up keeps
    // neighbours from overlapping the last pixel column.
    return mLabelLogo.x() + qCeil(mLabelLogo.width() * PictureInk::rightFraction(mLogoPicture));
}

FieldHeadWorkspaceBar::Texts FieldHeadWorkspaceBar::configCaption()
{
    return texts(QStringLiteral("Config"), QStringLiteral("配置"));
}

FieldHeadWorkspaceBar::FieldHeadWorkspaceBar(QWidget* parent, ComboBoxWorkspaceBase* selector,
                                             ItemMenuButton* menuButton, const Texts& caption)
    : QWidget(parent), mSelector(selector), mMenuButton(menuButton), mCaption(caption)
{
    // The member widgets and the page's selector are parented to the bar so they draw inside it
    // and follow its visibility.
    for (QWidget* child : {static_cast<QWidget*>(&mLabelLogo), static_cast<QWidget*>(&mLabelConfig),
                           static_cast<QWidget*>(&mLabelSampleRate), static_cast<QWidget*>(&mLabelBufferSize),
                           static_cast<QWidget*>(mSelector), static_cast<QWidget*>(&mComboBoxSampleRate),
                           static_cast<QWidget*>(&mComboBoxBufferSize), static_cast<QWidget*>(&mBattery)}) {
        child->setParent(this);
    }
    // The battery takes ownership of its drawing strategy through the unique_ptr.
    mBattery.setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 500, 0.08));
    for (QWidget* child : {static_cast<QWidget*>(&mPushButtonSave), static_cast<QWidget*>(&mPushButtonDownload),
                           static_cast<QWidget*>(&mPushButtonSettings), static_cast<QWidget*>(mMenuButton)}) {
        child->setParent(this);
    }

    mLabelConfig.setStyleSheet(kCaptionStyle);
    mLabelSampleRate.setStyleSheet(kCaptionStyle);
    mLabelBufferSize.setStyleSheet(kCaptionStyle);
    // The English caption shows until setLanguage is called, although mLanguage starts as
    // "Chinese".
    mLabelConfig.setText(mCaption.value(QStringLiteral("English")));
    mLabelSampleRate.setText(QStringLiteral("SampleRate"));
    mLabelBufferSize.setText(QStringLiteral("BufferSize"));
    showPicture(mPushButtonDownload, QStringLiteral(":/Icon/WKSPDownload.svg"));
    // These object names become the objectName of the triples the selectors report, which
    // in_mComboBoxAll_attributeChanged passes on unchanged.
    mSelector->setObjectName(kWorkspace);
    mComboBoxSampleRate.setObjectName(HeadAudio::kSampleRate);
    mComboBoxBufferSize.setObjectName(HeadAudio::kBufferSize);

    connect(mSelector, &ComboBoxWorkspaceBase::attributeChanged, this,
            &FieldHeadWorkspaceBar::in_mComboBoxAll_attributeChanged, Qt::UniqueConnection);
    for (ComboBoxS1M2* selector : {&mComboBoxSampleRate, &mComboBoxBufferSize}) {
        connect(selector, &ComboBoxS1M2::attributeChanged, this,
                &FieldHeadWorkspaceBar::in_mComboBoxAll_attributeChanged, Qt::UniqueConnection);
    }
    // Every picture button ends in in_mPushButtonAll_clicked, which tells them apart by sender().
    for (QPushButton* button : {&mPushButtonSave, &mPushButtonDownload, &mPushButtonSettings}) {
        // Their look names a background and no border, so the style draws a
        // plain button's bevel in that background; flat buttons draw only
        // their picture.
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, &FieldHeadWorkspaceBar::in_mPushButtonAll_clicked,
                Qt::UniqueConnection);
    }
    // Menu choices and removals arrive as action names and are decoded into triples by the two
    // menu slots.
    connect(mMenuButton, &ItemMenuButton::actionChanged, this,
            &FieldHeadWorkspaceBar::in_mToolButtonWorkspace_actionChanged, Qt::UniqueConnection);
    connect(mMenuButton, &ItemMenuButton::actionRemoved, this,
            &FieldHeadWorkspaceBar::in_mToolButtonWorkspace_actionRemoved, Qt::UniqueConnection);

    // Hidden here; a page bar may show any of them in its layout.
    for (QWidget* hidden : {static_cast<QWidget*>(&mPushButtonSave), static_cast<QWidget*>(&mPushButtonDownload),
                            static_cast<QWidget*>(&mBattery), static_cast<QWidget*>(&mLabelBufferSize),
                            static_cast<QWidget*>(&mComboBoxBufferSize)}) {
        hidden->hide();
    }
}

void FieldHeadWorkspaceBar::addTemplateSaveAs(ItemMenuButton& button)
{
    button.addMenuAction(kMenuTemplate, kActionTemplateSaveAs,
                         texts(QStringLiteral("Save as Template..."), QStringLiteral("另存为模板...")), false);
}

// mFont is also the font of the download dialog and of fitted captions; applyMenuFont lets the
// page's button type apply it to its own menu.
FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setFont(const QFont& font)
{
    mFont = font;
    mSelector->setFont(font);
    mComboBoxSampleRate.setFont(font);
    mComboBoxBufferSize.setFont(font);
    mBattery.setFont(font);
    applyMenuFont();
    return *this;
}

FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setLanguage(const QString& language)
{
    mLanguage = language;
    // Any value other than exactly "Chinese" gets the English captions.
    const bool chinese = language == QLatin1String("Chinese");
    mLabelConfig.setText(mCaption.value(chinese ? QStringLiteral("Chinese") : QStringLiteral("English")));
    mLabelSampleRate.setText(chinese ? QStringLiteral("采样率") : QStringLiteral("Sample Rate"));
    mLabelBufferSize.setText(chinese ? QStringLiteral("缓冲区大小") : QStringLiteral("Buffer Size"));
    mSelector->setLanguage(language);
    mMenuButton->setLanguage(language);
    // Caption widths change with the language, so the page's layout runs again.
    relayout();
    return *this;
}

FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setWorkspaceList(const QStringList& names, const QString& current)
{
    mSelector->setItems(names, current);
    // Rows are hidden, not removed, so row numbers still match the names passed in.
    if (!mHidesNewItemRow) {
        return *this;
    }
    // The row's text depends on mLanguage: the English text only for exactly "English", the
    // Chinese text for every other value.
    const QString newRow = mLanguage == QLatin1String("English") ? ComboBoxWorkspaceBase::kNewItemEnglish
                                                                 : ComboBoxWorkspaceBase::kNewItemChinese;
    QListWidget* list = mSelector->listWidget();
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == newRow) {
            list->setRowHidden(row, true);
        }
    }
    return *this;
}

FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setSampleRateList(const QList<quint32>& rates, quint32 current)
{
    HeadAudio::fill(mComboBoxSampleRate, rates, current);
    return *this;
}

FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setBufferSizeList(const QList<quint32>& sizes, quint32 current)
{
    HeadAudio::fill(mComboBoxBufferSize, sizes, current);
    return *this;
}

FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setTemplateList(const QStringList& paths)
{
    // Stored before the menu is built: the menu entries carry only indexes into this list.
    mTemplateList = paths;
    mMenuButton->clearMenu(kMenuTemplate);
    addTemplateSaveAs(*mMenuButton);
    // With no templates the submenu holds just "Save as Template...", with no separator under it.
    if (mTemplateList.isEmpty()) {
        return *this;
    }
    mMenuButton->addMenuSeparator(kMenuTemplate);
    for (int i = 0; i < mTemplateList.size(); ++i) {
        // completeBaseName drops only the last suffix: "/cfg/live.v2.cfg" shows as "live.v2"; the
        // same text serves both languages.
        const QString text = QFileInfo(mTemplateList.at(i)).completeBaseName();
        mMenuButton->addMenuAction(kMenuTemplate, kActionTemplate + QString::number(i), texts(text, text), true);
    }
    return *this;
}

FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setHistoryList(const QStringList& paths)
{
    mHistoryList = paths;
    fillHistory(*mMenuButton, mHistoryList);
    return *this;
}

void FieldHeadWorkspaceBar::fillHistory(ItemMenuButton& button, const QStringList& paths)
{
    button.clearMenu(kMenuRecently);
    for (int i = 0; i < paths.size(); ++i) {
        // Recent entries keep their suffix: "/cfg/live.v2.cfg" shows as "live.v2.cfg". Index i
        // refers to the position in paths at fill time.
        const QString text = QFileInfo(paths.at(i)).fileName();
        button.addMenuAction(kMenuRecently, kActionHistory + QString::number(i), texts(text, text), false);
    }
}

FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setBackgroundColor(const QColor& color)
{
    mColorBackground = color;
    // Only schedules a repaint; paintEvent reads the colour.
    update();
    return *this;
}

FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setBatteryLevel(int level)
{
    mBattery.setLevel(level);
    return *this;
}

FieldHeadWorkspaceBar& FieldHeadWorkspaceBar::setBatteryCharging(bool charging)
{
    mBattery.setCharging(charging);
    return *this;
}

void FieldHeadWorkspaceBar::paintEvent(QPaintEvent*)
{
    paintBackground(*this, mColorBackground);
}

// Static; the caption's fitted point size is written into the caller's font. Example, 1000 by 50
// with batterySide 40: d 5, s 0.5; logo (20, 1, 400, 50); settings (940, 5, 40, 40); q 20, battery
// x 940 - 25 - 40 = 875, 40 by 20; u 34, v 8; rate x 875 - 60 - 136 = 679, 136 by 34; caption
// width t ends 10 pixels left of the rate selector.
void FieldHeadWorkspaceBar::placeAudioRow(const QSize& size, QFont& font, const AudioRow& row, int batterySide,
                                          int batteryTop)
{
    const int w = size.width();
    const int h = size.height();
    // d is integer-divided, s is not: for height 55 d is 5 while s is 0.55.
    const int d = h / 10;
    const float s = float(h / 100.0);

    row.logo.setGeometry(int(h * 0.4), int(2 * s), 8 * h, h);
    const int p = int(80 * s);
    row.settings.setGeometry(w - 4 * d - p, int(10 * s), p, p);
    const int q = int(float(batterySide) * s);
    // The battery gets its place even while hidden, so showing it needs no new layout.
    row.battery.setGeometry(row.settings.x() - 5 * d - 2 * q, int(float(batteryTop) * s), 2 * q, q);
    const int u = int(68 * s);
    const int v = int(16 * s);
    row.rate.setGeometry(row.battery.x() - 12 * d - 4 * u, v, 4 * u, u);
    const int t = fitCaption(font, row.caption, u);
    FitText::placeLine(row.caption, QRect(row.rate.x() - 2 * d - t, v, t, u));
}

void FieldHeadWorkspaceBar::paintBackground(QWidget& bar, const QColor& color)
{
    QPainter painter(&bar);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // No pen, so the fill has no outline along the bar's edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(bar.rect());
}

int FieldHeadWorkspaceBar::fitCaption(QFont& font, QLabel& caption, int height)
{
    QFont fitted = font;
    // The caller's font itself takes the fitted point size; the copy is what the font service
    // measures.
    font.setPointSize(GlobalFont::fitPointSizeToHeight(fitted, height));
    caption.setFont(font);
    QFont measured = font;
    // The font service measures at the size where the text just fills the
    // height, below the point size it fits (Latin captions lost their last
    // letter); the caption is never narrower than its text as drawn.
    return qMax(GlobalFont::textWidthAtHeight(measured, caption.text(), height), caption.sizeHint().width());
}

int FieldHeadWorkspaceBar::fitCaption(QLabel& caption, int height)
{
    return fitCaption(mFont, caption, height);
}

// The event carries equal old and new sizes and goes straight to the virtual resizeEvent, so the
// page's override places the widgets again without an actual resize.
void FieldHeadWorkspaceBar::relayout()
{
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void FieldHeadWorkspaceBar::in_mPushButtonAll_clicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (button == &mPushButtonSave) {
        emit attributeChanged(QStringLiteral("WorkspaceSave"), kClicked, kOne);
    } else if (button == &mPushButtonSettings) {
        emit attributeChanged(QStringLiteral("SystemSettings"), kClicked, kOne);
    } else if (button == &mPushButtonDownload) {
        // Download emits nothing until the question has been answered.
        askDownload();
    }
}

void FieldHeadWorkspaceBar::askDownload()
{
    auto* content = new MessageBoxWidget3;
    content->setFont(mFont);
    content->setLanguage(mLanguage);
    // DownloadClosed is the result when the dialog closes without an answer the lambda maps; an
    // unrecognised attribute, or Ok with another item, gives nullopt and no result.
    const int result = HeadDialog::run(content, this, mFont, DownloadClosed,
                                       [](const QString& attribute, const QString& value) -> std::optional<int> {
                                           if (attribute == QLatin1String("Cancel")) {
                                               return DownloadCancelled;
                                           }
                                           if (attribute != QLatin1String("Ok")) {
                                               return std::nullopt;
                                           }
                                           if (value == QLatin1String("Item1")) {
                                               return SaveAndDownload;
                                           }
                                           if (value == QLatin1String("Item2")) {
                                               return SaveAsAndDownload;
                                           }
                                           if (value == QLatin1String("Item3")) {
                                               return DownloadOnly;
                                           }
                                           return std::nullopt;
                                       });
    // Closed and Cancelled both end here with nothing emitted.
    if (result < SaveAndDownload) {
        return;
    }
    // The download triple is emitted before the save or save-as step for both save choices;
    // DownloadOnly emits just this one.
    emit attributeChanged(QStringLiteral("WorkspaceDownload"), kClicked, kOne);
    if (result == SaveAndDownload) {
        emit attributeChanged(QStringLiteral("WorkspaceSave"), kClicked, kOne);
    } else if (result == SaveAsAndDownload) {
        // Save-as is started on the selector directly rather than reported as a triple.
        mSelector->saveItemAs();
    }
}

// Selector triples pass through unchanged.
void FieldHeadWorkspaceBar::in_mComboBoxAll_attributeChanged(QString objectName, QString attribute, QString value)
{
    emit attributeChanged(objectName, attribute, value);
}

int FieldHeadWorkspaceBar::indexOf(const QString& actionName, const QString& prefix, const QStringList& list)
{
    // Example with list size 3: "ActionHistory2" gives 2, "ActionHistory3" and "ActionHistory-1"
    // give -1, and "ActionTemplateSaveAs" with prefix "ActionTemplate" leaves "SaveAs", which
    // fails toInt, so -1.
    if (!actionName.startsWith(prefix)) {
        return -1;
    }
    bool ok = false;
    const int index = actionName.mid(prefix.size()).toInt(&ok, 10);
    return ok && index >= 0 && index < list.size() ? index : -1;
}

void FieldHeadWorkspaceBar::in_mToolButtonWorkspace_actionChanged(QString actionName)
{
    if (actionName == kActionNew) {
        // After the menu has closed: the selector then opens its name editing.
        QTimer::singleShot(0, this, [this] { mSelector->newItem(); });
        return;
    }
    // Built once, on the first call; it maps the fixed menu entries to workspace commands that
    // carry an empty value.
    static const QHash<QString, QString> kCommands{{kActionOpen, QStringLiteral("OpenConfig")},
                                                   {kActionSave, QStringLiteral("SaveConfig")},
                                                   {kActionSaveAs, QStringLiteral("SaveConfigAs")},
                                                   {kActionTemplateSaveAs, QStringLiteral("SaveTemplateAs")}};
    const auto command = kCommands.constFind(actionName);
    // Checked before the template prefix, because "ActionTemplateSaveAs" would also pass that
    // prefix test.
    if (command != kCommands.constEnd()) {
        emit attributeChanged(kWorkspace, command.value(), QString());
        return;
    }
    if (actionName.startsWith(kActionTemplate)) {
        const int index = indexOf(actionName, kActionTemplate, mTemplateList);
        if (index >= 0) {
            emit attributeChanged(kWorkspace, QStringLiteral("ImportTemplate"), mTemplateList.at(index));
        }
        // A template-prefixed name never falls through to the history lookup, even when its index
        // is out of range.
        return;
    }
    const int index = indexOf(actionName, kActionHistory, mHistoryList);
    if (index >= 0) {
        emit attributeChanged(kWorkspace, QStringLiteral("ImportHistory"), mHistoryList.at(index));
    }
}

void FieldHeadWorkspaceBar::in_mToolButtonWorkspace_actionRemoved(QString actionName)
{
    // Only template entries produce a triple; removing any other entry emits nothing.
    const int index = indexOf(actionName, kActionTemplate, mTemplateList);
    if (index >= 0) {
        emit attributeChanged(kWorkspace, QStringLiteral("DelectTemplate"), mTemplateList.at(index));
    }
}
