#pragma once

#include "GameBorderUnit.h"
#include "strips/base/LastSent.h"

#include <array>
#include <climits>

class PushButtonS2M1;
class QHBoxLayout;
class QTimer;

// A small Game box that selects one of the five boost types of the main
// output (LOW, MID, HIGH, CUSTOM, BYPASS), sent as "Type" with the type's
// index, over the theme-tinted border. A single left click on CUSTOM selects
// it 200 ms later, so that a double click can cancel it; while CUSTOM is the
// selected type a right click or a double click on it asks for the custom
// tone panel ("CUSTOM", "Show"), whether the box sends or not.
class OriginS2M7 : public GameBorderUnit
{
    Q_OBJECT

public:
    enum Type
    {
        Low,
        Mid,
        High,
        Custom,
        Bypass,
        TypeCount
    };

    explicit OriginS2M7(QWidget* parent = nullptr, const QString& name = QString());

    void commitChanges() override;
    void loadSettings() override;

    OriginS2M7& setFont(const QFont& font);
    // Any number is stored and sent; only 0..4 is shown.
    OriginS2M7& setType(int type, bool send);
    OriginS2M7& storeType(int type);
    OriginS2M7& showType(int type);

    int type() const { return mType; }
    int shownType() const { return mShownType; }
    PushButtonS2M1* typeButton(int type) const { return mButtons.at(size_t(type)); }
    QTimer* clickTimer() const { return mClickTimer; }

public slots:
    void on_btnLow_clicked();
    void on_btnMid_clicked();
    void on_btnHigh_clicked();
    void on_btnBypass_clicked();
    void in_mClickTimer_timeout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void themeApplied(const QColor& color) override;
    void layOut(const QSize& size) override;

private:
    static bool isShown(int type) { return type >= 0 && type < TypeCount; }
    void select(int type);
    void askForCustomPanel();

    QHBoxLayout* horizontalLayout;
    std::array<PushButtonS2M1*, TypeCount> mButtons{};
    int mType = INT_MIN;
    LastSentInt mTypeLast;
    int mShownType = -1;
    QTimer* mClickTimer;
    int mClickPending = 0;
    QObject* mClickButton = nullptr;
};
