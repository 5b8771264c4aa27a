#pragma once

// Feeding device reports to a console over a quiet simulated ZQ40, as its
// device object delivers them, and reading back what the widgets show.

#include "mainwindow/LinkedConsole.h"
#include "strips/origin/GameUnitFrame.h"
#include "widgets/meters/VolumeMeter.h"

#include <QtTest>

#include <functional>
#include <memory>

class ConsoleReports
{
public:
    // A console whose Game and Prof pages were both entered once, so that
    // every strip, unit and dialog is wired to the device as the program
    // wires them: a value sent back would be written.
    ConsoleReports()
    {
        resetConsoleStore();
        AppSettingsSubject::writeSetting("ScaleFactor", 1.0);
        mConsole = std::make_unique<LinkedConsole>();
        window().switchMode(1);
        window().switchMode(2);
        mConsole->written();
    }

    // The console of a test program; null when the link failed.
    static std::unique_ptr<ConsoleReports> open()
    {
        auto reports = std::make_unique<ConsoleReports>();
        return reports->isOpen() ? std::move(reports) : nullptr;
    }

    bool isOpen() const { return mConsole->isOpen(); }
    MainWindow_ZQ40& window() { return *mConsole->window; }
    LinkedConsole& console() { return *mConsole; }

    // Makes page current (0 factory, 1 Game, 2 Prof, 3 HiFi) and forgets what entering it wrote.
    void showPage(int page)
    {
        window().switchMode(page);
        mConsole->written();
    }

    // One report as the device object delivers it to the window.
    void feed(quint16 command, qint32 value)
    {
        DeviceType1::FrameInfo frame;
        frame.command = command;
        frame.value = value;
        emit window().mDevice->newFrameReceived(frame);
    }

    // With page current and the preset applied, what shown reads once the
    // report is fed; "unchanged" when it reads as before.
    QString shownAfter(int page, quint16 command, qint32 value, const std::function<void()>& preset,
                       const std::function<QString()>& shown)
    {
        showPage(page);
        preset();
        mConsole->written();
        const QString before = shown();
        feed(command, value);
        const QString after = shown();
        return after == before ? QStringLiteral("unchanged") : after;
    }

    // The columns of a table of shownAfter rows: page, command, value, what is
    // shown and the text expected there.
    static void addValueColumns()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
    }

    // The reports the console wrote since the last call.
    QList<QByteArray> written() { return mConsole->written(); }

    // A level in tenths of a dB that differs from the last one fed (-1 to -40 dB).
    int nextLevel()
    {
        mLevelStep = (mLevelStep + 1) % 40;
        return -10 * (mLevelStep + 1);
    }

    // What a widget's meters are aiming at: every bar of every meter in it,
    // or a Game unit's level ring.
    static QList<int> levels(const QWidget* widget)
    {
        if (const auto* unit = qobject_cast<const GameUnitFrame*>(widget)) {
            return {qRound(unit->meterLevel() * 10)};
        }
        QList<int> result;
        for (const VolumeMeter* meter : widget->findChildren<VolumeMeter*>()) {
            result << barsOf(meter);
        }
        return result;
    }
    // The bars of the meter named name inside widget.
    static QList<int> meterLevels(const QWidget* widget, const char* name)
    {
        const VolumeMeter* meter = widget->findChild<VolumeMeter*>(QString::fromLatin1(name));
        return meter ? barsOf(meter) : QList<int>{};
    }

private:
    static QList<int> barsOf(const VolumeMeter* meter)
    {
        QList<int> bars;
        for (int bar = 0; bar < meter->model().barCount(); ++bar) {
            bars << meter->model().target(bar);
        }
        return bars;
    }

    std::unique_ptr<LinkedConsole> mConsole;
    int mLevelStep = 0;
};
