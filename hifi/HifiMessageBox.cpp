/*
 * Runs every page message box through one replaceable runner and builds the boxes' dark and light
 * style sheets. run() calls the stored runner when one is set and exec() otherwise.
 * showPageMessageBox builds a plain-text OK box, styles it from the current colour scheme and
 * restyles it on each scheme change while it is open.
 */
#include "hifi/HifiMessageBox.h"

#include "hifi/HifiColorScheme.h"

namespace {

HifiMessageBox::Runner& runner()
{
    // The runner is a function-local static, so it exists on first use whatever the order of
    // static initialisation. It stays empty until setRunner is called.
    static HifiMessageBox::Runner current;
    return current;
}

} // namespace

int HifiMessageBox::run(QMessageBox& box)
{
    if (runner()) {
        return runner()(box);
    }
    return box.exec();
}

void HifiMessageBox::setRunner(Runner replacement)
{
    runner() = std::move(replacement);
}

QString HifiMessageBox::styleSheet(bool dark)
{
    if (dark) {
        return QStringLiteral(
            "QMessageBox { background-color: #252525; color: #f2f2f2; }"
            "QMessageBox QLabel { color: #f2f2f2; background-color: transparent; }"
            "QMessageBox QPushButton { min-width: 72px; padding: 5px 14px; color: #f2f2f2; background-color: #3a3a3a; "
            "border: 1px solid #606060; border-radius: 4px; }"
            "QMessageBox QPushButton:hover { background-color: #484848; }"
            "QMessageBox QPushButton:pressed { background-color: #555555; }");
    }
    return QStringLiteral(
        "QMessageBox { background-color: #f0f0f0; color: #202020; }"
        "QMessageBox QLabel { color: #202020; background-color: transparent; }"
        "QMessageBox QPushButton { min-width: 72px; padding: 5px 14px; color: #202020; background-color: #e0e0e0; "
        "border: 1px solid #b8b8b8; border-radius: 4px; }"
        "QMessageBox QPushButton:hover { background-color: #d2d2d2; }"
        "QMessageBox QPushButton:pressed { background-color: #c4c4c4; }");
}

void showPageMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // The fixed-size hint keeps the box from being resized on Windows.
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(HifiMessageBox::styleSheet(HifiColorScheme::isDark()));
    // The box is the connection's context object, so the connection ends when this local box is
    // destroyed. The captured reference therefore never outlives the box.
    QObject::connect(&HifiColorScheme::instance(), &HifiColorScheme::changed, &box,
                     [&box] { box.setStyleSheet(HifiMessageBox::styleSheet(HifiColorScheme::isDark())); });
    HifiMessageBox::run(box);
}
