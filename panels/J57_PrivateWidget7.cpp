/*
 * Builds the device-settings page from a table of nine row specifications, each giving an icon, a
 * control kind, a selector width share and caption texts. setupUi creates the rows from the table
 * and exposes their controls under fixed names by position. The constructor fills the selectors
 * and watches the row widgets, and connectControls turns user actions into attributeChanged
 * signals. Language notifications rewrite captions and entry texts in place and leave the data
 * behind each entry untouched. Geometry is computed by hand: any resize of the page or of a row
 * lays out every row again from the first row's size and refits one shared font.
 */
#include "panels/J57_PrivateWidget7.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "settings/FormPageLayout.h"
#include "widgets/Restyle.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/messageboxes/MessageBoxWidget4.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Sizes both the row table and the Row array; setupUi, setLanguage and layoutRows index both with
// the same i.
constexpr int kRows = 9;

enum class Kind
{
    Switch,
    Selector,
    Reset
};

// One row of the page: its icon, its control and the caption texts (the
// form's own first, shown until the first language notification).
struct RowSpec
{
    const char* icon;
    Kind kind;
    // Only Selector rows read this; layoutRows multiplies it by the row width, so 0.2 on a
    // 600-pixel row gives a 120-pixel selector.
    double selectorShare; // of the row's width, for selectors
    const char* formText;
    const char* english;
    const char* chinese;
};

// Order matters: setupUi's casts take the first and sixth rows as switches, the seventh as the
// reset button and the rest as selectors, so moving an entry leaves the matching named pointer
// null.
const std::array<RowSpec, kRows> kRowSpecs{{
    {":/Icon/blueTooth.svg", Kind::Switch, 0, "Bluetooth", "Bluetooth", "蓝牙"},
    {":/Icon/luminance.svg", Kind::Selector, 0.16, "Brightness", "Brightness", "亮度调节"},
    {":/Icon/otg.svg", Kind::Selector, 0.2, "Reverse charging via OTG port", "OTG port power setting",
     "OTG接口电源设置"},
    {":/Icon/usb.svg", Kind::Selector, 0.2, "USB-C interface charging settings", "USB-C port power setting",
     "USB-C接口电源设置"},
    {":/Icon/mode.svg", Kind::Selector, 0.35, "Mode select", "Mode select", "模式选择"},
    {":/Icon/autoPoweroff.svg", Kind::Switch, 0, "Auto power-off", "Auto Power On/Off", "自动开关机"},
    {":/Icon/reset.svg", Kind::Reset, 0, "Reset to factory default", "Reset to factory default", "恢复设备出厂设置"},
    {":/Icon/MainButtonSingle.svg", Kind::Selector, 0.35, "Main button single-click customization",
     "Main button single-click customization", "主按键单击自定义功能"},
    {":/Icon/MainButtonDouble.svg", Kind::Selector, 0.35, "Main button double-click customization",
     "Main button double-click customization", "主按键双击自定义功能"},
}};

// The entries of a selector: the data it sends and its texts in both languages.
struct Entries
{
    // Stored as item data and sent as attribute values; when this list is empty, fill adds index
    // numbers as placeholder texts and gives the items no data.
    QStringList data;
    QStringList english;
    QStringList chinese;
};

Entries brightnessEntries()
{
    return {{"Dim", "Normal", "Bright"}, {"Dim", "Normal", "Bright"}, {"低", "中", "高"}};
}

Entries otgEntries()
{
    // The OTG selector's data is never sent: its handler sends by index, and setOtgDirection also
    // selects by index.
    return {{"Discharge", "Off"}, {"Discharge", "Off"}, {"放电", "关闭"}};
}

Entries usbEntries()
{
    // The third entry carries the data "Disabled" while its English text reads "Off";
    // setUsbCCharging looks entries up by data, not by text.
    return {{"Charge", "Discharge", "Disabled"}, {"Charge", "Discharge", "Off"}, {"充电", "放电", "关闭"}};
}

Entries modeEntries()
{
    const QStringList modes{"Mobile mode", "Live streaming mode", "Pro audio mode"};
    return {modes, modes, {"移动端模式", "PC直播模式", "专业录音模式"}};
}

// The functions of the main button, by index; the entries carry no data.
Entries mainButtonEntries()
{
    // The position in these lists is the function number sent as MainButtonSingle or
    // MainButtonDouble, so inserting an entry shifts every later number.
    Entries entries;
    entries.english = {"Battery Level",     "Mute IN1&2",           "Mute HP Out",    "Mute OTG Out",
                       "Toggle User 1/2",   "Chat/Vocal scene",     "Brightness",     "OTG power setting",
                       "USB power setting", "Mobile/Live/Pro mode", "IN1 48V On/Off", "IN2 48V On/Off",
                       "IN1&2 48V On/Off",  "No function"};
    entries.chinese = {"查看电量",       "输入1和2 静音", "耳机输出静音",     "OTG输出静音",   "用户配置1/2 切换",
                       "聊天/唱歌 切换", "亮度调节",      "OTG放电开关",      "USB充放电设置", "模式切换",
                       "输入1 48V开关",  "输入2 48V开关", "输入1和2 48V开关", "无功能"};
    return entries;
}

// %1 is filled with a hundredth of the row width, so a 600-pixel row gets 6-pixel corners.
const char kResetStyle[] =
    "QPushButton{background:rgba(94, 94, 94, 1);border-radius:%1px;}QPushButton:hover{background:#43CF7C}";

// Dialog results of the reset question.
constexpr int kResultClosed = 1;
// Only Keep and Clear lead to a RestoreDefault signal; closing the window or cancelling sends
// nothing.
constexpr int kResultCancel = 2;
constexpr int kResultKeep = 3;
constexpr int kResultClear = 4;

} // namespace

// The page's children, as the form names them.
struct J57_PrivateWidget7::Form
{
    // One row's widgets: the row widget is the parent of its icon, caption and control, which
    // layoutRows places by hand inside it.
    struct Row
    {
        QWidget* widget = nullptr;
        QLabel* icon = nullptr;
        QLabel* label = nullptr;
        QWidget* control = nullptr;
    };

    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    std::array<Row, kRows> rows;
    QPushButton* button1 = nullptr;
    ComboBoxS1M3* comboBox2 = nullptr;
    ComboBoxS1M3* comboBox3 = nullptr;
    ComboBoxS1M3* comboBox4 = nullptr;
    ComboBoxS1M3* comboBox5 = nullptr;
    QPushButton* button6 = nullptr;
    QPushButton* button7 = nullptr;
    ComboBoxS1M3* comboBox8 = nullptr;
    ComboBoxS1M3* comboBox9 = nullptr;

    void setupUi(QWidget* page);
    // Leaves out the switches and the reset button; fitFont uses this list to give every selector
    // the page font.
    QList<ComboBoxS1M3*> selectors() const
    {
        return {comboBox2, comboBox3, comboBox4, comboBox5, comboBox8, comboBox9};
    }
};

void J57_PrivateWidget7::Form::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("J57_PrivateWidget7"));
    page->resize(641, 317);
    // FormPageLayout supplies the grid and the column that the rows go into.
    const FormPageLayout::Grid layout = FormPageLayout::build(page, 9, 125, 10);
    gridLayout = layout.grid;
    verticalLayout = layout.column;
    const QMargins margins = verticalLayout->contentsMargins();
    // Only the column's bottom margin is set to zero; the other three keep what build gave them.
    verticalLayout->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);

    for (int i = 0; i < kRows; ++i) {
        const QString n = QString::number(i + 1);
        Row& row = rows[i];
        row.widget = new QWidget(page);
        // Object names count from 1, so row i is named widget, icon, label and so on followed by i
        // + 1, matching the named pointers below.
        row.widget->setObjectName(QStringLiteral("widget") + n);
        row.icon = new QLabel(row.widget);
        row.icon->setObjectName(QStringLiteral("icon") + n);
        // Icons are drawn through the style sheet's image property, from the resource path in the
        // table.
        row.icon->setStyleSheet(QStringLiteral("image: url(%1);").arg(QLatin1String(kRowSpecs[i].icon)));
        row.label = new QLabel(QString::fromUtf8(kRowSpecs[i].formText), row.widget);
        row.label->setObjectName(QStringLiteral("label") + n);
        switch (kRowSpecs[i].kind) {
        case Kind::Switch: {
            auto* button = new QPushButton(row.widget);
            button->setObjectName(QStringLiteral("button") + n);
            // Checkable, so clicked carries the new on state that connectControls sends.
            button->setCheckable(true);
            FormPageLayout::showSwitch(*button);
            row.control = button;
            break;
        }
        case Kind::Selector: {
            // Selectors are created empty; the constructor fills them after setupUi.
            auto* combo = new ComboBoxS1M3(row.widget, Qt::AlignRight | Qt::AlignVCenter);
            combo->setObjectName(QStringLiteral("comboBox") + n);
            row.control = combo;
            break;
        }
        case Kind::Reset: {
            // The reset row is a plain button whose click opens the confirmation dialog.
            auto* button = new QPushButton(QStringLiteral("Reset"), row.widget);
            button->setObjectName(QStringLiteral("button") + n);
            row.control = button;
            break;
        }
        }
        // A spacer goes between rows but not before the first, so nine rows get eight spacers.
        if (i > 0) {
            verticalLayout->addItem(FormPageLayout::columnSpacer());
        }
        verticalLayout->addWidget(row.widget);
    }
    // Every item in the column, the spacers included, gets the same stretch factor.
    for (int i = 0; i < verticalLayout->count(); ++i) {
        verticalLayout->setStretch(i, 1);
    }
    // The named pointers rely on the row kinds in kRowSpecs; a cast to the wrong type yields null.
    button1 = qobject_cast<QPushButton*>(rows[0].control);
    comboBox2 = qobject_cast<ComboBoxS1M3*>(rows[1].control);
    comboBox3 = qobject_cast<ComboBoxS1M3*>(rows[2].control);
    comboBox4 = qobject_cast<ComboBoxS1M3*>(rows[3].control);
    comboBox5 = qobject_cast<ComboBoxS1M3*>(rows[4].control);
    button6 = qobject_cast<QPushButton*>(rows[5].control);
    button7 = qobject_cast<QPushButton*>(rows[6].control);
    comboBox8 = qobject_cast<ComboBoxS1M3*>(rows[7].control);
    comboBox9 = qobject_cast<ComboBoxS1M3*>(rows[8].control);
}

namespace {

void fill(ComboBoxS1M3* combo, const Entries& entries)
{
    // Lists without data, such as the main-button functions, get the numbers 0, 1, 2 and so on as
    // texts, one per English text and with no data; retext later replaces those texts.
    if (entries.data.isEmpty()) {
        for (int i = 0; i < entries.english.size(); ++i) {
            combo->addItem(QString::number(i));
        }
        return;
    }
    for (const QString& data : entries.data) {
        // Each entry's data also serves as its first text, shown until a language notification
        // arrives.
        combo->addItem(data, data);
    }
}

void retext(ComboBoxS1M3* combo, const Entries& entries, bool chinese)
{
    const QStringList& texts = chinese ? entries.chinese : entries.english;
    // Only items that exist and have a text are renamed, so a shorter text list leaves the
    // remaining items as they were.
    for (int i = 0; i < qMin(combo->count(), int(texts.size())); ++i) {
        combo->setItemText(i, texts.at(i));
    }
}

// Selects the entry carrying the data; nothing for data no entry carries.
void selectData(ComboBoxS1M3* combo, const QString& data)
{
    // Matches the stored data, not the shown text, so it works in either language.
    const int index = combo->findData(data);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    }
}

void selectIndex(ComboBoxS1M3* combo, int index)
{
    // An index of -1, or one past the last entry, keeps the current selection.
    if (index >= 0 && index < combo->count()) {
        combo->setCurrentIndex(index);
    }
}

QString currentData(const ComboBoxS1M3* combo)
{
    // Empty for entries filled without data.
    return combo->currentData().toString();
}

} // namespace

J57_PrivateWidget7::J57_PrivateWidget7(QWidget* parent, const QString& name)
    : QWidget(parent), AppSettingsObserver(name), mUi(std::make_unique<Form>()), mFont(GlobalFont::font())
{
    // The form must exist before the fills and the event filters, which reach its controls.
    mUi->setupUi(this);
    // Page texts are white unless a child's own style says otherwise.
    setStyleSheet(QStringLiteral("color:white"));
    fill(mUi->comboBox2, brightnessEntries());
    fill(mUi->comboBox3, otgEntries());
    fill(mUi->comboBox4, usbEntries());
    fill(mUi->comboBox5, modeEntries());
    // Both main-button selectors list the same functions, so a single click and a double click use
    // the same numbers.
    fill(mUi->comboBox8, mainButtonEntries());
    fill(mUi->comboBox9, mainButtonEntries());
    for (const Form::Row& row : mUi->rows) {
        // Each row's resize reaches eventFilter, which lays out all rows again from the first
        // row's new size.
        row.widget->installEventFilter(this);
    }
    // Connected last, once every selector holds its entries.
    connectControls();
}

J57_PrivateWidget7::~J57_PrivateWidget7() = default;

void J57_PrivateWidget7::connectControls()
{
    // Every user change goes out under the page's object name, read at the time of the change.
    const auto send = [this](const QString& attribute, const QString& value) {
        emit attributeChanged(objectName(), attribute, value);
    };
    // clicked and activated fire on user action but not on programmatic changes, so the setters
    // below send nothing.
    connect(mUi->button1, &QPushButton::clicked, this,
            [send](bool on) { send(QStringLiteral("Bluetooth"), on ? QStringLiteral("1") : QStringLiteral("0")); });
    connect(mUi->comboBox2, &QComboBox::activated, this,
            [this, send] { send(QStringLiteral("Brightness"), currentData(mUi->comboBox2)); });
    // The first entry, Discharge, sends "1"; any other index sends "0".
    connect(mUi->comboBox3, &QComboBox::activated, this, [send](int index) {
        send(QStringLiteral("OtgDirection"), index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(mUi->comboBox4, &QComboBox::activated, this,
            [this, send] { send(QStringLiteral("UsbCCharging"), currentData(mUi->comboBox4)); });
    // activated also fires when the user picks the entry already shown; mDisplayMode holds the
    // last mode sent or set, so after setDisplayMode("Pro audio mode"), picking that entry sends
    // nothing.
    connect(mUi->comboBox5, &QComboBox::activated, this, [this, send] {
        const QString mode = currentData(mUi->comboBox5);
        if (mode != mDisplayMode) {
            mDisplayMode = mode;
            send(QStringLiteral("DisplayMode"), mode);
        }
    });
    // The switch reads "on" while the unit powers on and off by itself.
    connect(mUi->button6, &QPushButton::clicked, this,
            [send](bool on) { send(QStringLiteral("AutoPoweroff"), on ? QStringLiteral("0") : QStringLiteral("1")); });
    connect(mUi->button7, &QPushButton::clicked, this, &J57_PrivateWidget7::askRestoreDefault);
    // The function index is sent as a decimal number, for example "13" for No function.
    connect(mUi->comboBox8, &QComboBox::activated, this,
            [send](int index) { send(QStringLiteral("MainButtonSingle"), QString::number(index)); });
    connect(mUi->comboBox9, &QComboBox::activated, this,
            [send](int index) { send(QStringLiteral("MainButtonDouble"), QString::number(index)); });
}

void J57_PrivateWidget7::askRestoreDefault()
{
    // Passed to the dialog as its content, with the page's font and the last language received.
    auto* content = new MessageBoxWidget4();
    content->setFont(mFont);
    content->setLanguage(mLanguage);
    QPointer<MessageBoxS3M1> dialog = new MessageBoxS3M1(content, this);
    dialog->setModal(true);
    dialog->setFont(mFont);
    // 1 is neither Keep nor Clear, so ending the dialog with it sends nothing.
    dialog->setCloseResult(kResultClosed);
    dialog->setMovable(false);
    dialog->setResizable(false);
    // Sized on the program's main window; a page shown before any J57 window
    // has taken that place is sized on its own window instead.
    QWidget* mainWindow = AppSettingsSubject::instance().mainWindow();
    // For example, an area 1000 pixels high gives a 530 by 400 dialog centred on it.
    const QRect area = (mainWindow ? mainWindow : window())->geometry();
    const int width = int(0.53 * area.height());
    const int height = int(0.4 * area.height());
    dialog->setGeometry((area.left() + area.right()) / 2 - width / 2, (area.top() + area.bottom()) / 2 - height / 2,
                        width, height);
    // A plain pointer for the lambda; the connection uses the box as its context, so it ends when
    // the box is destroyed.
    MessageBoxS3M1* box = dialog;
    connect(content, &MessageBoxWidget4::attributeChanged, box,
            [box](const QString&, const QString& attribute, const QString& value) {
                // Item1 maps to keep and Item2 to clear; other Ok values and other attributes
                // leave the dialog open.
                if (attribute == QLatin1String("Cancel")) {
                    box->done(kResultCancel);
                } else if (attribute == QLatin1String("Ok") && value == QLatin1String("Item1")) {
                    box->done(kResultKeep);
                } else if (attribute == QLatin1String("Ok") && value == QLatin1String("Item2")) {
                    box->done(kResultClear);
                }
            });
    const int result = dialog->exec();
    // The page, and the dialog with it, may have gone during the question.
    if (dialog.isNull()) {
        return;
    }
    // The dialog is deleted here rather than left to the page, so each question builds a fresh
    // one.
    delete dialog.data();
    if (result == kResultKeep || result == kResultClear) {
        emit attributeChanged(objectName(), QStringLiteral("RestoreDefault"),
                              result == kResultKeep ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

void J57_PrivateWidget7::setLanguage(const QString& language)
{
    const bool chinese = language == QLatin1String("Chinese");
    if (!chinese && language != QLatin1String("English")) {
        return;
    }
    for (int i = 0; i < kRows; ++i) {
        // Captions come from the table by row index, the same i that created them.
        mUi->rows[i].label->setText(QString::fromUtf8(chinese ? kRowSpecs[i].chinese : kRowSpecs[i].english));
    }
    mUi->button7->setText(chinese ? QStringLiteral("恢复出厂") : QStringLiteral("Reset"));
    // The entry lists are built again on each call and only their texts are applied; the data that
    // fill set stays.
    retext(mUi->comboBox2, brightnessEntries(), chinese);
    retext(mUi->comboBox3, otgEntries(), chinese);
    retext(mUi->comboBox4, usbEntries(), chinese);
    retext(mUi->comboBox5, modeEntries(), chinese);
    retext(mUi->comboBox8, mainButtonEntries(), chinese);
    retext(mUi->comboBox9, mainButtonEntries(), chinese);
}

void J57_PrivateWidget7::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Language")) {
        // Stored before setLanguage checks it, so the reset dialog receives whatever value
        // arrived, even one the page ignores.
        mLanguage = value;
        setLanguage(value);
    }
}

void J57_PrivateWidget7::setBrightness(const QString& brightness)
{
    selectData(mUi->comboBox2, brightness);
}

void J57_PrivateWidget7::setOtgDirection(bool discharge)
{
    // Index 0 is Discharge and 1 is Off, both added by the constructor.
    mUi->comboBox3->setCurrentIndex(discharge ? 0 : 1);
}

void J57_PrivateWidget7::setUsbCCharging(const QString& charging)
{
    selectData(mUi->comboBox4, charging);
}

void J57_PrivateWidget7::setDisplayMode(const QString& mode)
{
    mDisplayMode = mode;
    selectData(mUi->comboBox5, mode);
}

void J57_PrivateWidget7::setAutoPoweroff(bool poweroff)
{
    // Inverted: the switch reads on when poweroff is false, the same inversion as the value
    // button6 sends.
    mUi->button6->setChecked(!poweroff);
}

void J57_PrivateWidget7::setMainButtonSingle(int index)
{
    selectIndex(mUi->comboBox8, index);
}

void J57_PrivateWidget7::setMainButtonDouble(int index)
{
    selectIndex(mUi->comboBox9, index);
}

bool J57_PrivateWidget7::bluetooth() const
{
    return mUi->button1->isChecked();
}

QString J57_PrivateWidget7::brightness() const
{
    return currentData(mUi->comboBox2);
}

QString J57_PrivateWidget7::usbCCharging() const
{
    return currentData(mUi->comboBox4);
}

QString J57_PrivateWidget7::displayMode() const
{
    return currentData(mUi->comboBox5);
}

bool J57_PrivateWidget7::otgDirection() const
{
    // True while Discharge, the first entry, is shown.
    return mUi->comboBox3->currentIndex() == 0;
}

bool J57_PrivateWidget7::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the row widgets trigger a layout; every event still goes on to the base
    // filter.
    if (event->type() == QEvent::Resize) {
        for (const Form::Row& row : mUi->rows) {
            if (watched == row.widget) {
                layoutRows();
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void J57_PrivateWidget7::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Page resizes also lay out the rows, in addition to the row resizes caught in eventFilter.
    layoutRows();
}

// The font follows the parent's height (a page without a parent follows its
// own), but never grows taller than the captions, which would cut its lines.
void J57_PrivateWidget7::fitFont(int captionHeight)
{
    // For example, a parent 600 pixels high asks for a font about 31 pixels tall.
    const QWidget* reference = parentWidget() ? parentWidget() : this;
    int size = GlobalFont::fitPointSizeToHeight(std::as_const(mFont), int(0.053 * reference->height()));
    mFont.setPointSize(size);
    // Shrinks one point at a time until the line height fits the captions or the minimum size is
    // reached.
    while (size > GlobalFont::kMinSize && QFontMetrics(mFont).height() > captionHeight) {
        mFont.setPointSize(--size);
    }
    // One font for the captions, selectors and reset button; the switches keep their own.
    for (const Form::Row& row : mUi->rows) {
        row.label->setFont(mFont);
    }
    for (ComboBoxS1M3* combo : mUi->selectors()) {
        combo->setFont(mFont);
    }
    mUi->button7->setFont(mFont);
}

// Inside each row: the icon at the left, the control at the right and the
// caption between them, all from the size of the first row.
void J57_PrivateWidget7::layoutRows()
{
    // Every row is laid out from the first row's size, so all rows are treated as equal in size.
    const int h = mUi->rows[0].widget->height();
    const int w = mUi->rows[0].widget->width();
    const int m = int(0.12 * h);
    const int gap = int(0.02 * w);
    // The reset row's caption also ends at this width, so the captions of the switch rows and the
    // reset row line up.
    const int switchWidth = 2 * mUi->rows[2].widget->height();
    // For example, h = 30 and w = 600 give m = 3, gap = 12 and a 24-pixel icon square, which is
    // also the caption height passed to fitFont.
    const int side = h - 2 * m;
    fitFont(side);
    for (int i = 0; i < kRows; ++i) {
        const Form::Row& row = mUi->rows[i];
        row.icon->setGeometry(0, m, side, side);
        QRect control;
        int captionEnd = 0;
        switch (kRowSpecs[i].kind) {
        case Kind::Switch:
            // Switches span the row's full height at its right edge.
            control = QRect(w - switchWidth, 0, switchWidth, h);
            captionEnd = control.left() - gap;
            break;
        case Kind::Selector: {
            const int width = int(kRowSpecs[i].selectorShare * w);
            // With a 0.2 share on a 600-pixel row: x = 480, width 120, and the caption runs from
            // 36 to 468.
            control = QRect(w - width, m, width, h - 2 * m);
            captionEnd = control.left() - gap;
            break;
        }
        case Kind::Reset: {
            const int width = int(2.45 * h);
            // About 2.45 row heights wide, for example 73 pixels at h = 30.
            control = QRect(int(w - 2.45 * h), 0, width, h);
            // The caption ends where a switch would begin.
            captionEnd = w - switchWidth - gap;
            // The corner radius is restyled on every layout so that it follows the row width.
            restyle(row.control, QString::fromLatin1(kResetStyle).arg(QString::number(w / 100.0, 'g', 6)));
            break;
        }
        }
        if (kRowSpecs[i].kind == Kind::Selector) {
            // Selectors are placed through FormPageLayout::pin; switches and the reset button get
            // their geometry directly.
            FormPageLayout::pin(row.control, control);
        } else {
            row.control->setGeometry(control);
        }
        const int captionStart = side + gap;
        // The caption fills the space between icon and control, with the same vertical inset as
        // the icon.
        row.label->setGeometry(captionStart, m, captionEnd - captionStart, h - 2 * m);
    }
}
