/*
 * Runs the import of a workspace file. A path chosen in the file dialog and a path typed into the
 * field both pass through acceptPath. acceptPath checks that the file exists and carries the right
 * suffix, then proposes a name from the file's base name, cut by fittedName to the width limit.
 * The name field is enabled only while an accepted path stands, and Import reports file and name
 * only if the name is not empty. Resizes refit the fonts, give both labels the same width and
 * scale the edit borders to the field height.
 */
#include "widgets/messageboxes/MessageBoxWidget7.h"

#include "widgets/FileDialogs.h"
#include "widgets/FitText.h"

#include "app/GlobalFont.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

MessageBoxWidget7::MessageBoxWidget7(QWidget* parent) : MessageBoxContent(parent)
{
    setMinimumSize(30, 20);
    setFocusPolicy(Qt::StrongFocus);
    mLabelIcon = child<QLabel>("LabelIcon", pictureLook("QLabel", ":/Icon/importFile.svg"));
    mLabelFile = child<QLabel>("LabelFile", kWhiteLabel);
    mLabelFile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLineEditFile = child<QLineEdit>("LineEditFile");
    mPushButtonFile = child<QPushButton>("PushButtonFile", pictureLook("QPushButton", ":/Icon/openFile.svg"));
    mLabelName = child<QLabel>("LabelName", kWhiteLabel);
    mLabelName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLineEditName = child<QLineEdit>("LineEditName");
    // The name stays disabled until a path is accepted.
    mLineEditName->setEnabled(false);
    mLabelNotice = child<QLabel>("LabelNotice", kRedLabel);
    mLabelNotice->setTextFormat(Qt::PlainText);
    mPushButtonCancel = child<QPushButton>("PushButtonCancel", kDarkButton);
    mPushButtonImport = child<QPushButton>("PushButtonImport", kGreenButton);
    outerGrid("gridLayout_4",
              {{nullptr, 5},
               {iconRow(mLabelIcon, "gridLayout_2"), 200},
               {nullptr, 20},
               {row("gridLayout", {2, 20, 2, 100, 2, 13, 5},
                    {nullptr, mLabelFile, nullptr, mLineEditFile, nullptr, mPushButtonFile, nullptr}),
                60},
               {nullptr, 30},
               {row("gridLayout_3", {2, 20, 2, 100, 20}, {nullptr, mLabelName, nullptr, mLineEditName, nullptr}), 60},
               {nullptr, 10},
               {mLabelNotice, 50},
               {nullptr, 20},
               {buttonRow(mPushButtonCancel, mPushButtonImport, "gridLayout_11"), 80},
               {nullptr, 50}});
    finishForm();
    setLanguage("English");
}

MessageBoxWidget7& MessageBoxWidget7::setFont(const QFont& font)
{
    applyContentFont(font);
    return *this;
}

MessageBoxWidget7& MessageBoxWidget7::setLanguage(const QString& language)
{
    // Another language string is stored but leaves the texts unchanged; rejectPath then writes no
    // notice, while text() falls back to English.
    mLanguage = language;
    if (language == "English") {
        mLabelFile->setText("Template file path:");
        mLabelName->setText("Workspace name:");
        mPushButtonCancel->setText("Cancel");
        mPushButtonImport->setText("Import");
    } else if (language == "Chinese") {
        mLabelFile->setText("模板文件路径:");
        mLabelName->setText("新工作区名称:");
        mPushButtonCancel->setText("取消");
        mPushButtonImport->setText("导入");
    }
    return *this;
}

MessageBoxWidget7& MessageBoxWidget7::setFileSuffix(const QString& suffix)
{
    mFileSuffix = suffix;
    return *this;
}

MessageBoxWidget7& MessageBoxWidget7::setNameWidthLimit(const QFont& font, int maxWidth)
{
    mNameFont = font;
    // A negative limit is taken as 0.
    mNameWidthLimit = std::max(0, maxWidth);
    return *this;
}

MessageBoxWidget7& MessageBoxWidget7::setNotice(const QString& text)
{
    mLabelNotice->setText(text);
    return *this;
}

QString MessageBoxWidget7::text(const QString& english, const QString& chinese) const
{
    // Every language but "Chinese" gets the English text.
    return mLanguage == "Chinese" ? chinese : english;
}

void MessageBoxWidget7::on_PushButtonFile_clicked()
{
    // The filter is built from the suffix: a suffix of "abc" gives "Workspace Files (*.abc)". An
    // empty result changes nothing.
    const QString path = FileDialogs::openFile(text("Select Workspace File", "选择工作区文件"), QString(),
                                               QString("Workspace Files (*.%1)").arg(mFileSuffix));
    if (!path.isEmpty())
        acceptPath(path);
}

void MessageBoxWidget7::on_LineEditFile_editingFinished()
{
    // A typed path is checked only once editing ends; an empty field gives "File not found".
    acceptPath(mLineEditFile->text());
}

void MessageBoxWidget7::rejectPath(const QString& english, const QString& chinese)
{
    mLineEditName->clear();
    mLineEditName->setEnabled(false);
    // For other languages the earlier notice stays, but the name is still cleared.
    if (mLanguage == "English" || mLanguage == "Chinese")
        mLabelNotice->setText(text(english, chinese));
}

void MessageBoxWidget7::acceptPath(const QString& path)
{
    const QFileInfo file(path);
    // A directory or a missing path counts as not found.
    if (path.isEmpty() || !file.isFile()) {
        rejectPath("File not found", "文件不存在");
        return;
    }
    // The comparison is case-sensitive: with suffix "abc", a file "a.ABC" is rejected even though
    // it exists.
    if (!path.endsWith("." + mFileSuffix, Qt::CaseSensitive)) {
        rejectPath("Incompatible file", "文件不适配");
        return;
    }
    mLineEditFile->setText(path);
    // completeBaseName drops only the last suffix: "/w/My.set.abc" proposes "My.set".
    mLineEditName->setText(fittedName(file.completeBaseName()));
    mLineEditName->setEnabled(true);
    mLabelNotice->clear();
}

QString MessageBoxWidget7::fittedName(QString name) const
{
    // Drops one character at a time from the end until the rest fits the width; a name that never
    // fits ends empty.
    while (!name.isEmpty() && !GlobalFont::textFitsWidth(mNameFont, name, mNameWidthLimit))
        name.chop(1);
    return name;
}

void MessageBoxWidget7::on_LineEditName_textChanged(const QString& text)
{
    const QString fitted = fittedName(text);
    // Sets the text only when it changed. setText emits textChanged again, but the fitted text
    // then equals itself, so the recursion stops after one round.
    if (fitted != text)
        mLineEditName->setText(fitted);
}

void MessageBoxWidget7::on_PushButtonCancel_clicked()
{
    answer("Cancel");
}

MessageBoxWidget7& MessageBoxWidget7::setNameValidator(QValidator* validator)
{
    // Parenting the validator to the box makes the box own it and delete it with itself.
    validator->setParent(this);
    mLineEditName->setValidator(validator);
    return *this;
}

QString MessageBoxWidget7::filePath() const
{
    return mLineEditFile->text();
}

QString MessageBoxWidget7::workspaceName() const
{
    return mLineEditName->text();
}

void MessageBoxWidget7::on_PushButtonImport_clicked()
{
    // An empty name emits nothing, which includes every time a path was rejected, since rejectPath
    // clears the name.
    if (mLineEditName->text().isEmpty())
        return;
    answer("Import", mLineEditFile->text() + "@" + mLineEditName->text());
}

void MessageBoxWidget7::resizeEvent(QResizeEvent*)
{
    // The buttons' fitted font also goes to both edits; the notice is fitted on its own, starting
    // from a font two steps smaller.
    const QFont base = fitBaseFont();
    QFont font = FitText::fitToWidths(base, {mPushButtonCancel, mPushButtonImport});
    setFonts(font, {mLineEditFile, mLineEditName, mPushButtonCancel, mPushButtonImport});
    mLabelNotice->setFont(FitText::fitToWidths(smallerFont(base, 2), {mLabelNotice}));

    const QString wider = GlobalFont::widerText(base, mLabelFile->text(), mLabelName->text());
    // Measures the wider label text at a twelfth of the content height (40 px for a height of 480)
    // and gives both labels that width, so the two edits start at the same x.
    const int labelWidth = GlobalFont::textWidthAtHeight(base, wider, height() / 12);
    mLabelFile->setFixedWidth(labelWidth);
    mLabelName->setFixedWidth(mLabelFile->width());
    setFonts(FitText::fitToWidths(base, {mLabelFile, mLabelName}), {mLabelFile, mLabelName});

    // Border and corner scale with the edit height: at 30 px they are 1.5 px and 4.5 px, formatted
    // with up to 6 significant digits.
    const double editHeight = mLineEditFile->height();
    const QString look = QString("QLineEdit {   color: rgb(255, 255, 255);   border: %1px solid gray;   "
                                 "border-radius: %2px;   selection-color: rgb(0, 121, 107);   "
                                 "selection-background-color: rgb(224, 247, 250);}")
                             .arg(editHeight * 0.05, 0, 'g', 6)
                             .arg(editHeight * 0.15, 0, 'g', 6);
    mLineEditFile->setStyleSheet(look);
    mLineEditName->setStyleSheet(look);
}
