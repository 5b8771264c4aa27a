#pragma once

#include "fields/headers/FieldHeadWorkspaceBar.h"

#include <QPixmap>

class ComboBoxS2M2;
class ToolButtonS1M4;

// The Game page's header bar: no logo; the themed workspace selector and the
// framed configuration button; square buttons 1.2 times the bar's height
// whose pictures the page gives (tinted to its theme), set tighter than on
// the Prof page.
class FieldHeadBase4 : public FieldHeadWorkspaceBar
{
    Q_OBJECT

public:
    explicit FieldHeadBase4(QWidget* parent = nullptr);

    void setConfigButtonIcon(const QPixmap& picture);
    void setSettingsButtonIcon(const QPixmap& picture);

    ComboBoxS2M2* comboBoxWorkspace() const;
    ToolButtonS1M4* toolButtonWorkspace() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void applyMenuFont() override;
};
