#pragma once

#include "fields/headers/FieldHeadNameBar.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

// The name-field header bar whose sample rate and buffer size are checkable
// submenus behind an icon-only "more" button.
class FieldHeadBase5 : public FieldHeadNameBar
{
    Q_OBJECT

public:
    explicit FieldHeadBase5(QWidget* parent = nullptr);

    // The values as decimal texts; a current value that is not among them
    // gives way to the first one (an empty list keeps it). Reports nothing.
    FieldHeadBase5& setSampleRateList(const QList<quint32>& rates, quint32 current);
    FieldHeadBase5& setBufferSizeList(const QList<quint32>& sizes, quint32 current);

    const QString& sampleRate() const { return mSampleRate; }
    const QString& bufferSize() const { return mBufferSize; }
    QToolButton* moreButton() { return &mToolButtonMore; }
    QMenu* sampleRateMenu() const { return mMenuSampleRate; }
    QMenu* bufferSizeMenu() const { return mMenuBufferSize; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    int layoutSelectors(int right, const Metrics& metrics) override;
    void applySelectorFont() override;
    void applySelectorLanguage(bool chinese) override;

private:
    // One of the two value submenus with its list, current value and group.
    struct Choice
    {
        QMenu* menu;
        QActionGroup* group;
        QStringList* list;
        QString* current;
        const QString* objectName;
    };

    static void setList(const Choice& choice, const QList<quint32>& values, quint32 current);
    static void rebuild(const Choice& choice);
    void choose(const Choice& choice, QAction* action);
    void applyMenuStyle();
    Choice sampleRateChoice();
    Choice bufferSizeChoice();

    QToolButton mToolButtonMore;
    QMenu mMenuMore;
    QMenu* mMenuSampleRate;
    QMenu* mMenuBufferSize;
    QActionGroup* mActionGroupSampleRate;
    QActionGroup* mActionGroupBufferSize;
    QStringList mSampleRateList;
    QStringList mBufferSizeList;
    QString mSampleRate;
    QString mBufferSize;
};
