/*
 * Draws level meter columns from a MeterModel and repaints only what changed. The constructor
 * creates one single-shot QTimer per lamp and per readout, and gives the model a hook that starts
 * or stops them. Feeds and timeouts go through refresh, which asks for clock ticks. advance then
 * applies the release, compares the model with the state drawn last and redraws only the changed
 * rectangles. Painting copies a cached face from mUnder, draws readouts, lamps and fills from
 * per-column pixmap caches, then blends the inked parts of the scale layer mOver on top.
 */
#include "widgets/meters/VolumeMeter.h"

#include "app/GlobalFont.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The release: 1 dB per this many ms.
constexpr int kReleaseMs = 20;

const QColor kTrack(0x3c, 0x3c, 0x3c);
const QColor kLit(246, 72, 71);
const QColor kText(0xa1, 0xa1, 0xa1);
const QColor kWarm(186, 113, 68);
// Peak readouts turn warm from this level up, and red at full scale.
constexpr int kWarmFrom = -8;
// Free rows between the ink of two neighbouring scale labels.
constexpr int kLabelClearance = 2;

void prepare(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

QColor withAlpha(const char* name, int alpha)
{
    QColor color(name);
    color.setAlpha(alpha);
    return color;
}

} // namespace

double MeterKind::radius(Radius rule, int side)
{
    // Third and Quarter divide as integers, so a side of 10 gives 3 and 2, while Tenth keeps the
    // fraction and gives 1.0.
    switch (rule) {
    case Radius::Tenth:
        return 0.1 * side;
    case Radius::Third:
        return side / 3;
    case Radius::Quarter:
        return side / 4;
    }
    return 0;
}

// Returns a copy with the horizontal pieces reversed and left and right ticks swapped. The
// vertical order, bars and fills are kept, and the caller chooses the new remainder side and both
// radii.
MeterKind::Kind MeterKind::mirrored(Kind kind, bool remainderRight, Radius lampRadius, Radius barRadius)
{
    std::reverse(kind.across.begin(), kind.across.end());
    kind.remainderRight = remainderRight;
    kind.look.lampRadius = lampRadius;
    kind.look.barRadius = barRadius;
    for (Column& column : kind.columns) {
        column.tick = column.tick == Tick::Left ? Tick::Right : column.tick == Tick::Right ? Tick::Left : Tick::None;
    }
    return kind;
}

VolumeMeter::VolumeMeter(QWidget* parent, const MeterKind::Kind& kind)
    : OpaqueFillWidget(parent), mBackground(0x16, 0x16, 0x16), mColumnHidden(kind.columns.size(), false), mKind(kind),
      mModel(kind.floor, kind.initial, kind.bars), mHorizontal(kind.horizontal), mVertical(kind.vertical)
{
    // The timers exist before the hook is installed because the hook indexes mLampTimers and
    // mHoldTimers by lamp or readout number.
    mRects.resize(kind.columns.size());
    for (int lamp = 0; lamp < mModel.lampCount(); ++lamp) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, lamp] { expireLamp(lamp); });
        mLampTimers.append(timer);
    }
    for (int readout = 0; readout < mModel.readoutCount(); ++readout) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, readout] { expireHold(readout); });
        mHoldTimers.append(timer);
    }
    mModel.setTimerHook([this](MeterModel::Timer timer, int index, bool run) {
        const bool lamp = timer == MeterModel::Timer::Lamp;
        QTimer* qtimer = lamp ? mLampTimers[index] : mHoldTimers[index];
        if (run) {
            // start on a running single-shot timer restarts it, so each new clip or peak begins
            // the full lamp or hold time again.
            qtimer->start(lamp ? MeterModel::kLampMs : MeterModel::kHoldMs);
        } else {
            qtimer->stop();
        }
    });
    setFillColor(mBackground);
    // The first advance compares against the initial levels recorded here.
    remember(mDrawn);
}

void VolumeMeter::setFont(const QFont& font)
{
    mFont = font;
    invalidateFace();
}

void VolumeMeter::setBackgroundColor(const QColor& color)
{
    mBackground = color;
    setFillColor(color);
    invalidateFace();
}

void VolumeMeter::setScaleTicksHidden(bool hidden)
{
    mTicksHidden = hidden;
    invalidateFace();
}

void VolumeMeter::setLabelsHidden(bool hidden)
{
    mLabelsHidden = hidden;
    invalidateFace();
}

void VolumeMeter::setColumnHidden(int column, bool hidden)
{
    // A hidden column gets no track in the face, so the face must be rebuilt.
    mColumnHidden[column] = hidden;
    invalidateFace();
}

void VolumeMeter::setSolidFill(const QColor& color)
{
    mSolid = color;
    // Cached pictures hold the fill colour, so they are dropped; the face itself stays.
    mPictures.clear();
    redraw(rect());
}

void VolumeMeter::invalidateFace()
{
    // The face layers and every cached picture are rebuilt on the next paint, in paintArea.
    mFaceDirty = true;
    redraw(rect());
}

// The meter is on the clock only while it has a change to show or a bar
// falls: an idle or steady meter wakes nothing.
void VolumeMeter::refresh(bool changed)
{
    // mDirty stays set until advance consumes it, so several changes between ticks lead to a
    // single redraw.
    mDirty = mDirty || changed;
    if ((mDirty || mModel.falling()) && !onClock()) {
        // The fall is measured from when the clock starts, so time spent off the clock does not
        // drop the bars all at once.
        mFallStamp = MeterClock::instance().now();
        wantTicks();
    }
}

bool VolumeMeter::advance(qint64 now)
{
    if (mModel.falling()) {
        // fall comes before mDirty in the expression, so bars still fall when a change is already
        // pending. fall never takes a bar below its target.
        mDirty = mModel.fall(MeterClock::periods(mFallStamp, now, kReleaseMs)) || mDirty;
    } else {
        // A fall that starts later counts from here.
        mFallStamp = now;
    }
    if (mDirty) {
        mDirty = false;
        // changedArea compares against the state drawn last; remember then records the current
        // state, so the next tick compares against what this one shows.
        const Area changed = changedArea(mDrawn);
        remember(mDrawn);
        for (const auto& side : changed.parts) {
            for (const QRect& part : side) {
                if (!part.isEmpty()) {
                    redraw(part);
                }
            }
        }
    }
    // Reports whether any bar is still above its target and further ticks can move it.
    return mModel.falling();
}

void VolumeMeter::remember(Drawn& state) const
{
    state.shown.resize(mModel.barCount());
    for (int bar = 0; bar < mModel.barCount(); ++bar) {
        state.shown[bar] = mModel.shown(bar);
    }
    state.lit.resize(mModel.lampCount());
    for (int lamp = 0; lamp < mModel.lampCount(); ++lamp) {
        state.lit[lamp] = mModel.lampLit(lamp);
    }
    state.peaks.resize(mModel.readoutCount());
    for (int readout = 0; readout < mModel.readoutCount(); ++readout) {
        state.peaks[readout] = mModel.peak(readout);
    }
}

VolumeMeter::Area VolumeMeter::changedArea(const Drawn& before) const
{
    Area area;
    for (int column = 0; column < mRects.size(); ++column) {
        const MeterKind::Column& kind = mKind.columns[column];
        const auto& [text, lamp, bar] = mRects[column];
        const bool right = bar.center().x() > mScale.center().x();
        const int readout = kind.readout;
        // value defaults to the current peak, so a readout missing from before counts as
        // unchanged. The old and new inks are united so that a shorter number erases the longer
        // one's digits. Readouts are checked even for hidden columns, because drawLevels draws
        // them regardless of mColumnHidden.
        if (readout >= 0 && before.peaks.value(readout, mModel.peak(readout)) != mModel.peak(readout)) {
            area.add(readoutInk(column, before.peaks[readout]) | readoutInk(column, mModel.peak(readout)), true, right);
        }
        if (mColumnHidden[column]) {
            continue;
        }
        if (before.lit.value(kind.lamp, mModel.lampLit(kind.lamp)) != mModel.lampLit(kind.lamp)) {
            area.add(lamp, false, right);
        }
        // top starts below the bar and bottom above it, an empty span, so a column where no fill
        // moved adds nothing.
        int top = bar.bottom() + 1;
        int bottom = bar.top() - 1;
        for (const MeterKind::Fill& fill : kind.fills) {
            const int now = mModel.shown(fill.bar);
            const int was = before.shown.value(fill.bar, now);
            // A fill is drawn from its top row down, and not at all at the
            // floor: two levels on one row (a short bar has fewer rows than
            // decibels) draw the same.
            const int wasTop = fillTop(bar, std::max(was, mModel.floor()));
            const int nowTop = fillTop(bar, std::max(now, mModel.floor()));
            // The floor comparison catches a fill that appears or vanishes while its clamped top
            // row stays put.
            if (wasTop != nowTop || (was > mModel.floor()) != (now > mModel.floor())) {
                top = std::min({top, wasTop, nowTop});
                bottom = std::max({bottom, wasTop, nowTop});
            }
        }
        if (top <= bottom) {
            // The rounded top reaches a cap below the level; a short fill's
            // bottom corners change with its height too.
            const int cap = capRows(bar);
            // The span grows by the cap to cover the rounded corners, reaching the bar's bottom
            // when it comes close. With cap 3, changed rows 50 to 52 on a bar ending at 100 give a
            // rect from row 47 to row 58, clipped to the bar.
            bottom = bottom + 2 * cap >= bar.bottom() ? bar.bottom() : bottom + cap;
            area.add(QRect(bar.left(), top - cap, bar.width(), bottom - top + 2 * cap + 1) & bar, false, right);
        }
    }
    return area;
}

void VolumeMeter::expireHold(int readout)
{
    refresh(mModel.holdExpired(readout));
}

void VolumeMeter::expireLamp(int lamp)
{
    refresh(mModel.lampExpired(lamp));
}

void VolumeMeter::in_mTimerMeter_timeout()
{
    // A tick lowers falling bars by 1 dB, without reference to elapsed time.
    refresh(mModel.tick());
}

void VolumeMeter::setProportions(Qt::Orientation orientation, const QList<int>& percents)
{
    (orientation == Qt::Horizontal ? mHorizontal : mVertical) = percents;
    // A resize event at the unchanged size takes the same path as a real resize: layOut, a dirty
    // face and cleared readout inks.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    redraw(rect());
}

const QList<int>& VolumeMeter::proportions(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? mHorizontal : mVertical;
}

int VolumeMeter::share(int percent, int length)
{
    // The percentage is applied through a float unit and truncated: 33 percent of 250 gives 2.5 ×
    // 33 = 82.5, so 82.
    const float unit = float(length / 100.0);
    return int(float(percent) * unit);
}

void VolumeMeter::layOut()
{
    // Each run of pieces is centred: half of what it leaves over (toward
    // zero) goes before it, or after it on mirrored meters.
    auto place = [](const QList<MeterKind::Piece>& pieces, const QList<int>& percents, int length, bool mirrored,
                    auto&& put) {
        QList<int> sizes;
        int used = 0;
        for (const MeterKind::Piece& piece : pieces) {
            // A proportion index missing from percents yields 0 through value, so that piece gets
            // no size.
            sizes.append(share(percents.value(piece.proportion), length));
            used += sizes.last();
        }
        const int left = length - used;
        // With 7 pixels left over, 3 go before the run normally, and 4 on mirrored meters.
        int at = mirrored ? left - left / 2 : left / 2;
        for (int i = 0; i < pieces.size(); ++i) {
            put(pieces[i].role, at, sizes[i]);
            at += sizes[i];
        }
    };
    QList<QPair<int, int>> across(mRects.size());
    place(mKind.across, mHorizontal, width(), mKind.remainderRight, [&](int role, int at, int size) {
        // Non-negative roles are column numbers; the scale role sets mScale over the full height.
        if (role >= 0) {
            across[role] = {at, size};
        } else if (role == MeterKind::kScale) {
            mScale = QRect(at, 0, size, height());
        }
    });
    QRect text;
    QRect lamp;
    QRect bar;
    place(mKind.down, mVertical, height(), false, [&](int role, int at, int size) {
        // Rows get zero width here, and each column's span later supplies x and width. A gap only
        // advances the position, and any role other than text, lamp or gap fills the bar row.
        QRect* row = role == MeterKind::kText ? &text : role == MeterKind::kLamp ? &lamp : &bar;
        if (role != MeterKind::kGap) {
            *row = QRect(0, at, 0, size);
        }
    });
    for (int column = 0; column < mRects.size(); ++column) {
        const auto [x, w] = across[column];
        auto span = [x = x, w = w](const QRect& row) {
            // A row the kind never names stays null, so that column's rect is null too and its
            // drawing is skipped.
            return row.isNull() ? QRect() : QRect(x, row.y(), w, row.height());
        };
        mRects[column] = {span(text), span(lamp), span(bar)};
    }
}

int VolumeMeter::labelSpacing(const MeterKind::Look& look, int barHeight)
{
    // The result is the smallest decibel distance between consecutive marks, from 0 down to the
    // span, scaled to pixels. Marks at 3 and 10 with span 60 give distances 3, 7 and 50, so 3/60
    // of a 300-row bar is 15.
    int closest = look.span;
    int above = 0;
    for (const MeterKind::Mark& mark : look.marks) {
        // A mark not below the previous one adds no distance.
        if (mark.db > above) {
            closest = std::min(closest, mark.db - above);
        }
        above = mark.db;
    }
    closest = std::min(closest, look.span - above);
    return int(float(barHeight) * float(closest) / float(look.span));
}

int VolumeMeter::scalePointSize(const QFont& font, const QStringList& texts, int scaleWidth, int spacing)
{
    const QString& text = texts.first();
    QFont probe = font;
    // A label is placed by its advance, centred on the scale (scaleLabels);
    // its ink may reach past the advance by a pixel of antialiased edge.
    const auto overrunsAt = [&](int size) {
        probe.setPointSize(size);
        const QFontMetrics metrics(probe);
        return std::any_of(texts.begin(), texts.end(), [&](const QString& label) {
            const int advance = metrics.horizontalAdvance(label);
            const QRect ink = metrics.tightBoundingRect(label).translated((scaleWidth - advance) / 2, 0);
            return advance > scaleWidth || ink.left() < 0 || ink.right() >= scaleWidth;
        });
    };
    // The width fit gives a fifth more than the largest size that fits, so
    // the widest label would overrun the scale (and lose its minus sign at
    // the meter's edge): it is drawn smaller until every label fits the scale.
    int widest = GlobalFont::fitPointSizeToWidth(font, text, scaleWidth);
    // The loop stops at size 1 even if labels still overrun.
    while (widest > 1 && overrunsAt(widest)) {
        --widest;
    }
    // Two labels a spacing apart keep their ink clear of each other, down
    // to the readable size; below it the crowded labels give way instead.
    const auto inkAt = [&](int size) {
        probe.setPointSize(size);
        return QFontMetrics(probe).tightBoundingRect(text).height();
    };
    for (int size = widest; size > 1; --size) {
        // The first text sets the ink height; the loop steps down until two labels fit the spacing
        // with clearance, or until one size smaller would fall under kReadableInk.
        if (inkAt(size) + kLabelClearance <= spacing || inkAt(size - 1) < kReadableInk) {
            return size;
        }
    }
    return 1;
}

QList<VolumeMeter::ScaleLabel> VolumeMeter::scaleLabels() const
{
    const MeterKind::Look& look = mKind.look;
    const QRect& bar = mRects.first().bar;
    // unit is pixels per decibel, and a mark's y is its text baseline.
    const float unit = float(bar.height()) / float(look.span);
    const QFontMetrics metrics(mFont);
    QList<ScaleLabel> labels;
    const auto add = [&](const char16_t* mark, float y) {
        const QString text = QString::fromUtf16(mark);
        const int x = mScale.left() + (mScale.width() - metrics.horizontalAdvance(text)) / 2;
        labels.append({text, QPointF(x, y), metrics.tightBoundingRect(text).translated(x, int(y)), true});
    };
    for (const MeterKind::Mark& mark : look.marks) {
        add(mark.text, float(bar.top()) + float(mark.db) * unit);
    }
    // The bottom label's baseline is the row just below the bar.
    add(look.bottomMark, float(bar.bottom() + 1));
    // Top down, a label stays only with its clearance to the last one kept and to the bottom one.
    const auto clear = [](const QRect& upper, const QRect& lower) {
        // Ink rects are inclusive: an upper ending at row 20 and a lower starting at 23 leave 2
        // free rows, which meets the clearance.
        return lower.top() - upper.bottom() - 1 >= kLabelClearance;
    };
    const QRect bottom = labels.last().ink;
    QRect kept = labels.first().ink;
    // The first and bottom labels stay shown, since add marks every label shown; only those
    // between are thinned.
    for (int i = 1; i + 1 < labels.size(); ++i) {
        ScaleLabel& label = labels[i];
        label.shown = clear(kept, label.ink) && clear(label.ink, bottom);
        if (label.shown) {
            kept = label.ink;
        }
    }
    return labels;
}

void VolumeMeter::fitFont()
{
    // Without fitText the font keeps the point size it was given.
    if (mKind.look.fitText) {
        QStringList texts{QString::fromUtf16(mKind.look.fitText)};
        for (const MeterKind::Mark& mark : mKind.look.marks) {
            texts << QString::fromUtf16(mark.text);
        }
        texts << QString::fromUtf16(mKind.look.bottomMark);
        // Spacing is measured on the first column's bar, as in scaleLabels.
        const int spacing = labelSpacing(mKind.look, mRects.first().bar.height());
        mFont.setPointSize(scalePointSize(mFont, texts, mScale.width(), spacing));
    }
}

void VolumeMeter::drawFace(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(mBackground);
    painter.drawRect(rect());
    painter.setBrush(kTrack);
    for (int column = 0; column < mRects.size(); ++column) {
        if (!mColumnHidden[column]) {
            const QRect& bar = mRects[column].bar;
            const double radius = MeterKind::radius(mKind.look.barRadius, bar.width());
            painter.drawRoundedRect(bar, radius, radius);
        }
    }
}

QPoint VolumeMeter::readoutBaseline(int column, const QString& text) const
{
    const QRect& box = mRects[column].text;
    // The text is centred by its advance in the text row, with its baseline on the row just below
    // the box.
    return {box.left() + (box.width() - QFontMetrics(mFont).horizontalAdvance(text)) / 2, box.bottom() + 1};
}

// The text's ink with a margin for its antialiased edge.
QRect VolumeMeter::readoutInk(int column, int peak) const
{
    // The column fills the high 32 bits and the peak's bit pattern the low ones, so negative peaks
    // of different columns never share a key. The cache is cleared on resize and on every face
    // rebuild.
    const qint64 key = (qint64(column) << 32) | quint32(peak);
    const auto known = mReadoutInks.constFind(key);
    if (known != mReadoutInks.cend()) {
        return known.value();
    }
    const QString text = QString::number(peak);
    const QRect ink =
        QFontMetrics(mFont).boundingRect(text).translated(readoutBaseline(column, text)).adjusted(-2, -2, 2, 2) &
        rect();
    mReadoutInks.insert(key, ink);
    return ink;
}

void VolumeMeter::drawReadout(QPainter& painter, int column)
{
    const int peak = mModel.peak(mKind.columns[column].readout);
    // Pictures are kept per column and peak value. Each is cut from mUnder, so it carries the face
    // beneath the text.
    Picture& cached = mPictures[column].readouts[peak];
    if (cached.picture.isNull()) {
        const QString text = QString::number(peak);
        const QPoint baseline = readoutBaseline(column, text);
        const QRect ink = readoutInk(column, peak);
        // An ink wholly outside the widget is empty after clipping, so nothing is cached or drawn.
        if (ink.isEmpty()) {
            return;
        }
        cached = {ink.topLeft(), picture(ink, [&](QPainter& p) {
                      p.setFont(mFont);
                      // 0 dB is drawn in the lit colour, kWarmFrom and above in warm, and lower
                      // values in the plain text colour.
                      p.setPen(peak == 0 ? kLit : peak >= kWarmFrom ? kWarm : kText);
                      p.drawText(baseline, text);
                  })};
    }
    painter.drawPixmap(cached.at, cached.picture);
}

void VolumeMeter::paintLamp(QPainter& painter, const QRect& lamp, bool lit) const
{
    const double radius = MeterKind::radius(mKind.look.lampRadius, lamp.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? kLit : kTrack);
    painter.drawRoundedRect(lamp, radius, radius);
}

void VolumeMeter::paintFill(QPainter& painter, const QRect& bar, int alpha, int level) const
{
    const MeterKind::Look& look = mKind.look;
    painter.setPen(Qt::NoPen);
    if (mSolid.isValid()) {
        painter.setBrush(mSolid);
    } else {
        // The gradient spans the whole bar, not just the fill, so a colour keeps its height at
        // every level.
        QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
        gradient.setColorAt(0.0, withAlpha("#f64847", alpha));
        gradient.setColorAt(look.amber, withAlpha("#a77d43", alpha));
        gradient.setColorAt(look.green, withAlpha("#0f9640", alpha));
        gradient.setColorAt(1.0, withAlpha("#009641", alpha));
        painter.setBrush(gradient);
    }
    const double radius = MeterKind::radius(look.barRadius, bar.width());
    const int top = fillTop(bar, level);
    painter.drawRoundedRect(QRect(bar.left(), top, bar.width(), bar.bottom() - top), radius, radius);
}

int VolumeMeter::fillTop(const QRect& bar, int level) const
{
    const float unit = float(bar.height()) / float(mKind.look.span);
    // Level 0 is the bar top, and each decibel below moves down by height/span rows, truncated:
    // with span 60 and height 300, -12 dB sits at top + 60.
    return int(float(bar.top()) + float(-level) * unit);
}

int VolumeMeter::capRows(const QRect& bar) const
{
    // A bar 12 wide with the Quarter rule gives radius 3, so 4 rows.
    return int(std::ceil(MeterKind::radius(mKind.look.barRadius, bar.width()))) + 1;
}

QPixmap VolumeMeter::picture(const QRect& area, const std::function<void(QPainter&)>& draw) const
{
    const qreal ratio = mUnder.devicePixelRatio();
    // The pixmap starts as the face under the area at device resolution; draw then paints in
    // widget coordinates, shifted so the area's corner is the origin.
    QPixmap picture = mUnder.copy(QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect());
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    prepare(painter);
    painter.translate(-area.topLeft());
    draw(painter);
    return picture;
}

void VolumeMeter::blit(QPainter& painter, const QPoint& at, const QPixmap& picture, int firstRow, int rows)
{
    const qreal ratio = picture.devicePixelRatio();
    // firstRow and rows are widget rows, scaled to the picture's device pixels.
    painter.drawPixmap(QPointF(at), picture, QRectF(0, firstRow * ratio, picture.width(), rows * ratio));
}

void VolumeMeter::drawLamp(QPainter& painter, int column)
{
    const QRect& lamp = mRects[column].lamp;
    if (lamp.isEmpty()) {
        return;
    }
    const bool lit = mModel.lampLit(mKind.columns[column].lamp);
    // Each column keeps two pictures, one per lit state.
    QPixmap& cached = mPictures[column].lamps[lit];
    if (cached.isNull()) {
        cached = picture(lamp, [&](QPainter& p) { paintLamp(p, lamp, lit); });
    }
    painter.drawPixmap(lamp.topLeft(), cached);
}

// A fill is its rounded top (the cap, kept per level) over rows that are the
// same at every level, which are copied from the picture of a full bar. Fills
// too low for a cap and a body, and columns with two fills showing, are
// drawn as they are.
void VolumeMeter::drawFills(QPainter& painter, int column)
{
    const QRect& bar = mRects[column].bar;
    const QList<MeterKind::Fill>& fills = mKind.columns[column].fills;
    auto showing = [&](const MeterKind::Fill& fill) { return mModel.shown(fill.bar) > mModel.floor(); };
    const int count = int(std::count_if(fills.begin(), fills.end(), showing));
    if (count == 0 || bar.isEmpty()) {
        return;
    }
    const int index = int(std::find_if(fills.begin(), fills.end(), showing) - fills.begin());
    const int capRows = this->capRows(bar);
    const int level = mModel.shown(fills[index].bar);
    const int top = fillTop(bar, level);
    // Two or more showing fills, or a fill shorter than two caps plus a row, are painted directly
    // instead of from pictures.
    if (count > 1 || bar.bottom() - top < 2 * capRows + 1) {
        for (const MeterKind::Fill& fill : fills) {
            if (showing(fill)) {
                paintFill(painter, bar, fill.alpha, mModel.shown(fill.bar));
            }
        }
        return;
    }
    const int alpha = fills[index].alpha;
    FillPictures& pictures = mPictures[column].fills[index];
    if (pictures.full.isNull()) {
        // The full picture is the fill at 0 dB; below any cap its rows match the fill at every
        // level.
        pictures.full = picture(bar, [&](QPainter& p) { paintFill(p, bar, alpha, 0); });
    }
    QPixmap& cap = pictures.caps[level];
    if (cap.isNull()) {
        // Drawn over the whole bar, as the full picture is, so that both
        // sample the gradient alike.
        const QPixmap whole = picture(bar, [&](QPainter& p) { paintFill(p, bar, alpha, level); });
        const qreal ratio = whole.devicePixelRatio();
        // Only the capRows rows starting at the fill's top are kept.
        cap = whole.copy(QRectF(0, (top - bar.top()) * ratio, whole.width(), capRows * ratio).toRect());
        cap.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(QPoint(bar.left(), top), cap);
    // The body starts right under the cap and is copied from the same rows of the full picture.
    blit(painter, QPoint(bar.left(), top + capRows), pictures.full, top + capRows - bar.top(),
         bar.bottom() - top - capRows);
}

void VolumeMeter::drawLevels(QPainter& painter)
{
    if (mPictures.isEmpty()) {
        // mPictures is emptied when the face or the solid colour changes, and is rebuilt here with
        // one slot per fill.
        mPictures.resize(mRects.size());
        for (int column = 0; column < mRects.size(); ++column) {
            mPictures[column].fills.resize(mKind.columns[column].fills.size());
        }
    }
    // What lies outside the area being painted is left out: a tick most
    // often repaints a few rows of one bar.
    for (int column = 0; column < mRects.size(); ++column) {
        const int readout = mKind.columns[column].readout;
        if (readout >= 0 && mPainting.intersects(readoutInk(column, mModel.peak(readout)))) {
            drawReadout(painter, column);
        }
    }
    for (int column = 0; column < mRects.size(); ++column) {
        if (!mColumnHidden[column] && mPainting.intersects(mRects[column].lamp)) {
            drawLamp(painter, column);
        }
    }
    for (int column = 0; column < mRects.size(); ++column) {
        if (!mColumnHidden[column] && mPainting.intersects(mRects[column].bar)) {
            drawFills(painter, column);
        }
    }
}

void VolumeMeter::drawScale(QPainter& painter)
{
    const MeterKind::Look& look = mKind.look;
    painter.setFont(mFont);
    painter.setPen(kText);
    painter.setBrush(Qt::NoBrush);
    for (const ScaleLabel& label : scaleLabels()) {
        if (!mTicksHidden) {
            // Ticks sit one row below each label's baseline.
            const int row = int(float(label.at.y()) + 1.0f);
            for (int column = 0; column < mRects.size(); ++column) {
                const QRect& anchor = mRects[column].bar;
                const int length = anchor.width() / look.tickDivisor;
                switch (mKind.columns[column].tick) {
                case MeterKind::Tick::Right:
                    painter.drawLine(anchor.right() + 1, row, anchor.right() + 1 + length, row);
                    break;
                case MeterKind::Tick::Left:
                    painter.drawLine(anchor.left(), row, anchor.left() - length, row);
                    break;
                case MeterKind::Tick::None:
                    break;
                }
            }
        }
        if (!mLabelsHidden && label.shown) {
            painter.drawText(label.at, label.text);
        }
    }
}

void VolumeMeter::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    for (int column = 0; column < mRects.size(); ++column) {
        if (!mColumnHidden[column] && mRects[column].lamp.contains(at)) {
            // Each lamp listed in the column's clears goes out with its timer left running, and
            // the whole widget is then redrawn.
            for (int lamp : mKind.columns[column].clears) {
                mModel.clearLamp(lamp);
            }
            redraw(rect());
            return;
        }
    }
}

void VolumeMeter::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintArea(painter, event->region());
}

void VolumeMeter::paintArea(QPainter& painter, const QRegion& area)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The layers are rebuilt when marked dirty, or when the widget's size or device pixel ratio no
    // longer matches mUnder.
    if (mFaceDirty || mUnder.size() != pixels || mUnder.devicePixelRatio() != ratio) {
        fitFont();
        // An opaque face is kept without alpha, so the face and every
        // picture cut from it are copied rather than blended.
        const QColor under = mBackground.alpha() == 255 ? mBackground : QColor(Qt::transparent);
        // mUnder receives the face and mOver the scale, on a transparent background.
        for (auto [picture, draw, fill] : {std::tuple{&mUnder, &VolumeMeter::drawFace, under},
                                           {&mOver, &VolumeMeter::drawScale, QColor(Qt::transparent)}}) {
            *picture = QPixmap(pixels);
            picture->setDevicePixelRatio(ratio);
            picture->fill(fill);
            QPainter painter(picture);
            prepare(painter);
            (this->*draw)(painter);
        }
        mFaceDirty = false;
        // Cached pictures are cut from the old mUnder and inks were measured with the old font, so
        // both are dropped.
        mPictures.clear();
        mReadoutInks.clear();
        mOverParts = inkedParts(mOver);
    }
    mPainting = area;
    prepare(painter);
    // The face under the area's bounds, in whole device pixels: a plain copy.
    const QRect bounds = area.boundingRect() & rect();
    // toAlignedRect rounds outward, so a fractional ratio still covers every device pixel of the
    // bounds.
    const QRect under = QRectF(QPointF(bounds.topLeft()) * ratio, QSizeF(bounds.size()) * ratio).toAlignedRect();
    painter.drawPixmap(QPointF(under.topLeft()) / ratio, mUnder, under);
    drawLevels(painter);
    for (const QRect& part : mOverParts) {
        const QRectF at(QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio);
        // Only the scale parts that meet the painted area are blended over the levels.
        if (mPainting.intersects(at.toAlignedRect())) {
            painter.drawPixmap(at, mOver, part);
        }
    }
}

// The runs of columns that hold any ink, each with the rows its ink spans,
// in device pixels: the scale and its ticks are most often a small part of
// the meter, and only these parts need blending over the levels.
QList<QRect> VolumeMeter::inkedParts(const QPixmap& layer)
{
    // After the conversion each scan line holds QRgb values that can be indexed by x.
    const QImage image = layer.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QList<QRect> parts;
    QRect run;
    for (int x = 0; x < image.width(); ++x) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 0) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        if (top >= 0) {
            // Neighbouring inked columns join one run spanning the union of their rows; a column
            // with no ink closes the run.
            run = run.isNull() ? QRect(x, top, 1, bottom - top + 1) : run.united(QRect(x, top, 1, bottom - top + 1));
        } else if (!run.isNull()) {
            parts.append(run);
            run = QRect();
        }
    }
    if (!run.isNull()) {
        parts.append(run);
    }
    return parts;
}

void VolumeMeter::resizeEvent(QResizeEvent*)
{
    layOut();
    mFaceDirty = true;
    // Inks depend on the layout, so they are cleared now; pictures are cleared when paintArea sees
    // the dirty face.
    mReadoutInks.clear();
}
