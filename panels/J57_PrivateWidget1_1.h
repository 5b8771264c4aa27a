#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/InputBase.h"

#include <QFont>
#include <QTimer>

class QFrame;
class QGridLayout;
class QLineEdit;
class QPushButton;
class VolumeMeterS1M8;

// A compact input-channel header: a rounded dark panel with the channel-name
// box on top, a stereo level meter under it and a close button over the
// box's right end that shows 100 ms after the pointer enters the box (only
// while the header is enabled and hideable). It keeps nothing and sends only
// what its owner enables: ("", "ChannelName", name) when a name edit ends,
// (default channel name, "Hide", "1") from the close button. The ducking
// windows show their inputs' levels on it.
class J57_PrivateWidget1_1 : public InputBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    J57_PrivateWidget1_1(QWidget* parent, const QString& name);
    ~J57_PrivateWidget1_1() override;

    // Object name and both observer names.
    J57_PrivateWidget1_1* setName(const QString& name);
    // The name font and the meter's scale font; relayouts at once.
    J57_PrivateWidget1_1* setFont(const QFont& font);
    // With send false the name box's signals stay blocked, so the width rule
    // does not run; with send true a name too wide is cut to what fits.
    void setChannelName(const QString& name, bool send);
    // Levels in tenths of a dB as the device reports them (1 is clip).
    J57_PrivateWidget1_1* setVolumeMeterLeft(int level);
    J57_PrivateWidget1_1* setVolumeMeterRight(int level);

    QLineEdit* nameBox() const { return mLineEdit; }
    QPushButton* closeButton() const { return mPushButtonClose; }
    VolumeMeterS1M8* meter() const { return mWidgetVolumeMeter; }
    const QTimer& hoverTimer() const { return mTimer; }

    void loadSettings() override {}
    void appSettingsChanged(QString, QString, QString) override {}

public slots:
    void commitChanges() override {}
    void in_mTimer_timeout();
    void on_lineEdit_textChanged(const QString& text);
    void on_lineEdit_editingFinished();
    void on_pushButtonClose_clicked();

protected:
    void setButtonState(const QString&, bool, bool) override {}
    bool buttonState(const QString&) override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void hideUnlessHovered();

    QGridLayout* mGridLayout;
    QFrame* mFrame;
    QPushButton* mPushButtonClose;
    VolumeMeterS1M8* mWidgetVolumeMeter;
    QLineEdit* mLineEdit;
    QTimer mTimer;
    QFont mFont;
};
