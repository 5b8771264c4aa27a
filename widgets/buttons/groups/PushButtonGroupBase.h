#pragma once

#include "resources/artwork/PushButtonGroupTable.h"

#include <QFont>
#include <QList>
#include <QWidget>

class ButtonClickFilter;
class QFrame;
class QGridLayout;
class QPushButton;

// What every image button group shares: the form its table describes (a
// frame "frame" holding checkable, captionless, transparent push buttons
// named "PushButton" + name over a picture), the caption font fitted to the
// buttons at every resize and show, the click filter of the buttons that
// stand for an effect with an editor, and the two signals. The pictures carry
// the captions; the groups tell their states by name as texts ("1" on, "0" off).
class PushButtonGroupBase : public QWidget
{
    Q_OBJECT

public:
    ~PushButtonGroupBase() override;

    // The groups show no text of their own, so no language changes anything.
    PushButtonGroupBase& setLanguage(const QString& language);
    // Stores the caption font and fits it to the buttons at once; a group
    // without a font rule keeps no font.
    PushButtonGroupBase& setFont(const QFont& font);

signals:
    void stateChanged(QString button, QString state);
    // A click on a filtered button, by kind ("LeftButtonSingle", ...); groups
    // without filtered buttons never emit it.
    void mouseClickEvent(QString button, QString event);

protected:
    struct Setup
    {
        QString className;
        const PushButtonGroupTable::Form& form;
        QStringList names; // the buttons, in the order the group counts them
        PushButtonGroupTable::FontRule font;
        QStringList filtered;
        // Rules of the group's sheet after the buttons' transparent look.
        QString buttonRules;
    };
    PushButtonGroupBase(const Setup& setup, QWidget* parent);

    // Shows picture k of set n on the frame, drawn from the one decoded copy
    // of the picture (the groups of a window share their pictures); a
    // negative k shows none.
    void showFramePicture(int set, int k);

    // Makes button the selection of a selector group and reports (button,
    // state) when the selection changed and emitSignal is set.
    void changeSelection(QString& selected, const QString& button, const QString& state, bool emitSignal);

    // A user's click on the button at index (checked: its new checked state).
    virtual void clicked(int index, bool checked) = 0;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    int indexOf(const QString& name) const { return mNames.indexOf(name); }
    const QString& nameAt(int index) const { return mNames[index]; }
    QPushButton* button(int index) const { return mButtons[index]; }
    QPushButton* button(const QString& name) const;
    const QList<QPushButton*>& buttons() const { return mButtons; }
    QFrame* frame() const { return mFrame; }
    ButtonClickFilter* clickFilter() const { return mClickFilter; }

private:
    void buildForm(const PushButtonGroupTable::Form& form);
    QPushButton* addButton(const QString& name);
    void fillColumn(QGridLayout* column, const PushButtonGroupTable::Form& form);

    QStringList mNames;
    PushButtonGroupTable::FontRule mFontRule;
    QFont mFont;
    QFrame* mFrame = nullptr;
    QList<QPushButton*> mButtons;
    ButtonClickFilter* mClickFilter = nullptr;
};
