#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "widgets/LanguageTexts.h"
#include "widgets/windows/FramelessWindow.h"

#include <QFont>
#include <QList>

class DialS1M5;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The noise-reduction dialog of one microphone input: the input's noise
// reduction switch at the top left and the NC Level knob (1 to 70). Every
// value is stored at once in the dialog's group of the open workspace file;
// user changes and workspace loads also send it as (name, attribute, value),
// device reports (send false) do not.
class DenoiseS1M1 : public FramelessWindow, public AppSettingsObserver, public WorkspaceObserver
{
    Q_OBJECT

public:
    explicit DenoiseS1M1(const QString& name = QString(), QWidget* parent = nullptr);
    ~DenoiseS1M1() override;

    // The object name, the workspace group and the name of both observer parts.
    DenoiseS1M1* setName(const QString& name);
    // The text font; the next layout pass fits its sizes.
    DenoiseS1M1* setFont(const QFont& font);
    // The fixed size 151 x 147 (with the shadow of 5) times the factor.
    void setScaleFactor(double factor);

    // Stores and (with send) emits the value as given; the knob shows it
    // limited to its range.
    void setNoiseReduction(bool send, double value);
    // With send, emits first; then stores "0" or "1" and shows it on the switch.
    void setSwitch(bool on, bool send);

    DialS1M5* dial() const { return mDial; }
    QPushButton* switchButton() const { return mButtonSwitch; }
    QPushButton* closeButton() const { return mButtonClose; }
    QLabel* titleLabel() const { return mLabelTitle; }
    QLabel* ncLabel() const { return mLabelNC; }
    QLabel* levelLabel() const { return mLabelNCLevel; }
    QWidget* body() const { return mWidget; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;
    void loadSettings() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    // The switch button shows the state without a click.
    void showSwitch(bool on);
    void relayout();

    QWidget* mWidget;
    QFont mFont;
    LanguageTexts mLanguageTexts;
    QList<DialS1M5*> mDials;

    QWidget* mWidgetTop = nullptr;
    QHBoxLayout* mTopLayout = nullptr;
    QPushButton* mButtonSwitch = nullptr;
    QLabel* mLabelTitle = nullptr;
    QPushButton* mButtonClose = nullptr;
    QLabel* mLabelNC = nullptr;
    QLabel* mLabelNCLevel = nullptr;
    DialS1M5* mDial = nullptr;
};
