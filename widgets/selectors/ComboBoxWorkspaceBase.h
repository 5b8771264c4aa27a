#pragma once

#include <QComboBox>
#include <QFont>
#include <QPointer>

class ComboBoxWorkspaceItem;
class QListWidget;
class QListWidgetItem;
class QRegularExpressionValidator;

// What the three workspace selectors share: the list of workspaces with its two
// action rows, the typed names of new workspaces and save-as copies, deletion with
// confirmation, and every decision reported as one attribute triple
// ("ItemChanged", "NewItem", "ItemSaveAs", "RestoreDefault", "RemoveItem", "Import",
// "Export"). The selector owns no files; its header turns the triples into
// workspace operations.
//
// The delete and name-clash questions run modally in a MessageBoxS3M1 whose
// objectName is "WorkspaceQuestion"; tests and automation answer them through
// QApplication::activeModalWidget() and the content's buttons.
class ComboBoxWorkspaceBase : public QComboBox
{
    Q_OBJECT

public:
    // What sets the three selectors apart.
    struct Traits
    {
        // Escape, a click elsewhere or a focus loss abandons a typed name; without it
        // typing ends only by a commit (Return, Enter, or focus taken by a click).
        bool cancelable = true;
        // Appending a workspace hides the New Workspace row again.
        bool hidesNewItemRow = true;
        // The list's style, %1 = row height.
        QString listStyle;
    };

    enum EditingMode
    {
        EditingNewItem = 0,
        EditingSaveAs = 1
    };

    ~ComboBoxWorkspaceBase() override;

    ComboBoxWorkspaceBase& setItems(QStringList names, QString current);
    ComboBoxWorkspaceBase& setLanguage(const QString& language);
    ComboBoxWorkspaceBase& setFont(const QFont& font);
    ComboBoxWorkspaceBase& restoreDefault();
    ComboBoxWorkspaceBase& newItem();
    ComboBoxWorkspaceBase& saveItemAs();
    ComboBoxWorkspaceBase& importItem();
    ComboBoxWorkspaceBase& exportItem();
    // Hides the New Workspace row in the view (the headers offer creation elsewhere).
    ComboBoxWorkspaceBase& hideNewItemRow();

    QString currentName() const { return mCurrentName; }
    QString language() const { return mLanguage; }
    int editingMode() const { return mEditingMode; }
    QListWidget* listWidget() const { return mListWidget; }
    QListWidgetItem* newItemEntry() const { return mItemNew; }
    QListWidgetItem* restoreDefaultEntry() const { return mItemRestore; }
    // The workspace names of the list, in list order.
    QStringList workspaceNames() const;

    // A name the user may type for a workspace: at least one character, none
    // of \ * ? " < > | / and no control character, and neither "." nor "..".
    // Stricter than the file-name check of the workspace files
    // (WorkspaceFile::isValidName), which must still take the workspaces that
    // already exist under names typed elsewhere.
    static bool isValidName(const QString& name);
    // The validator of the typed names, for other fields that take a
    // workspace name.
    static QRegularExpressionValidator* nameValidator(QObject* parent);

    static const QString kRestoreDefaultEnglish;
    static const QString kRestoreDefaultChinese;
    static const QString kNewItemEnglish;
    static const QString kNewItemChinese;
    static const QString kSaveAsEnglish;
    static const QString kSaveAsChinese;
    static const QString kImportEnglish;
    static const QString kImportChinese;
    static const QString kExportEnglish;
    static const QString kExportChinese;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mComboBox_currentTextChanged(const QString& text);
    void in_mListWidgetItemAll_deleteClicked(const QString& item);

public:
    void showPopup() override;
    void hidePopup() override;

protected:
    ComboBoxWorkspaceBase(QWidget* parent, QListWidget* listWidget, Traits traits);

    // A new row widget for the list; the subclass picks its kind.
    virtual ComboBoxWorkspaceItem* createRow() = 0;
    // Re-applies the theme colour after the list changed; only the themed variant has one.
    virtual void applyThemeColor();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QListWidget* mListWidget = nullptr;

private:
    void beginEditing(int mode);
    void cancelEditing();
    void stopEditable();
    void selectWorkspace(const QString& name);
    void leaveEditing();
    void scheduleCommit();
    void commitEditedName();
    QString checkNewItemName(const QString& text) const;
    bool isListed(const QString& text) const;
    void appendItem(const QString& name);
    void appendWorkspaceRow(const QString& name);
    void createActionEntries();
    void removeActionEntries();
    void removeEntry(int row);
    void refreshLook();
    // The shown name in the font of the height, smaller where it would not fit
    // the width; a hidden selector fits it when it is shown.
    void fitShownName();
    // Runs a question modally; sizes are fractions of the main window's height.
    template <typename Content>
    int askQuestion(Content* content, double widthRatio, double heightRatio,
                    const QHash<QString, int>& resultByAttribute);
    void emitTriple(const QString& attribute, const QString& value);

    Traits mTraits;
    QFont mFont;
    QRegularExpressionValidator* mValidator = nullptr;
    QListWidgetItem* mItemRestore = nullptr;
    QListWidgetItem* mItemNew = nullptr;
    QString mCurrentName;
    QString mLanguage = "Chinese";
    int mEditingMode = EditingNewItem;
    bool mPopupEnabled = true;
    bool mCommitGuard = false;
    bool mReporting = false;
};
