/*
 * Declares the pointers of the ZQ40 console's main window form, which setupUi fills in for a given
 * QMainWindow and retranslateUi gives its texts. Each field, layout and splitter class is only
 * forward-declared, so including this header brings in none of their definitions. Every pointer
 * starts null, so no member may be used before setupUi has run on the window.
 */
#pragma once

class FieldEffectS1M1;
class FieldHeadS1M2;
class FieldHeadS1M3;
class FieldHeadS1M4;
class FieldInputS1M1;
class FieldLoopbackS1M1;
class FieldMixerS1M1;
class FieldOriginS1M2;
class FieldOutputS1M1;
class QFrame;
class QGridLayout;
class QLabel;
class QMainWindow;
class QPushButton;
class QSpacerItem;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QVBoxLayout;
class QWidget;

// The console's page tree: the factory, Game, Prof and HiFi pages in one
// stack, each a header bar over its body. The form only points at what
// setupUi creates; Qt's parenthood owns all of it.
class Ui_MainWindow_ZQ40
{
public:
    QWidget* centralWidget = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QStackedWidget* stackedWidget = nullptr;

    // Factory page members: a FieldHeadS1M2 head, a body frame, one label and two push buttons,
    // with the grid layouts and spacers that place them.
    QWidget* PageFcty = nullptr;
    QGridLayout* gridLayout_23 = nullptr;
    FieldHeadS1M2* PageFctyFieldHead = nullptr;
    QFrame* PageFctyFrameBody = nullptr;
    QGridLayout* gridLayout_19 = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QGridLayout* gridLayout_20 = nullptr;
    QGridLayout* gridLayout_21 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QLabel* PageFctyLabel = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QSpacerItem* verticalSpacer_3 = nullptr;
    QGridLayout* gridLayout_22 = nullptr;
    QSpacerItem* horizontalSpacer_3 = nullptr;
    QPushButton* PageFctyPushButton1 = nullptr;
    QSpacerItem* horizontalSpacer_4 = nullptr;
    QPushButton* PageFctyPushButton2 = nullptr;
    QSpacerItem* horizontalSpacer_5 = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;

    // Game page members: a FieldHeadS1M4 head and three FieldOriginS1M2 fields for input, playback
    // and output, with two QFrame members between them.
    QWidget* PageGame = nullptr;
    QGridLayout* gridLayout_13 = nullptr;
    FieldHeadS1M4* PageGameFieldHead = nullptr;
    QFrame* PageGameFrameBody = nullptr;
    QGridLayout* gridLayout_12 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    FieldOriginS1M2* PageGameFieldInput = nullptr;
    QFrame* line = nullptr;
    FieldOriginS1M2* PageGameFieldPlayback = nullptr;
    QFrame* line_2 = nullptr;
    FieldOriginS1M2* PageGameFieldOutput = nullptr;

    // Prof page members: two splitters divide the input, effect, mixer, loopback and output fields
    // among the page's frames.
    QWidget* PageProf = nullptr;
    QGridLayout* gridLayout = nullptr;
    FieldHeadS1M3* PageProfFieldHead = nullptr;
    QSplitter* PageProfSplitterIE_MLO = nullptr;
    QFrame* PageProfFrameIE = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    FieldInputS1M1* PageProfFieldInput = nullptr;
    FieldEffectS1M1* PageProfFieldEffect = nullptr;
    QFrame* PageProfFrameMLO = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    FieldMixerS1M1* PageProfFieldMixer = nullptr;
    QFrame* PageProfFrameLO = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QSplitter* PageProfSplitterL_O = nullptr;
    FieldLoopbackS1M1* PageProfFieldLoopback = nullptr;
    FieldOutputS1M1* PageProfFieldOutput = nullptr;

    // The HiFi page has only its widget and a grid layout in this form.
    QWidget* PageHiFi = nullptr;
    QGridLayout* gridLayout_11 = nullptr;

    QStatusBar* statusBar = nullptr;

    void setupUi(QMainWindow* MainWindow_ZQ40);
    void retranslateUi(QMainWindow* MainWindow_ZQ40);
};
