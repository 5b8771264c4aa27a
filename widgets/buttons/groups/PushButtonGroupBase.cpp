/*
 * Builds an image-button group from a table form. An outer grid holds a frame, and the frame's
 * grid can wrap the buttons in expanding spacers. The buttons are either placed alone or stacked
 * in a column of single buttons, pairs and gaps. Buttons are stored by their index in the names
 * list, so subclasses address them by name or index whatever the layout order. Each click is
 * forwarded to the subclass through clicked, and buttons listed as filtered share one
 * ButtonClickFilter whose reports are re-emitted. resizeEvent and showEvent refit the caption font
 * to one reference button whenever the group has a font rule.
 */
#include "PushButtonGroupBase.h"

#include "ButtonClickFilter.h"
#include "app/GlobalFont.h"
#include "widgets/WidgetPicture.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>

namespace {

// The buttons lie over their pictures, so they draw nothing of their own but
// the text colour the groups give them.
const char* const kTransparentButtons = "QPushButton { background-color: transparent; border: none; outline: none; }";

void clearMargins(QGridLayout* grid, const QString& name)
{
    grid->setObjectName(name);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
}

} // namespace

PushButtonGroupBase::PushButtonGroupBase(const Setup& setup, QWidget* parent)
    : QWidget(parent), mNames(setup.names), mFontRule(setup.font)
{
    if (objectName().isEmpty()) {
        setObjectName(setup.className);
    }
    resize(setup.form.designer);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    if (setup.form.minimum.isValid()) {
        setMinimumSize(setup.form.minimum);
    }
    setStyleSheet(QLatin1String(kTransparentButtons) + setup.buttonRules);
    // Sized before buildForm, which fills the slots by name index; this relies on every name the
    // form places being among the names.
    mButtons.resize(mNames.size());
    buildForm(setup.form);
    setWindowTitle(QCoreApplication::translate(setup.className.toLatin1().constData(), "Form"));

    // Runs after the form is built, so every slot is expected to hold a button.
    for (int index = 0; index < mButtons.size(); ++index) {
        QPushButton* pushButton = mButtons[index];
        pushButton->setCheckable(true);
        pushButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        // The index is captured per button, so subclasses receive the position in names rather
        // than a sender.
        connect(pushButton, &QPushButton::clicked, this, [this, index](bool checked) { clicked(index, checked); });
    }
    if (!setup.filtered.isEmpty()) {
        mClickFilter = new ButtonClickFilter(this);
        for (const QString& name : setup.filtered) {
            mClickFilter->addButton(button(name), name);
        }
        connect(mClickFilter, &ButtonClickFilter::mouseClickEvent, this, &PushButtonGroupBase::mouseClickEvent);
    }
}

PushButtonGroupBase::~PushButtonGroupBase() = default;

void PushButtonGroupBase::buildForm(const PushButtonGroupTable::Form& form)
{
    auto* outer = new QGridLayout(this);
    clearMargins(outer, form.outerGrid);
    mFrame = new QFrame(this);
    mFrame->setObjectName(QStringLiteral("frame"));
    mFrame->setFrameShape(QFrame::NoFrame);
    mFrame->setFrameShadow(QFrame::Plain);
    mFrame->setLineWidth(0);
    mFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    outer->addWidget(mFrame, 0, 0);

    auto* frameGrid = new QGridLayout(mFrame);
    clearMargins(frameGrid, form.frameGrid);
    // With both spacer pairs the content sits in cell (1, 1) between stretchable margins; without
    // either it sits in (0, 0).
    const int row = form.verticalSpacers ? 1 : 0;
    const int column = form.horizontalSpacers ? 1 : 0;
    const QSize spacer = form.marginSpacer;
    if (form.verticalSpacers) {
        frameGrid->addItem(
            new QSpacerItem(spacer.width(), spacer.height(), QSizePolicy::Minimum, QSizePolicy::Expanding), 0, column);
        frameGrid->addItem(
            new QSpacerItem(spacer.width(), spacer.height(), QSizePolicy::Minimum, QSizePolicy::Expanding), 2, column);
        // Stretch factors for the two spacer rows and the content row; rows[1] weighs the content
        // against the margins.
        for (int i = 0; i < 3; ++i) {
            frameGrid->setRowStretch(i, form.rows[i]);
        }
    }
    if (form.horizontalSpacers) {
        frameGrid->addItem(
            new QSpacerItem(spacer.width(), spacer.height(), QSizePolicy::Expanding, QSizePolicy::Minimum), row, 0);
        frameGrid->addItem(
            new QSpacerItem(spacer.width(), spacer.height(), QSizePolicy::Expanding, QSizePolicy::Minimum), row, 2);
        for (int i = 0; i < 3; ++i) {
            frameGrid->setColumnStretch(i, form.columns[i]);
        }
    }
    // Without a column grid the form holds a single button, the left name of the first cell.
    if (form.columnGrid.isEmpty()) {
        frameGrid->addWidget(addButton(form.column.first().left), row, column);
        return;
    }
    auto* inner = new QGridLayout;
    clearMargins(inner, form.columnGrid);
    fillColumn(inner, form);
    frameGrid->addLayout(inner, row, column);
}

void PushButtonGroupBase::fillColumn(QGridLayout* column, const PushButtonGroupTable::Form& form)
{
    int pairs = 0;
    for (int row = 0; row < form.column.size(); ++row) {
        const PushButtonGroupTable::Cell& cell = form.column[row];
        column->setRowStretch(row, cell.stretch);
        if (cell.left.isEmpty()) {
            column->addItem(
                new QSpacerItem(cell.gap.width(), cell.gap.height(), QSizePolicy::Minimum, QSizePolicy::Expanding), row,
                0);
        } else if (cell.right.isEmpty()) {
            column->addWidget(addButton(cell.left), row, 0);
        } else {
            auto* pair = new QGridLayout;
            // Pair grids are named in order of appearance, so pairGrids needs one name per pair
            // cell.
            clearMargins(pair, form.pairGrids[pairs++]);
            pair->addWidget(addButton(cell.left), 0, 0);
            pair->addItem(new QSpacerItem(form.pairSpacer.width(), form.pairSpacer.height(), QSizePolicy::Expanding,
                                          QSizePolicy::Minimum),
                          0, 1);
            pair->addWidget(addButton(cell.right), 0, 2);
            for (int i = 0; i < 3; ++i) {
                pair->setColumnStretch(i, form.pairStretch[i]);
            }
            column->addLayout(pair, row, 0);
        }
    }
}

QPushButton* PushButtonGroupBase::addButton(const QString& name)
{
    auto* pushButton = new QPushButton(mFrame);
    pushButton->setObjectName(QStringLiteral("PushButton") + name);
    pushButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pushButton->setMinimumSize(1, 1);
    pushButton->setText(QString());
    // Kept in the order the group counts its buttons, whatever the form's order.
    mButtons[mNames.indexOf(name)] = pushButton;
    return pushButton;
}

void PushButtonGroupBase::showFramePicture(int set, int k)
{
    // A negative k passes an empty path.
    WidgetPicture::show(*mFrame, k < 0 ? QString() : QStringLiteral(":/") + PushButtonGroupTable::pictureName(set, k));
}

void PushButtonGroupBase::changeSelection(QString& selected, const QString& button, const QString& state,
                                          bool emitSignal)
{
    const QString previous = selected;
    selected = button;
    // Assigning the same button again emits nothing; with emitSignal off, selected still moves to
    // the new button.
    if (previous != button && emitSignal) {
        emit stateChanged(button, state);
    }
}

QPushButton* PushButtonGroupBase::button(const QString& name) const
{
    const int index = indexOf(name);
    return index < 0 ? nullptr : mButtons[index];
}

PushButtonGroupBase& PushButtonGroupBase::setLanguage(const QString& language)
{
    Q_UNUSED(language);
    return *this;
}

PushButtonGroupBase& PushButtonGroupBase::setFont(const QFont& font)
{
    // Only groups with a reference button fit fonts, so the others ignore the font.
    if (mFontRule.reference.isEmpty()) {
        return *this;
    }
    mFont = font;
    // A synthetic resize with the current size refits the stored font to the buttons straight
    // away.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
    return *this;
}

void PushButtonGroupBase::resizeEvent(QResizeEvent* event)
{
    // The event is never read, which lets showEvent pass null.
    Q_UNUSED(event);
    if (mFontRule.reference.isEmpty()) {
        return;
    }
    const QPushButton* reference = button(mFontRule.reference);
    QFont scratch = mFont;
    // byHeight fits the point size to the reference button's height; otherwise the rule's text, or
    // the button's own caption when the rule has none, is fitted into the button's rect.
    const int fitted =
        mFontRule.byHeight
            ? GlobalFont::fitPointSizeToHeight(scratch, reference->height())
            : GlobalFont::fitPointSize(scratch, mFontRule.text.isNull() ? reference->text() : mFontRule.text,
                                       QRect(QPoint(0, 0), reference->size()));
    // One point below the fit leaves a margin: a fit of 12 gives 11 on every button.
    mFont.setPointSize(fitted - 1);
    for (QPushButton* pushButton : std::as_const(mButtons)) {
        pushButton->setFont(mFont);
    }
    if (mFontRule.antiLarger) {
        // ANTI gets two points more than the others, 13 in that example, and mFont keeps this
        // larger size afterwards.
        mFont.setPointSize(mFont.pointSize() + 2);
        button(QStringLiteral("ANTI"))->setFont(mFont);
    }
}

void PushButtonGroupBase::showEvent(QShowEvent* event)
{
    Q_UNUSED(event);
    // Refits on every show, through the same path as a resize.
    resizeEvent(nullptr);
}
