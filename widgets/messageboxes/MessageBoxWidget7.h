#pragma once

#include "widgets/messageboxes/MessageBoxContent.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;

// Import of a workspace file: the file (typed or chosen in a file dialog), the
// new workspace name proposed from the file name, a notice line and "Cancel"
// and "Import". Import emits "<path>@<name>"; the caller verifies the file
// and the name, reports failures through setNotice and keeps the box open.
class MessageBoxWidget7 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget7(QWidget* parent = nullptr);

    MessageBoxWidget7& setFont(const QFont& font);
    MessageBoxWidget7& setLanguage(const QString& language);
    // The type an importable file carries, without the dot ("ZQ40_Prof").
    MessageBoxWidget7& setFileSuffix(const QString& suffix);
    // The name may be at most maxWidth pixels wide in font.
    MessageBoxWidget7& setNameWidthLimit(const QFont& font, int maxWidth);
    MessageBoxWidget7& setNotice(const QString& text);
    // Holds what may be typed as the name (the box takes the validator).
    MessageBoxWidget7& setNameValidator(QValidator* validator);

    // The file and the name as they stand; Import reports them joined by
    // "@", which either of them may hold.
    QString filePath() const;
    QString workspaceName() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_PushButtonFile_clicked();
    void on_LineEditFile_editingFinished();
    void on_LineEditName_textChanged(const QString& text);
    void on_PushButtonCancel_clicked();
    void on_PushButtonImport_clicked();

private:
    // Checks a chosen or typed path and proposes the name, or says what is wrong.
    void acceptPath(const QString& path);
    void rejectPath(const QString& english, const QString& chinese);
    QString fittedName(QString name) const;
    QString text(const QString& english, const QString& chinese) const;

    QLabel* mLabelIcon;
    QLabel* mLabelFile;
    QLineEdit* mLineEditFile;
    QPushButton* mPushButtonFile;
    QLabel* mLabelName;
    QLineEdit* mLineEditName;
    QLabel* mLabelNotice;
    QPushButton* mPushButtonCancel;
    QPushButton* mPushButtonImport;
    QString mLanguage = "English";
    QString mFileSuffix;
    QFont mNameFont;
    int mNameWidthLimit = 127;
};
