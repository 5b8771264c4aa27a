/*
 * Handles everything the name-field header bars share: building the configuration menu, turning
 * its entries into actions or reports, and laying the bar out. Menu entries, the settings button
 * and the name field all pass through handlers. Each handler either acts on the workspace and
 * configuration singletons directly or reports a ("Workspace", attribute, value) triple on
 * attributeChanged. The name field is a two-step exchange: startNameEdit records a mode and shows
 * the field, and editingFinished uses that mode to decide what the typed name becomes. Layout
 * places the fixed buttons from the right, asks the subclass to place its selectors, then puts the
 * name field to their left. It also refits mFont's point size on each pass.
 */
#include "fields/headers/FieldHeadNameBar.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceFile.h"
#include "app/WorkspaceSubject.h"
#include "app/YW3_Workspace.h"
#include "fields/headers/FieldHeadWorkspaceBar.h"
#include "fields/headers/HeadDialog.h"
#include "widgets/FileDialogs.h"
#include "widgets/FitText.h"
#include "widgets/SharedResources.h"
#include "widgets/indicators/SegmentedBlinkStrategy.h"
#include "widgets/selectors/ComboBoxWorkspaceBase.h"

#include <QFileInfo>
#include <QImageReader>
#include <QResizeEvent>

#include <memory>

namespace {

using Bar = FieldHeadWorkspaceBar;

// The object name for every report made through emitWorkspace.
const QString kWorkspace = QStringLiteral("Workspace");
// The name field's side padding, frame and text margins, both sides together.
constexpr int kFieldPadding = 2 * (6 + 2 + 2);

// Short access to the workspace singleton, used for files, saving and the device name.
WorkspaceSubject& subject()
{
    return WorkspaceSubject::instance();
}

// Short access to the configuration singleton, used for the open configuration, its history and
// the workspace name.
YW3_Workspace& manager()
{
    return YW3_Workspace::instance();
}

} // namespace

FieldHeadNameBar::FieldHeadNameBar(QWidget* parent) : QWidget(parent)
{
    mLabelLogo.setParent(this);
    mBattery.setParent(this);
    // The battery gets a segmented blinking look but stays hidden, since nothing here shows it
    // again.
    mBattery.setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 500, 0.08));
    for (QWidget* button :
         {static_cast<QWidget*>(&mPushButtonSettings), static_cast<QWidget*>(&mToolButtonWorkspace)}) {
        button->setParent(this);
        // NoFocus keeps a click on these buttons from pulling focus out of an open name field,
        // which would end its editing.
        button->setFocusPolicy(Qt::NoFocus);
    }
    mLineEditWorkspace.setParent(this);

    Bar::showPicture(mLabelLogo, mLogoPath);
    Bar::showPicture(mPushButtonSettings, QStringLiteral(":/Icon/Settings.svg"));
    mPushButtonSettings.setFlat(true);
    mLineEditWorkspace.setStyleSheet(QStringLiteral(
        "QLineEdit { color: rgb(216,216,216); border: 2px solid rgb(172,172,172); border-radius: 5px; "
        "background-color: transparent; padding-left: 6px; padding-right: 6px; }"
        "QLineEdit:focus { color: rgb(216,216,216); border: 2px solid rgb(172,172,172); border-radius: 5px; }"));
    mLineEditWorkspace.setAttribute(Qt::WA_Hover);
    // The name field stays hidden until startNameEdit asks for a name.
    mLineEditWorkspace.hide();

    mToolButtonWorkspace.setIcon(sharedIcon(QStringLiteral(":/Icon/WKSPSave.svg")));
    mToolButtonWorkspace.setIndicatorIcon(QStringLiteral(":/Icon/ArrowDown.svg"));
    mToolButtonWorkspace.addAction(Bar::kActionNew,
                                   Bar::texts(QStringLiteral("New Configuration"), QStringLiteral("新建配置")), false);
    mToolButtonWorkspace.addAction(Bar::kActionOpen,
                                   Bar::texts(QStringLiteral("Open Configuration"), QStringLiteral("打开配置")), false);
    mToolButtonWorkspace.addAction(Bar::kActionSave,
                                   Bar::texts(QStringLiteral("Save Configuration"), QStringLiteral("保存配置")), false);
    mToolButtonWorkspace.addAction(
        Bar::kActionSaveAs, Bar::texts(QStringLiteral("Save Configuration As"), QStringLiteral("另存为配置")), false);
    mToolButtonWorkspace.addSeparator();
    mToolButtonWorkspace.addMenu(Bar::kMenuTemplate,
                                 Bar::texts(QStringLiteral("Configuration Templates"), QStringLiteral("配置模板")));
    // The template submenu starts with its save-as entry. setTemplateList puts that entry back
    // each time it refills the submenu.
    Bar::addTemplateSaveAs(mToolButtonWorkspace);
    mToolButtonWorkspace.addSeparator();
    mToolButtonWorkspace.addMenu(Bar::kMenuRecently, Bar::texts(QStringLiteral("Recently Used Configurations..."),
                                                                QStringLiteral("最近使用的配置...")));

    // UniqueConnection stops the same slot from being connected twice if these connects run again.
    connect(&mPushButtonSettings, &QPushButton::clicked, this, &FieldHeadNameBar::in_mPushButtonAll_clicked,
            Qt::UniqueConnection);
    connect(&mToolButtonWorkspace, &ToolButtonS1M5::actionChanged, this,
            &FieldHeadNameBar::in_mToolButtonWorkspace_actionChanged, Qt::UniqueConnection);
    connect(&mToolButtonWorkspace, &ToolButtonS1M5::actionRemoved, this,
            &FieldHeadNameBar::in_mToolButtonWorkspace_actionRemoved, Qt::UniqueConnection);
    connect(&mLineEditWorkspace, &QLineEdit::editingFinished, this,
            &FieldHeadNameBar::in_mLineEditWorkspace_editingFinished, Qt::UniqueConnection);
    mBattery.hide();
}

FieldHeadNameBar& FieldHeadNameBar::setFont(const QFont& font)
{
    // Only the family and style last: each layout pass replaces mFont's point size through
    // fitFont.
    mFont = font;
    mBattery.setFont(font);
    mToolButtonWorkspace.setFont(mFont);
    applySelectorFont();
    return *this;
}

FieldHeadNameBar& FieldHeadNameBar::setLanguage(const QString& language)
{
    mLanguage = language;
    // Only the exact text "Chinese" selects the Chinese captions; any other value gives English.
    applySelectorLanguage(language == QLatin1String("Chinese"));
    mToolButtonWorkspace.setLanguage(language);
    // A new language changes caption and placeholder widths, so the layout runs again.
    relayout();
    return *this;
}

FieldHeadNameBar& FieldHeadNameBar::setLogo(const QString& path)
{
    mLogoPath = path;
    Bar::showPicture(mLabelLogo, mLogoPath);
    return *this;
}

FieldHeadNameBar& FieldHeadNameBar::setBatteryLevel(int level)
{
    mBattery.setLevel(level);
    return *this;
}

FieldHeadNameBar& FieldHeadNameBar::setBatteryCharging(bool charging)
{
    mBattery.setCharging(charging);
    return *this;
}

FieldHeadNameBar& FieldHeadNameBar::setTemplateList(const QStringList& templates)
{
    mTemplateList = templates;
    // The submenu is cleared and refilled from scratch, so templates that were removed drop out.
    mToolButtonWorkspace.clearMenu(Bar::kMenuTemplate);
    Bar::addTemplateSaveAs(mToolButtonWorkspace);
    if (mTemplateList.isEmpty()) {
        return *this;
    }
    // The separator and template entries appear only when there are templates. Each entry is named
    // with the kActionTemplate prefix plus the template name, and the handlers strip that prefix
    // off again.
    mToolButtonWorkspace.addMenuSeparator(Bar::kMenuTemplate);
    for (const QString& name : std::as_const(mTemplateList)) {
        mToolButtonWorkspace.addMenuAction(Bar::kMenuTemplate, Bar::kActionTemplate + name, Bar::texts(name, name),
                                           true);
    }
    return *this;
}

FieldHeadNameBar& FieldHeadNameBar::setHistoryList(const QStringList& paths)
{
    mHistoryList = paths;
    fillHistory();
    return *this;
}

void FieldHeadNameBar::fillHistory()
{
    Bar::fillHistory(mToolButtonWorkspace, mHistoryList);
}

void FieldHeadNameBar::in_UpdateHistory()
{
    // Asks the configuration singleton for its current history, rather than using a list handed in
    // from outside.
    mHistoryList = manager().configHistory();
    fillHistory();
}

FieldHeadNameBar& FieldHeadNameBar::reloadWorkspace()
{
    const QString name = manager().workspaceName();
    const QString path = subject().workspaceFile(name);
    // The workspace is reported only when its file exists; otherwise a warning is logged and
    // nothing is reported.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        emitWorkspace(QStringLiteral("ItemChanged"), name);
    } else {
        warn("reloadWorkspace", name + QStringLiteral(".ini not exists"));
    }
    return *this;
}

FieldHeadNameBar& FieldHeadNameBar::openConfig(const QString& path)
{
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        // Even when opening fails, the workspace is reloaded and the history refreshed, so the bar
        // still reflects whatever the singleton now holds.
        if (!manager().openConfig(path)) {
            warn("openConfig", QStringLiteral("the configuration was not opened: %1").arg(path));
        }
        reloadWorkspace();
        mHistoryList = manager().configHistory();
        fillHistory();
        // Tells other bars that the history changed; each of them can refill its own menu through
        // in_UpdateHistory.
        emit updateHistory();
        return *this;
    }
    // The working workspace, made only when it is missing: a stored one
    // keeps what it holds.
    const QString fallback = subject().workspaceFile(manager().workspaceName());
    // An empty fallback path creates no file, and the reload that follows then only logs a
    // warning.
    if (!fallback.isEmpty() && !QFileInfo::exists(fallback)) {
        subject().createFile(fallback, subject().deviceName());
    }
    return reloadWorkspace();
}

void FieldHeadNameBar::startNameEdit(int mode, const QString& text)
{
    mEditMode = mode;
    mLineEditWorkspace.setText(text);
    mLineEditWorkspace.show();
    // Raised above sibling widgets, with its text all selected, so whatever is typed replaces the
    // suggested text.
    mLineEditWorkspace.raise();
    mLineEditWorkspace.setFocus(Qt::OtherFocusReason);
    mLineEditWorkspace.selectAll();
}

void FieldHeadNameBar::in_mPushButtonAll_clicked()
{
    // Only the settings button triggers a report here.
    if (qobject_cast<QPushButton*>(sender()) == &mPushButtonSettings) {
        emit attributeChanged(QStringLiteral("SystemSettings"), QStringLiteral("Clicked"), QStringLiteral("1"));
    }
}

bool FieldHeadNameBar::chooseSaveDirectory()
{
    mSaveDirectory =
        FileDialogs::chooseFolder(mLanguage == QLatin1String("Chinese") ? QStringLiteral("选择保存目录")
                                                                        : QStringLiteral("Select Save Directory"),
                                  QString());
    // A cancelled dialog still overwrites the stored folder with an empty one. The empty folder
    // then makes editingFinished refuse a configuration name.
    return !mSaveDirectory.isEmpty();
}

void FieldHeadNameBar::in_mToolButtonWorkspace_actionChanged(QString actionName)
{
    if (actionName == Bar::kActionNew) {
        if (chooseSaveDirectory()) {
            startNameEdit(EditNewConfig, QString());
        }
    } else if (actionName == Bar::kActionOpen) {
        emitWorkspace(QStringLiteral("Import"), QString());
    } else if (actionName == Bar::kActionSave) {
        saveConfig();
    } else if (actionName == Bar::kActionSaveAs) {
        emitWorkspace(QStringLiteral("ExportWorkspace"), QString());
    } else if (actionName == Bar::kActionTemplateSaveAs) {
        // The exact template save-as name is tested before the template prefix, so it wins over
        // any template entry.
        startNameEdit(EditTemplate, QString());
    } else if (actionName.startsWith(Bar::kActionTemplate)) {
        emitWorkspace(QStringLiteral("ImportTemplate"), actionName.mid(Bar::kActionTemplate.size()));
    } else {
        const int index = Bar::indexOf(actionName, Bar::kActionHistory, mHistoryList);
        // A negative index means the action is not a history entry, and nothing is reported.
        if (index >= 0) {
            emitWorkspace(QStringLiteral("ImportHistory"), mHistoryList.at(index));
        }
    }
}

void FieldHeadNameBar::saveConfig()
{
    // The workspace is saved first, and each later step runs only if the one before it succeeded.
    if (!subject().saveWorkspace()) {
        warn("saveConfig", QStringLiteral("the workspace was not saved, nothing goes to the device"));
        return;
    }
    if (!manager().isConfigOpen()) {
        // With no configuration open, nothing is written yet; the user picks a folder and a name,
        // and saveConfigNamed finishes the save.
        if (chooseSaveDirectory()) {
            startNameEdit(EditSaveConfig, QString());
        }
        return;
    }
    if (!manager().sync()) {
        warn("saveConfig", QStringLiteral("the configuration was not written, nothing goes to the device"));
        return;
    }
    // Save is reported before Download, and both are reported only after the configuration was
    // written.
    emitWorkspace(QStringLiteral("Save"), QString());
    emitWorkspace(QStringLiteral("Download"), QString());
}

void FieldHeadNameBar::in_mToolButtonWorkspace_actionRemoved(QString actionName)
{
    if (actionName.startsWith(Bar::kActionTemplate)) {
        // Only template entries can be removed through this path; the rest are ignored.
        emitWorkspace(QStringLiteral("DelectTemplate"), actionName.mid(Bar::kActionTemplate.size()));
    }
}

void FieldHeadNameBar::in_mLineEditWorkspace_editingFinished()
{
    QString name = mLineEditWorkspace.text().trimmed();
    // The mode is taken before the field hides: the editingFinished that
    // hiding it may cause finds nothing to do.
    const int mode = mEditMode;
    mEditMode = EditNone;
    mLineEditWorkspace.hide();
    if (mode == EditNone) {
        return;
    }
    if (name.isEmpty()) {
        // An empty or all-blank entry is given a name stamp from WorkspaceFile.
        name = WorkspaceFile::nameStamp();
    }
    if (!ComboBoxWorkspaceBase::isValidName(name)) {
        warn("in_mLineEditWorkspace_editingFinished", QStringLiteral("invalid name refused: %1").arg(name));
        return;
    }
    // A configuration file goes only into a folder the user chose.
    if ((mode == EditNewConfig || mode == EditSaveConfig) && mSaveDirectory.isEmpty()) {
        warn("in_mLineEditWorkspace_editingFinished", QStringLiteral("no folder chosen, name refused: %1").arg(name));
        return;
    }
    switch (mode) {
    case EditNewConfig:
        // Example: folder "configs" and name "Live" give "configs/Live.ini" as the new item's
        // path.
        emitWorkspace(QStringLiteral("NewItem"), mSaveDirectory + QLatin1Char('/') + name + QStringLiteral(".ini"));
        break;
    case EditSaveConfig:
        saveConfigNamed(name);
        break;
    case EditSaveAs:
        emitWorkspace(QStringLiteral("ItemSaveAs"), name);
        break;
    case EditTemplate:
        emitWorkspace(QStringLiteral("ExportTemplate"), name);
        break;
    default:
        break;
    }
}

void FieldHeadNameBar::saveConfigNamed(const QString& name)
{
    const QString path = mSaveDirectory + QLatin1Char('/') + name + QStringLiteral(".ini");
    if (QFileInfo::exists(path) &&
        !HeadDialog::askOverwrite(this, mFont, mLanguage, HeadDialog::quoted(QFileInfo(path).fileName()))) {
        return;
    }
    // Both steps short-circuit: when the file cannot be created, the configuration is not saved
    // under that path.
    if (!subject().createFile(path, subject().deviceName()) || !manager().saveConfigAs(path)) {
        warn("saveConfigNamed",
             QStringLiteral("the configuration was not written, nothing goes to the device: %1").arg(path));
        return;
    }
    emitWorkspace(QStringLiteral("Save"), QString());
    emitWorkspace(QStringLiteral("Download"), QString());
}

void FieldHeadNameBar::emitWorkspace(const QString& attribute, const QString& value)
{
    emit attributeChanged(kWorkspace, attribute, value);
}

void FieldHeadNameBar::warn(const char* method, const QString& text) const
{
    // The prefix uses the most-derived class name, so a save failure in the sample-rate menu bar
    // logs as "FieldHeadBase5::saveConfig".
    WorkspaceFile::warn(QByteArray(metaObject()->className()).append("::").append(method).constData(), text);
}

void FieldHeadNameBar::fitFont(int height)
{
    QFont fitted = mFont;
    // The copy keeps mFont's family and style for the measurement; only the point size is written
    // back.
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(fitted, height));
}

void FieldHeadNameBar::relayout()
{
    QResizeEvent event(size(), size());
    // A resize event with the same old and new size reaches the subclass's override too, because
    // resizeEvent is virtual.
    resizeEvent(&event);
    update();
}

void FieldHeadNameBar::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    const float s = float(h / 100.0);
    // Example: a bar 50 high gives m 5, small 34, large 40, smallTop 8 and largeTop 5.
    const Metrics metrics{h / 10, int(68 * s), int(80 * s), int(16 * s), int(10 * s)};
    const int m = metrics.m;

    const QSize picture = QImageReader(mLogoPath).size();
    // The logo keeps its picture's proportions at the bar's full height; an unreadable picture
    // gets zero width.
    const int logoWidth = picture.height() > 0 ? int(picture.width() * (float(h) / float(picture.height()))) : 0;
    mLabelLogo.setGeometry(int(h * 0.4), int(2 * s), logoWidth, h);
    mPushButtonSettings.setGeometry(w - 4 * m - metrics.large, metrics.largeTop, metrics.large, metrics.large);
    const int toolWidth = int(metrics.large * 1.3);
    // Example: a bar 800 wide and 50 high puts the settings button at x 740. The configuration
    // button, 52 wide, goes to x 658.
    mToolButtonWorkspace.setGeometry(mPushButtonSettings.x() - 6 * m - toolWidth, metrics.largeTop, toolWidth,
                                     metrics.large);
    // The selectors are laid out with the font fitted to the button height. The font is then
    // refitted to the field height, which is the size mFont keeps afterwards.
    fitFont(metrics.large);
    mToolButtonWorkspace.setFont(mFont);
    const int selectorsLeft = layoutSelectors(mToolButtonWorkspace.x(), metrics);
    fitFont(metrics.small);
    // Example: 800 by 50 gives min(200, 200) = 200. The placeholder must then fit 180 by 34 inside
    // the 20 pixels of padding and frame.
    const int fieldWidth = qMin(w / 4, 4 * h);
    // The font fitted to the field's height, smaller where the placeholder
    // would not fit its width inside the padding and frame.
    const QString placeholder = mLineEditWorkspace.placeholderText();
    mLineEditWorkspace.setFont(
        placeholder.isEmpty()
            ? mFont
            : FitText::shrinkToFit(mFont, {{placeholder, QSize(fieldWidth - kFieldPadding, metrics.small)}}));
    mLineEditWorkspace.setGeometry(selectorsLeft - 2 * m - fieldWidth, metrics.smallTop, fieldWidth, metrics.small);
}

void FieldHeadNameBar::paintEvent(QPaintEvent*)
{
    // The whole background is painted in mColorBackground by the shared bar helper.
    FieldHeadWorkspaceBar::paintBackground(*this, mColorBackground);
}
