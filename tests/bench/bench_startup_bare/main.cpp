// Baseline for the start-up benchmark: the least a Qt Widgets program does to
// show one empty window. The probe reports the first exposed window and ends
// the event loop, exactly as it does in the real program.
#include "app/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartupProbe::installFromEnvironment();
    QWidget window;
    window.resize(640, 400);
    window.show();
    return QApplication::exec();
}
