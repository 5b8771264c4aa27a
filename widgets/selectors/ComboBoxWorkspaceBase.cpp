/*
 * Implements a workspace selector whose list holds the workspace rows followed by two action rows
 * (New, Restore Default), and which reports each decision as an attribute triple through
 * attributeChanged. Most behaviour is driven by currentTextChanged. Picking Restore Default,
 * Import or Export reports the action and puts the current name back. Picking New or Save As turns
 * the combo into a line edit for typing a name, and Return or Enter schedules commitEditedName,
 * which validates the name, may ask a modal clash question, then appends and selects the row.
 * mReporting stays false until setItems finishes and is switched off during rebuilds and teardown;
 * mCommitGuard keeps a commit from re-entering and keeps focus loss from cancelling it.
 */
#include "widgets/selectors/ComboBoxWorkspaceBase.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceFile.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/messageboxes/MessageBoxWidget1.h"
#include "widgets/messageboxes/MessageBoxWidget2.h"
#include "widgets/selectors/ComboBoxLook.h"
#include "widgets/selectors/ComboBoxRowDelegate.h"
#include "widgets/selectors/ComboBoxWorkspaceItem.h"
#include "widgets/selectors/PopupAtSelector.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

// The trailing spaces are part of each text: the handler compares the current text against these
// exact strings, so an entry that should trigger an action must carry the same string, spaces
// included.
const QString ComboBoxWorkspaceBase::kRestoreDefaultEnglish = QStringLiteral("Restore Default      ");
const QString ComboBoxWorkspaceBase::kRestoreDefaultChinese = QStringLiteral("恢复默认      ");
const QString ComboBoxWorkspaceBase::kNewItemEnglish = QStringLiteral("New Workspace      ");
const QString ComboBoxWorkspaceBase::kNewItemChinese = QStringLiteral("新建工作区      ");
const QString ComboBoxWorkspaceBase::kSaveAsEnglish = QStringLiteral("Save Workspace as...      ");
const QString ComboBoxWorkspaceBase::kSaveAsChinese = QStringLiteral("另存为工作区      ");
const QString ComboBoxWorkspaceBase::kImportEnglish = QStringLiteral("Import Workspace      ");
const QString ComboBoxWorkspaceBase::kImportChinese = QStringLiteral("导入工作区      ");
const QString ComboBoxWorkspaceBase::kExportEnglish = QStringLiteral("Export Workspace      ");
const QString ComboBoxWorkspaceBase::kExportChinese = QStringLiteral("导出工作区      ");

namespace {

// One or more characters, none of \ * ? " < > | / nor a control character.
const QRegularExpression& namePattern()
{
    // Built once on first use. The pattern is anchored and uses '+', so the whole name must match
    // and an empty name fails; it excludes the listed characters and code points 0 to 31 and 127.
    static const QRegularExpression pattern(QStringLiteral("^[^\\\\*?\"<>|/\\x{0}-\\x{1f}\\x{7f}]+$"));
    return pattern;
}

// Width in pixels that a typed name may take in the selector font at 9 points.
constexpr int kNameWidthLimit = 127;

// What askQuestion returns when the host was destroyed during its run.
constexpr int kQuestionGone = -1;

} // namespace

// Reparents the given list widget under the selector and uses it as both the model source and the
// popup view, so combo indices and list rows are the same; reporting stays off until setItems.
ComboBoxWorkspaceBase::ComboBoxWorkspaceBase(QWidget* parent, QListWidget* listWidget, Traits traits)
    : QComboBox(parent), mListWidget(listWidget), mTraits(std::move(traits))
{
    // From here on the selector owns the list widget, which is destroyed with it.
    mListWidget->setParent(this);
    mListWidget->setItemDelegate(new ComboBoxRowDelegate(mListWidget));
    mListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListWidget->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    mListWidget->setStyleSheet("QListWidget { background-color: transparent; }");
    setStyleSheet("QComboBox { background-color: transparent; }");

    // The model comes from the list widget, so mListWidget->item(row) and combo index row name the
    // same entry.
    setModel(mListWidget->model());
    setView(mListWidget);
    setContextMenuPolicy(Qt::NoContextMenu);
    setInsertPolicy(QComboBox::NoInsert);
    // The combo starts closed; beginEditing makes it editable only while a name is typed.
    setEditable(false);

    mValidator = nameValidator(this);

    // view()->window() is the popup container that QComboBox builds around the view, so the
    // frameless, translucent flags go to that container rather than to the list.
    QWidget* popup = view()->window();
    popup->setAttribute(Qt::WA_TranslucentBackground);
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    PopupAtSelector::keep(*this, PopupAtSelector::Width::Selector);

    // Both slots hang on the same signal: the first decides what the text means, the second refits
    // the font of the shown name.
    connect(this, &QComboBox::currentTextChanged, this, &ComboBoxWorkspaceBase::in_mComboBox_currentTextChanged);
    connect(this, &QComboBox::currentTextChanged, this, &ComboBoxWorkspaceBase::fitShownName);
}

ComboBoxWorkspaceBase::~ComboBoxWorkspaceBase()
{
    // Tearing down reports nothing.
    mReporting = false;
    // With reporting off and this connection cut, the text changes caused by removing the rows
    // below reach no handler.
    disconnect(this, &QComboBox::currentTextChanged, this, &ComboBoxWorkspaceBase::in_mComboBox_currentTextChanged);
    // The filter may still be installed if the selector goes away while a cancelable name is being
    // typed.
    qApp->removeEventFilter(this);
    // Rows go one at a time through removeEntry, so each row widget is hidden and deleted later
    // rather than at once.
    while (mListWidget->count() > 0) {
        removeEntry(0);
    }
}

QRegularExpressionValidator* ComboBoxWorkspaceBase::nameValidator(QObject* parent)
{
    // Each call makes a new validator owned by parent; all of them share the one compiled pattern.
    return new QRegularExpressionValidator(namePattern(), parent);
}

bool ComboBoxWorkspaceBase::isValidName(const QString& name)
{
    // The pattern alone accepts "." and "..", so they are refused here: "a.b" passes, ".." fails.
    return namePattern().match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

QStringList ComboBoxWorkspaceBase::workspaceNames() const
{
    QStringList names;
    for (int row = 0; row < mListWidget->count(); ++row) {
        QListWidgetItem* entry = mListWidget->item(row);
        // Action rows are skipped by pointer, not by text.
        if (entry != mItemNew && entry != mItemRestore) {
            names.append(entry->text());
        }
    }
    return names;
}

void ComboBoxWorkspaceBase::emitTriple(const QString& attribute, const QString& value)
{
    // Every triple leads with the selector's objectName, so one receiver can tell several
    // selectors apart.
    emit attributeChanged(objectName(), attribute, value);
}

template <typename Content>
int ComboBoxWorkspaceBase::askQuestion(Content* content, double widthRatio, double heightRatio,
                                       const QHash<QString, int>& resultByAttribute)
{
    // exec runs its own event loop. If the selector is destroyed meanwhile, the box, its child,
    // goes with it, and the QPointer then reads null.
    QPointer<MessageBoxS3M1> box = new MessageBoxS3M1(content, this);
    box->setObjectName("WorkspaceQuestion");
    box->setModal(true);
    box->setFont(mFont);
    // Closing the box yields 1. commitEditedName reads that as leaving the typing; the delete
    // question treats it as anything but Ok, so nothing is deleted.
    box->setCloseResult(1);
    box->setMovable(false);
    box->setResizable(false);

    // Sized and centred on the main window; before one is recorded, on the screen.
    QRect reference;
    if (QWidget* mainWindow = AppSettingsSubject::instance().mainWindow()) {
        reference = mainWindow->geometry();
    } else if (QScreen* screen = this->screen()) {
        reference = screen->availableGeometry();
    }
    // Both sides are fractions of the reference height. For example, a window 1000 pixels high
    // with ratios 0.53 and 0.40 gives a 530 by 400 box centred on it.
    QRect geometry(0, 0, int(reference.height() * widthRatio), int(reference.height() * heightRatio));
    geometry.moveCenter(reference.center());
    box->setGeometry(geometry);

    // The lambda captures a plain pointer, but its connection has the host as context, so the
    // connection ends when the host is deleted.
    MessageBoxS3M1* host = box;
    connect(content, &Content::attributeChanged, host,
            [host, resultByAttribute](const QString&, const QString& attribute, const QString&) {
                // The content reports its buttons as triples. An attribute in the map ends exec
                // with its code; any other attribute is ignored.
                const auto code = resultByAttribute.constFind(attribute);
                if (code != resultByAttribute.constEnd()) {
                    host->done(code.value());
                }
            });
    const int result = box->exec();
    if (box.isNull()) {
        // The selector, and the host with it, went away during the question.
        return kQuestionGone;
    }
    // The box is deleted now, so each question leaves no box behind under the selector.
    delete box.data();
    return result;
}

// ---- list contents -------------------------------------------------------------------

ComboBoxWorkspaceBase& ComboBoxWorkspaceBase::setItems(QStringList names, QString current)
{
    // Reporting stays off while rebuilding: removing and adding rows changes the current text, and
    // those changes must not count as choices.
    mReporting = false;
    // Every row goes, action rows included; the action pointers are cleared next because their
    // items were just deleted.
    while (mListWidget->count() > 0) {
        removeEntry(0);
    }
    mItemNew = nullptr;
    mItemRestore = nullptr;
    // With no names, or a current name that is not listed, a stamped name is added, reported as
    // NewItem and made current. For example, names {"A"} with current "B" give the list A, <stamp>
    // and current <stamp>.
    if (names.isEmpty() || !names.contains(current)) {
        const QString name = checkNewItemName(QString());
        names.append(name);
        current = name;
        emitTriple("NewItem", name);
    }
    // Workspace rows come first and the action rows after them; the delete handler relies on the
    // last workspace sitting at count() - 3.
    for (const QString& name : std::as_const(names)) {
        appendWorkspaceRow(name);
    }
    createActionEntries();
    // Gives the freshly created action rows their texts, which they lack until now.
    setLanguage(mLanguage);
    setCurrentText(current);
    mCurrentName = current;
    // setCurrentText ran with reporting off, so the initial choice is reported here exactly once.
    emitTriple("ItemChanged", current);
    applyThemeColor();
    // Only from here on do text changes count as user choices.
    mReporting = true;
    return *this;
}

void ComboBoxWorkspaceBase::appendWorkspaceRow(const QString& name)
{
    // The row widget's objectName carries the workspace name, and the row sends it back in
    // deleteClicked.
    auto* entry = new QListWidgetItem(name, mListWidget);
    ComboBoxWorkspaceItem* row = createRow();
    row->setParent(this);
    row->setObjectName(name);
    connect(row, &ComboBoxWorkspaceItem::deleteClicked, this,
            &ComboBoxWorkspaceBase::in_mListWidgetItemAll_deleteClicked);
    mListWidget->setItemWidget(entry, row);
}

void ComboBoxWorkspaceBase::createActionEntries()
{
    // New then Restore Default are created after every workspace row, so they stay the last two
    // rows.
    mItemNew = new QListWidgetItem(mListWidget);
    mItemRestore = new QListWidgetItem(mListWidget);
    for (QListWidgetItem* entry : {mItemNew, mItemRestore}) {
        ComboBoxWorkspaceItem* row = createRow();
        row->setParent(this);
        // Action rows have no dustbin; only workspace rows can be deleted.
        row->setDeleteButtonVisible(false);
        mListWidget->setItemWidget(entry, row);
    }
}

void ComboBoxWorkspaceBase::removeEntry(int row)
{
    QListWidgetItem* entry = mListWidget->item(row);
    if (QWidget* rowWidget = mListWidget->itemWidget(entry)) {
        // The row may still be inside the handling of its own button click.
        rowWidget->hide();
        // The row is hidden at once, so it disappears before its delayed deletion.
        rowWidget->deleteLater();
    }
    // takeItem detaches the item from the list, and the item is then deleted here.
    delete mListWidget->takeItem(row);
}

void ComboBoxWorkspaceBase::removeActionEntries()
{
    // Each row is looked up afresh, because removing New shifts Restore Default up by one.
    for (QListWidgetItem* entry : {mItemNew, mItemRestore}) {
        if (entry) {
            removeEntry(mListWidget->row(entry));
        }
    }
    mItemNew = nullptr;
    mItemRestore = nullptr;
}

void ComboBoxWorkspaceBase::appendItem(const QString& name)
{
    // The action rows are removed and rebuilt so that the new workspace lands before them.
    removeActionEntries();
    appendWorkspaceRow(name);
    createActionEntries();
    // Rebuilt action rows need their texts again.
    setLanguage(mLanguage);
    if (mTraits.hidesNewItemRow) {
        hideNewItemRow();
    }
    applyThemeColor();
}

ComboBoxWorkspaceBase& ComboBoxWorkspaceBase::hideNewItemRow()
{
    // Does nothing before the action rows exist.
    if (mItemNew) {
        mListWidget->setRowHidden(mListWidget->row(mItemNew), true);
    }
    return *this;
}

ComboBoxWorkspaceBase& ComboBoxWorkspaceBase::setLanguage(const QString& language)
{
    mLanguage = language;
    if (!mItemNew || !mItemRestore) {
        return *this;
    }
    // Any other language is stored but leaves the action texts as they were.
    if (language == "Chinese") {
        mItemNew->setText(kNewItemChinese);
        mItemRestore->setText(kRestoreDefaultChinese);
    } else if (language == "English") {
        mItemNew->setText(kNewItemEnglish);
        mItemRestore->setText(kRestoreDefaultEnglish);
    }
    return *this;
}

void ComboBoxWorkspaceBase::applyThemeColor() {}

// ---- choosing -----------------------------------------------------------------------

void ComboBoxWorkspaceBase::in_mComboBox_currentTextChanged(const QString& text)
{
    // During setItems, stopEditable and the destructor, text changes are not choices.
    if (!mReporting) {
        return;
    }
    // While editing, the text is the name being typed. If it grows wider than kNameWidthLimit
    // pixels at 9 points, its last character is dropped again, and nothing is reported.
    if (isEditable()) {
        QFont measure = mFont;
        measure.setPointSize(9);
        if (!GlobalFont::textFitsWidth(measure, text, kNameWidthLimit) && lineEdit()) {
            lineEdit()->setText(text.chopped(1));
        }
        return;
    }
    // Both languages' texts are checked, so an action is taken whatever language is set. Restore
    // Default, Import and Export snap back to the current name; New and Save As start typing.
    if (text == kRestoreDefaultChinese || text == kRestoreDefaultEnglish) {
        // This re-enters the handler with mCurrentName, which equals mCurrentName, so nothing more
        // is reported.
        setCurrentText(mCurrentName);
        emitTriple("RestoreDefault", mCurrentName);
    } else if (text == kNewItemChinese || text == kNewItemEnglish) {
        beginEditing(EditingNewItem);
    } else if (text == kSaveAsChinese || text == kSaveAsEnglish) {
        beginEditing(EditingSaveAs);
    } else if (text == kImportChinese || text == kImportEnglish) {
        setCurrentText(mCurrentName);
        // Import carries "1" rather than a workspace name.
        emitTriple("Import", "1");
    } else if (text == kExportChinese || text == kExportEnglish) {
        setCurrentText(mCurrentName);
        emitTriple("Export", mCurrentName);
    } else if (!text.isEmpty() && text != mCurrentName) {
        // An empty text is never a workspace: names have at least one character.
        mCurrentName = text;
        emitTriple("ItemChanged", text);
    }
}

ComboBoxWorkspaceBase& ComboBoxWorkspaceBase::restoreDefault()
{
    // These helpers drive the same handler with the English texts, so before setItems has switched
    // reporting on they do nothing.
    in_mComboBox_currentTextChanged(kRestoreDefaultEnglish);
    return *this;
}

ComboBoxWorkspaceBase& ComboBoxWorkspaceBase::newItem()
{
    in_mComboBox_currentTextChanged(kNewItemEnglish);
    return *this;
}

ComboBoxWorkspaceBase& ComboBoxWorkspaceBase::saveItemAs()
{
    in_mComboBox_currentTextChanged(kSaveAsEnglish);
    return *this;
}

ComboBoxWorkspaceBase& ComboBoxWorkspaceBase::importItem()
{
    in_mComboBox_currentTextChanged(kImportEnglish);
    return *this;
}

ComboBoxWorkspaceBase& ComboBoxWorkspaceBase::exportItem()
{
    in_mComboBox_currentTextChanged(kExportEnglish);
    return *this;
}

// ---- typing a name ------------------------------------------------------------------

void ComboBoxWorkspaceBase::beginEditing(int mode)
{
    // The combo snaps back to the current name before it becomes editable, so the action text is
    // never left shown; the popup is disabled first.
    mEditingMode = mode;
    setCurrentText(mCurrentName);
    mPopupEnabled = false;
    // setEditable creates the line edit that the next lines use. Removing the completer keeps
    // existing names from being filled in.
    setEditable(true);
    setCompleter(nullptr);
    // The validator stops forbidden characters as they are typed but still lets "." and ".."
    // through; commitEditedName checks isValidName again.
    lineEdit()->setValidator(mValidator);
    if (mTraits.cancelable) {
        // The filter is application-wide so that a press anywhere outside the selector can cancel.
        qApp->installEventFilter(this);
    }
    lineEdit()->setFocus(Qt::OtherFocusReason);
    // Typing starts from an empty field; committing it empty yields a stamped name.
    lineEdit()->clear();
    refreshLook();
}

void ComboBoxWorkspaceBase::stopEditable()
{
    mPopupEnabled = true;
    // While the name was typed the combo may have moved to a row of that name (it
    // does so when its editor loses the focus); what the row says is decided here.
    const bool reporting = mReporting;
    // The earlier value is restored rather than set to true, so a call made while reporting was
    // already off leaves it off.
    mReporting = false;
    setEditable(false);
    mReporting = reporting;
}

void ComboBoxWorkspaceBase::selectWorkspace(const QString& name)
{
    // setCurrentText selects only a listed row, so ItemChanged is reported only if the row was
    // found and differs from the current name.
    setCurrentText(name);
    if (currentText() == name && name != mCurrentName) {
        mCurrentName = name;
        emitTriple("ItemChanged", name);
    }
}

void ComboBoxWorkspaceBase::leaveEditing()
{
    stopEditable();
    // Going back to mCurrentName reports nothing; it only puts the shown row back.
    selectWorkspace(mCurrentName);
    refreshLook();
}

void ComboBoxWorkspaceBase::cancelEditing()
{
    // The filter is removed before the editor goes away, so the focus changes this causes do not
    // reach the filter.
    qApp->removeEventFilter(this);
    leaveEditing();
}

void ComboBoxWorkspaceBase::scheduleCommit()
{
    // The commit is deferred to the event loop: the key or focus event finishes first, and the
    // modal question never runs inside the filter.
    QTimer::singleShot(0, this, &ComboBoxWorkspaceBase::commitEditedName);
}

bool ComboBoxWorkspaceBase::isListed(const QString& text) const
{
    // Matches every row exactly and case-sensitively, hidden and action rows included.
    return !mListWidget->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
}

QString ComboBoxWorkspaceBase::checkNewItemName(const QString& text) const
{
    // An empty result means the text is already listed, and callers read it as a clash.
    if (isListed(text)) {
        return QString();
    }
    if (!text.isEmpty()) {
        return text;
    }
    // A stamp of a workspace made within the same second must not name it twice.
    QDateTime time = QDateTime::currentDateTime();
    QString name = WorkspaceFile::nameStamp(time);
    // When a stamp is taken, the stamp one second later is tried, and so on until an unlisted one
    // is found.
    while (isListed(name)) {
        time = time.addSecs(1);
        name = WorkspaceFile::nameStamp(time);
    }
    return name;
}

void ComboBoxWorkspaceBase::commitEditedName()
{
    // Ignored once typing has ended, for example a deferred call arriving after a cancel, and
    // while a commit is already running, such as a second Return during the clash question.
    if (!isEditable() || !lineEdit() || mCommitGuard) {
        return;
    }
    mCommitGuard = true;
    // The filter is off during the commit, so the question's presses and focus changes do not
    // cancel the typing.
    qApp->removeEventFilter(this);
    const QString typed = lineEdit()->text();
    // keepTyping restores the filter, the editor's focus and the guard, so typing can go on.
    const auto keepTyping = [this] {
        if (mTraits.cancelable) {
            qApp->installEventFilter(this);
        }
        if (lineEdit()) {
            lineEdit()->setFocus(Qt::OtherFocusReason);
        }
        mCommitGuard = false;
    };
    // A non-empty name that fails isValidName keeps the editor open without a message; an empty
    // name goes on to receive a stamped one.
    if (!typed.isEmpty() && !isValidName(typed)) {
        keepTyping();
        return;
    }

    const QString name = checkNewItemName(typed);
    if (!name.isEmpty()) {
        // The triple goes out before the row exists, and typing stops before appendItem rebuilds
        // the list.
        emitTriple(mEditingMode == EditingNewItem ? "NewItem" : "ItemSaveAs", name);
        stopEditable();
        appendItem(name);
        selectWorkspace(name);
        refreshLook();
        mCommitGuard = false;
        return;
    }

    auto* content = new MessageBoxWidget2;
    content->setFont(QFont(mFont));
    content->setLanguage(mLanguage);
    content->setItemName(QString("\" %1 \"").arg(typed));
    // The codes are 1 for closing, 2 for Override and 3 for Continue.
    const int result = askQuestion(content, 0.53, 0.40, {{"Override", 2}, {"Continue", 3}});
    // The selector is gone, so none of its members may be touched.
    if (result == kQuestionGone) {
        return;
    }
    // Only a workspace row can be overwritten; a name equal to an action text cannot.
    const bool overwritable = workspaceNames().contains(typed);
    // Override on a workspace row reports it (as RestoreDefault when creating, as ItemSaveAs when
    // saving) and selects it without adding a row. Continue, or Override on a name held only by an
    // action row, returns to typing.
    if (result == 1) {
        leaveEditing();
        mCommitGuard = false;
    } else if (result == 2 && overwritable) {
        emitTriple(mEditingMode == EditingNewItem ? "RestoreDefault" : "ItemSaveAs", typed);
        stopEditable();
        selectWorkspace(typed);
        refreshLook();
        mCommitGuard = false;
    } else {
        keepTyping();
    }
}

// ---- deleting -----------------------------------------------------------------------

void ComboBoxWorkspaceBase::in_mListWidgetItemAll_deleteClicked(const QString& item)
{
    // The question takes the input: the list that held the dustbin closes first.
    if (view()->isVisible()) {
        hidePopup();
    }
    auto* content = new MessageBoxWidget1;
    content->setFont(QFont(mFont));
    content->setLanguage(mLanguage);
    content->setItemName(QString("\" %1 \"").arg(item));
    // Cancel, closing the box, or the selector going away (-1) all end here without deleting.
    if (askQuestion(content, 0.46, 0.33, {{"Cancel", 2}, {"Ok", 3}}) != 3) {
        return;
    }
    // The row is found again by name; if nothing matches, nothing is done.
    const QList<QListWidgetItem*> found = mListWidget->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        return;
    }
    // The last workspace sits at n - 3, followed by the two action rows. For example, with
    // workspaces A and B, n = 4 and B is at row 1.
    const int i = mListWidget->row(found.first());
    const int n = count();
    // For any workspace but the last, a current one hands over to the next row before removal;
    // with reporting on, this reports ItemChanged.
    if (i != n - 3) {
        if (currentText() == item) {
            setCurrentIndex(i + 1);
        }
    } else if (n == 3) {
        const QString name = checkNewItemName(QString());
        emitTriple("NewItem", name);
        appendItem(name);
        hideNewItemRow();
        setCurrentText(name);
    } else if (currentText() == item) {
        setCurrentIndex(0);
    }
    // RemoveItem is reported after the new current workspace has been reported.
    emitTriple("RemoveItem", item);
    // The name is looked up once more because the receivers of the triples above may have changed
    // the list; if it is already gone, nothing is removed.
    const QList<QListWidgetItem*> remaining = mListWidget->findItems(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!remaining.isEmpty()) {
        removeEntry(mListWidget->row(remaining.first()));
    }
}

// ---- events ---------------------------------------------------------------------------

bool ComboBoxWorkspaceBase::eventFilter(QObject* watched, QEvent* event)
{
    // When not editing, the filter adds nothing of its own.
    if (!isEditable()) {
        return QComboBox::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A press on any widget outside the selector cancels the typing, and the press is still
        // delivered.
        if (widget && widget != this && !isAncestorOf(widget)) {
            cancelEditing();
        }
        return QComboBox::eventFilter(watched, event);
    }
    if (watched == lineEdit()) {
        if (event->type() == QEvent::FocusOut) {
            cancelEditing();
            return QComboBox::eventFilter(watched, event);
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return and Enter are consumed and commit later; Escape is consumed and cancels.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                scheduleCommit();
                return true;
            }
            if (key == Qt::Key_Escape) {
                cancelEditing();
                return true;
            }
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ComboBoxWorkspaceBase::wheelEvent(QWheelEvent* event)
{
    // Ignored, so the wheel goes to the parent instead of changing the workspace.
    event->ignore();
}

void ComboBoxWorkspaceBase::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool commitKey = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Without cancelable, only Return and Enter are acted on, and Escape passes on to QComboBox.
    if (!isEditable()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    if (!mTraits.cancelable) {
        if (commitKey) {
            scheduleCommit();
        }
        QComboBox::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Escape) {
        cancelEditing();
        event->accept();
    } else if (commitKey) {
        scheduleCommit();
        event->accept();
    } else {
        QComboBox::keyPressEvent(event);
    }
}

void ComboBoxWorkspaceBase::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // When cancelable, focus loss cancels unless a commit is running, during which the question
    // takes the focus. Otherwise only a loss by mouse click commits, and other reasons leave the
    // name pending.
    if (!isEditable()) {
        return;
    }
    if (mTraits.cancelable) {
        if (!mCommitGuard) {
            cancelEditing();
        }
    } else if (event->reason() == Qt::MouseFocusReason) {
        scheduleCommit();
    }
}

// ---- looks ----------------------------------------------------------------------------

ComboBoxWorkspaceBase& ComboBoxWorkspaceBase::setFont(const QFont& font)
{
    // The stored font is the base from which resizeEvent fits a point size to the height.
    mFont = font;
    refreshLook();
    return *this;
}

void ComboBoxWorkspaceBase::refreshLook()
{
    // A resize to the same size re-runs all the height-dependent styling.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void ComboBoxWorkspaceBase::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    const int h = height();
    mListWidget->setStyleSheet(mTraits.listStyle.arg(h));
    setStyleSheet(isEditable() ? ComboBoxLook::editingStyle() : ComboBoxLook::closedStyle(h));
    // The point size is refitted to the height and then given to the list, the combo and any
    // editor.
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), h));
    mListWidget->setFont(mFont);
    QComboBox::setFont(mFont);
    if (isEditable() && lineEdit()) {
        lineEdit()->setFont(mFont);
    }
    // This may shrink the combo's own font below mFont, for the shown name only.
    fitShownName();
}

void ComboBoxWorkspaceBase::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    fitShownName();
}

void ComboBoxWorkspaceBase::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // The arrow is drawn over the standard painting.
    ComboBoxLook::paintArrow(*this);
}

void ComboBoxWorkspaceBase::fitShownName()
{
    // The list keeps the font of the height; a name typed in keeps it too.
    // Hidden, the selector may not have its width yet.
    if (isVisible() && !isEditable()) {
        // The fitted font is applied to the combo alone; mFont is left unchanged.
        QComboBox::setFont(ComboBoxLook::fitToTextField(*this, mFont, {currentText()}));
    }
}

void ComboBoxWorkspaceBase::showPopup()
{
    // While a name is typed no list opens.
    if (mPopupEnabled) {
        QComboBox::showPopup();
        // Each opening starts at the top of the list.
        mListWidget->scrollToTop();
    }
    // The hover frame stays while the list is open; the selector is marked
    // as under the mouse whether a list opened or not.
    setAttribute(Qt::WA_UnderMouse, true);
}

void ComboBoxWorkspaceBase::hidePopup()
{
    // Scrolled back before hiding, so the list is at the top when it next opens.
    mListWidget->scrollToTop();
    QComboBox::hidePopup();
    setAttribute(Qt::WA_UnderMouse, false);
}
