/*
 * Runs one device report through a table of rows: the command is split into group and register,
 * and every row whose group bit is set and whose register range holds the register runs its page
 * action, then its any-page action.
 */
#include "mainwindow/ReportTable.h"

#include "device/CommandId.h"

void ReportTable::run(MainWindow_ZQ40& window, int page, const ReportRow* rows, std::size_t count, quint16 command,
                      qint32 value)
{
    const Report report{CommandId::groupOf(command), CommandId::registerOf(command), value};
    // For example group 3 is tested against bit 0x0008 of each row's groups.
    const quint16 groupBit = quint16(1u << report.group);
    for (const ReportRow* row = rows; row != rows + count; ++row) {
        if (!(row->groups & groupBit) || report.reg < row->firstReg || report.reg > row->lastReg) {
            continue;
        }
        if (page == kGamePage && row->game) {
            row->game(window, report);
        } else if (page == kProfPage && row->prof) {
            row->prof(window, report);
        }
        if (row->any) {
            row->any(window, report);
        }
    }
}
