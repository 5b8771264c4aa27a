#pragma once

#include <QWidget>

// The plain background behind the whole HiFi page: #161616, nothing else.
class PluginShellPanel : public QWidget
{
public:
    explicit PluginShellPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
