#pragma once

#include "fields/headers/FieldHeadWorkspaceBar.h"

class ComboBoxS1M1;
class ToolButtonS1M2;

// The header bar with a workspace selector and a workspace menu: the logo at
// the left; at the right the "Workspace" caption with the workspace selector,
// the workspace button whose menu saves, saves as, downloads to the device and
// imports or exports workspace templates, the sample-rate caption and
// selector, the battery and the settings button, laid out from tenths and
// hundredths of the bar's height.
class FieldHeadBase1 : public FieldHeadWorkspaceBar
{
    Q_OBJECT

public:
    explicit FieldHeadBase1(QWidget* parent = nullptr);

    ComboBoxS1M1* comboBoxWorkspace() const;
    ToolButtonS1M2* toolButtonWorkspace() const;

public slots:
    void in_mToolButtonWorkspace_actionChanged(QString actionName) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void applyMenuFont() override;
};
