#pragma once

#include "fields/headers/FieldHeadWorkspaceBar.h"

class ComboBoxS2M3;
class ToolButtonS1M2;

// The Prof page's header bar: the logo at the left; at the right the "Config"
// caption, the plain workspace selector, the configuration button with its
// drop-down mark, the sample-rate caption and selector and the settings
// button, laid out from tenths and hundredths of the bar's height.
class FieldHeadBase3 : public FieldHeadWorkspaceBar
{
    Q_OBJECT

public:
    explicit FieldHeadBase3(QWidget* parent = nullptr);

    FieldHeadBase3& setLogo(const QString& path);

    ComboBoxS2M3* comboBoxWorkspace() const;
    ToolButtonS1M2* toolButtonWorkspace() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void applyMenuFont() override;

private:
    QString mLogoPath = QStringLiteral(":/Icon/QRLogo.svg");
};
