#pragma once

#include <QtGlobal>

#include <cstddef>
#include <initializer_list>

class MainWindow_ZQ40;

// A device report as the rows of a class's table see it: the group (a
// channel or a register block), the register and the value.
struct Report
{
    int group = 0;
    int reg = 0;
    qint32 value = 0;
};

// One row of a class's report table: the groups it answers (bit g for group
// g), its registers (first to last) and what it does on the Game page, on the
// Prof page and on any page, in this order. Every row that answers a report
// runs, in table order; a report that no row answers is dropped.
struct ReportRow
{
    using Action = void (*)(MainWindow_ZQ40& window, const Report& report);

    quint16 groups = 0;
    quint8 firstReg = 0;
    quint8 lastReg = 0;
    Action game = nullptr;
    Action prof = nullptr;
    Action any = nullptr;
};

namespace ReportTable {

constexpr int kGamePage = 1;
constexpr int kProfPage = 2;

constexpr quint16 groups(std::initializer_list<int> list)
{
    quint16 bits = 0;
    for (const int group : list) {
        bits |= quint16(1u << group);
    }
    return bits;
}

// Groups first to last.
constexpr quint16 groupRange(int first, int last)
{
    quint16 bits = 0;
    for (int group = first; group <= last; ++group) {
        bits |= quint16(1u << group);
    }
    return bits;
}

// Runs the rows that answer the command on the window whose current page is page.
void run(MainWindow_ZQ40& window, int page, const ReportRow* rows, std::size_t count, quint16 command, qint32 value);

template <std::size_t N>
void run(MainWindow_ZQ40& window, int page, const ReportRow (&rows)[N], quint16 command, qint32 value)
{
    run(window, page, rows, N, command, value);
}

} // namespace ReportTable
