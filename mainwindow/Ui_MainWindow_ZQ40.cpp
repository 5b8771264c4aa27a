/*
 * Builds the main window's widget tree: a central widget holding a stacked widget of four pages,
 * factory, Game, Prof and HiFi, and a status bar. The helpers name every object, give it a size
 * policy and strip layout spacing, so pages differ only in the stretches and margins set here.
 * Pages are built parentless and become children of the stacked widget when added, so by the end
 * every object hangs under the window. setupUi() must run before retranslateUi(), which writes to
 * the factory label and buttons, and before connectSlotsByName(), which finds children by these
 * object names.
 */
#include "mainwindow/Ui_MainWindow_ZQ40.h"

#include "fields/columns/FieldEffectS1M1.h"
#include "fields/columns/FieldInputS1M1.h"
#include "fields/columns/FieldLoopbackS1M1.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "fields/columns/FieldOriginS1M2.h"
#include "fields/columns/FieldOutputS1M1.h"
#include "fields/headers/FieldHeadS1M2.h"
#include "fields/headers/FieldHeadS1M3.h"
#include "fields/headers/FieldHeadS1M4.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Every widget of the tree grows both ways unless its row says otherwise.
template <typename Widget> Widget* expanding(Widget* widget, const char* name)
{
    // The object name is what connectSlotsByName() and style sheet selectors match on.
    widget->setObjectName(QString::fromLatin1(name));
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return widget;
}

QFrame* plainFrame(QWidget* parent, const char* name)
{
    // No shape, plain shadow and zero line width: the frame draws nothing and only groups its
    // children.
    auto* frame = expanding(new QFrame(parent), name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    return frame;
}

QGridLayout* tightGrid(QWidget* owner, const char* name)
{
    // With an owner the layout installs itself on that widget; without one it stays loose until
    // addLayout() puts it inside another layout.
    auto* layout = new QGridLayout(owner);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QGridLayout* tightGrid(const char* name)
{
    return tightGrid(nullptr, name);
}

QSpacerItem* makeVerticalSpacer(int height)
{
    // The spacer is 20 wide and asks for the given height, but expands vertically to take spare
    // height.
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem* makeHorizontalSpacer()
{
    // Expands sideways only, so it takes spare width in its row.
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSplitter* splitter(QWidget* parent, const char* name)
{
    auto* splitter = expanding(new QSplitter(parent), name);
    splitter->setOrientation(Qt::Horizontal);
    // A 6-pixel handle between panes that the user can drag.
    splitter->setHandleWidth(6);
    splitter->setLineWidth(0);
    return splitter;
}

QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    // Unlike the other widgets it is not expanding, so in the vertical box it keeps only the
    // height the line needs.
    line->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(0);
    return line;
}

} // namespace

void Ui_MainWindow_ZQ40::setupUi(QMainWindow* MainWindow_ZQ40)
{
    // A name already set by the caller is kept.
    if (MainWindow_ZQ40->objectName().isEmpty()) {
        MainWindow_ZQ40->setObjectName(QStringLiteral("MainWindow_ZQ40"));
    }
    // Opening size and minimum size are the same, so the window starts at its smallest allowed
    // size.
    MainWindow_ZQ40->resize(1100, 645);
    MainWindow_ZQ40->setMinimumSize(1100, 645);
    MainWindow_ZQ40->setStyleSheet(QString());

    centralWidget = expanding(new QWidget(MainWindow_ZQ40), "centralWidget");
    gridLayout_5 = tightGrid(centralWidget, "gridLayout_5");
    // Pages get indices in the order added: factory 0, Game 1, Prof 2, HiFi 3.
    stackedWidget = expanding(new QStackedWidget(centralWidget), "stackedWidget");
    stackedWidget->setLineWidth(0);

    // Factory page: the header over a notice and the two update buttons.
    PageFcty = expanding(new QWidget(), "PageFcty");
    gridLayout_23 = tightGrid(PageFcty, "gridLayout_23");
    PageFctyFieldHead = expanding(new FieldHeadS1M2(PageFcty), "PageFctyFieldHead");
    gridLayout_23->addWidget(PageFctyFieldHead, 0, 0);
    PageFctyFrameBody = plainFrame(PageFcty, "PageFctyFrameBody");
    gridLayout_19 = tightGrid(PageFctyFrameBody, "gridLayout_19");
    verticalSpacer = makeVerticalSpacer(148);
    gridLayout_19->addItem(verticalSpacer, 0, 0);
    // Nested layouts are made loose and attached later, here at row 1 of gridLayout_19.
    gridLayout_20 = tightGrid("gridLayout_20");
    gridLayout_21 = tightGrid("gridLayout_21");
    horizontalSpacer = makeHorizontalSpacer();
    gridLayout_21->addItem(horizontalSpacer, 0, 0);
    PageFctyLabel = expanding(new QLabel(PageFctyFrameBody), "PageFctyLabel");
    PageFctyLabel->setLineWidth(0);
    PageFctyLabel->setAlignment(Qt::AlignCenter);
    gridLayout_21->addWidget(PageFctyLabel, 0, 1);
    horizontalSpacer_2 = makeHorizontalSpacer();
    gridLayout_21->addItem(horizontalSpacer_2, 0, 2);
    // With 180 spare pixels the columns get 40, 100 and 40, so the label keeps the middle of the
    // row.
    gridLayout_21->setColumnStretch(0, 40);
    gridLayout_21->setColumnStretch(1, 100);
    gridLayout_21->setColumnStretch(2, 40);
    gridLayout_20->addLayout(gridLayout_21, 0, 0);
    verticalSpacer_3 = makeVerticalSpacer(13);
    gridLayout_20->addItem(verticalSpacer_3, 1, 0);
    gridLayout_22 = tightGrid("gridLayout_22");
    horizontalSpacer_3 = makeHorizontalSpacer();
    gridLayout_22->addItem(horizontalSpacer_3, 0, 0);
    PageFctyPushButton1 = expanding(new QPushButton(PageFctyFrameBody), "PageFctyPushButton1");
    PageFctyPushButton1->setMinimumSize(0, 0);
    // The buttons are their pictures: no bevel around them.
    PageFctyPushButton1->setFlat(true);
    gridLayout_22->addWidget(PageFctyPushButton1, 0, 1);
    horizontalSpacer_4 = makeHorizontalSpacer();
    gridLayout_22->addItem(horizontalSpacer_4, 0, 2);
    PageFctyPushButton2 = expanding(new QPushButton(PageFctyFrameBody), "PageFctyPushButton2");
    PageFctyPushButton2->setFlat(true);
    gridLayout_22->addWidget(PageFctyPushButton2, 0, 3);
    horizontalSpacer_5 = makeHorizontalSpacer();
    gridLayout_22->addItem(horizontalSpacer_5, 0, 4);
    // Stretches 100, 30, 10, 30, 100 put the buttons in columns 1 and 3 with a narrow gap between
    // them; with 270 spare pixels each button gets 30.
    const int buttonStretches[] = {100, 30, 10, 30, 100};
    for (int column = 0; column < 5; ++column) {
        gridLayout_22->setColumnStretch(column, buttonStretches[column]);
    }
    gridLayout_20->addLayout(gridLayout_22, 2, 0);
    // Rows 100, 5 and 20: the notice, a small gap, then the buttons.
    gridLayout_20->setRowStretch(0, 100);
    gridLayout_20->setRowStretch(1, 5);
    gridLayout_20->setRowStretch(2, 20);
    gridLayout_19->addLayout(gridLayout_20, 1, 0);
    verticalSpacer_2 = makeVerticalSpacer(148);
    gridLayout_19->addItem(verticalSpacer_2, 2, 0);
    // The 148-pixel spacers above and below share spare height 50:100:50 with the content, keeping
    // it vertically centred.
    gridLayout_19->setRowStretch(0, 50);
    gridLayout_19->setRowStretch(1, 100);
    gridLayout_19->setRowStretch(2, 50);
    gridLayout_23->addWidget(PageFctyFrameBody, 1, 0);
    // Header and body share height 20:625, a sum equal to the window's 645-pixel height.
    gridLayout_23->setRowStretch(0, 20);
    gridLayout_23->setRowStretch(1, 625);
    stackedWidget->addWidget(PageFcty);

    // Game page: the header over the input, playback and output rows.
    PageGame = expanding(new QWidget(), "PageGame");
    gridLayout_13 = tightGrid(PageGame, "gridLayout_13");
    PageGameFieldHead = expanding(new FieldHeadS1M4(PageGame), "PageGameFieldHead");
    gridLayout_13->addWidget(PageGameFieldHead, 0, 0);
    PageGameFrameBody = plainFrame(PageGame, "PageGameFrameBody");
    gridLayout_12 = tightGrid(PageGameFrameBody, "gridLayout_12");
    // A loose box layout, attached to gridLayout_12 below.
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    PageGameFieldInput = expanding(new FieldOriginS1M2(PageGameFrameBody), "PageGameFieldInput");
    verticalLayout->addWidget(PageGameFieldInput);
    line = separator(PageGameFrameBody, "line");
    verticalLayout->addWidget(line);
    PageGameFieldPlayback = expanding(new FieldOriginS1M2(PageGameFrameBody), "PageGameFieldPlayback");
    verticalLayout->addWidget(PageGameFieldPlayback);
    line_2 = separator(PageGameFrameBody, "line_2");
    verticalLayout->addWidget(line_2);
    PageGameFieldOutput = expanding(new FieldOriginS1M2(PageGameFrameBody), "PageGameFieldOutput");
    verticalLayout->addWidget(PageGameFieldOutput);
    // Stretch 0 keeps the two separators at their own height; with 541 spare pixels the input,
    // playback and output rows get 205, 168 and 168.
    const int rowStretches[] = {205, 0, 168, 0, 168};
    for (int row = 0; row < 5; ++row) {
        verticalLayout->setStretch(row, rowStretches[row]);
    }
    gridLayout_12->addLayout(verticalLayout, 0, 0);
    gridLayout_12->setColumnStretch(0, 1);
    gridLayout_13->addWidget(PageGameFrameBody, 1, 0);
    gridLayout_13->setRowStretch(0, 20);
    gridLayout_13->setRowStretch(1, 625);
    stackedWidget->addWidget(PageGame);

    // Prof page: the header over input and FX beside mixer, loopback and outputs.
    PageProf = expanding(new QWidget(), "PageProf");
    gridLayout = tightGrid(PageProf, "gridLayout");
    PageProfFieldHead = expanding(new FieldHeadS1M3(PageProf), "PageProfFieldHead");
    gridLayout->addWidget(PageProfFieldHead, 0, 0);
    // Input and FX sit in the left pane, mixer, loopback and outputs in the right, with the handle
    // between them.
    PageProfSplitterIE_MLO = splitter(PageProf, "PageProfSplitterIE_MLO");
    PageProfFrameIE = plainFrame(PageProfSplitterIE_MLO, "PageProfFrameIE");
    gridLayout_2 = tightGrid(PageProfFrameIE, "gridLayout_2");
    gridLayout_2->setHorizontalSpacing(0);
    gridLayout_2->setVerticalSpacing(6);
    // Only the outer left edge is inset 10 pixels here, mirrored by the right pane's 10-pixel
    // right margin below.
    gridLayout_2->setContentsMargins(10, 0, 0, 0);
    PageProfFieldInput = expanding(new FieldInputS1M1(PageProfFrameIE), "PageProfFieldInput");
    gridLayout_2->addWidget(PageProfFieldInput, 0, 0);
    PageProfFieldEffect = expanding(new FieldEffectS1M1(PageProfFrameIE), "PageProfFieldEffect");
    gridLayout_2->addWidget(PageProfFieldEffect, 1, 0);
    PageProfSplitterIE_MLO->addWidget(PageProfFrameIE);
    PageProfFrameMLO = plainFrame(PageProfSplitterIE_MLO, "PageProfFrameMLO");
    gridLayout_3 = tightGrid(PageProfFrameMLO, "gridLayout_3");
    gridLayout_3->setHorizontalSpacing(0);
    gridLayout_3->setVerticalSpacing(6);
    gridLayout_3->setContentsMargins(0, 0, 10, 0);
    PageProfFieldMixer = expanding(new FieldMixerS1M1(PageProfFrameMLO), "PageProfFieldMixer");
    gridLayout_3->addWidget(PageProfFieldMixer, 0, 0);
    PageProfFrameLO = plainFrame(PageProfFrameMLO, "PageProfFrameLO");
    gridLayout_4 = tightGrid(PageProfFrameLO, "gridLayout_4");
    gridLayout_4->setHorizontalSpacing(6);
    gridLayout_4->setVerticalSpacing(0);
    // A second splitter inside the right pane puts loopback and outputs side by side.
    PageProfSplitterL_O = splitter(PageProfFrameLO, "PageProfSplitterL_O");
    PageProfFieldLoopback = expanding(new FieldLoopbackS1M1(PageProfSplitterL_O), "PageProfFieldLoopback");
    PageProfSplitterL_O->addWidget(PageProfFieldLoopback);
    PageProfFieldOutput = expanding(new FieldOutputS1M1(PageProfSplitterL_O), "PageProfFieldOutput");
    PageProfSplitterL_O->addWidget(PageProfFieldOutput);
    gridLayout_4->addWidget(PageProfSplitterL_O, 0, 0);
    gridLayout_4->setColumnStretch(0, 85);
    gridLayout_3->addWidget(PageProfFrameLO, 1, 0);
    PageProfSplitterIE_MLO->addWidget(PageProfFrameMLO);
    gridLayout->addWidget(PageProfSplitterIE_MLO, 1, 0);
    gridLayout->setRowStretch(0, 20);
    gridLayout->setRowStretch(1, 625);
    stackedWidget->addWidget(PageProf);

    // HiFi page: empty until the HiFi page is first entered.
    PageHiFi = expanding(new QWidget(), "PageHiFi");
    // The layout is installed on the empty page now so widgets can be added to it later.
    gridLayout_11 = tightGrid(PageHiFi, "gridLayout_11");
    stackedWidget->addWidget(PageHiFi);

    // The stacked widget fills the single cell of the central widget.
    gridLayout_5->addWidget(stackedWidget, 0, 0);
    MainWindow_ZQ40->setCentralWidget(centralWidget);
    statusBar = new QStatusBar(MainWindow_ZQ40);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    MainWindow_ZQ40->setStatusBar(statusBar);

    // Runs after every widget exists, since it writes to the factory label and buttons.
    retranslateUi(MainWindow_ZQ40);
    // Index 3 is the HiFi page, so the window opens on it.
    stackedWidget->setCurrentIndex(3);
    // Called last, once every object is named and parented under the window, since it searches the
    // window's children by object name.
    QMetaObject::connectSlotsByName(MainWindow_ZQ40);
}

void Ui_MainWindow_ZQ40::retranslateUi(QMainWindow* MainWindow_ZQ40)
{
    MainWindow_ZQ40->setWindowTitle(QCoreApplication::translate("MainWindow_ZQ40", "MainWindow"));
    // The label and both buttons start with no text.
    PageFctyLabel->setText(QString());
    PageFctyPushButton1->setText(QString());
    PageFctyPushButton2->setText(QString());
}
