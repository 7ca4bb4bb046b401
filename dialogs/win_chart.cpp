/*
 * Turns a list of wins into a painted chart of time and moves against date, and into the same
 * facts as text. The constructor derives three scales from the wins once; each paint then maps the
 * wins through them into a plot sized from the current font and widget, so resizing moves pixels
 * but leaves the scales alone. Scales stay in the units of the data, and one linear mapping turns
 * both ticks and wins into pixels, which keeps them in line. Painting runs from back to front:
 * frame, legend, grid with labels, lines, marks.
 */
#include "dialogs/win_chart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <numbers>

#include "library/time_text.h"

namespace {

// A nominal day. A local day lasts 23 or 25 hours when the clocks change, so this serves for steps
// and day counts, while the place of a date comes from localMidnight().
constexpr double secondsPerDay = 86400;

// The steps, in days, that the dates are ticked in; beyond the last, whole multiples of it.
constexpr int dateSteps[] = {1, 2, 7, 14, 28, 56, 91, 182, 364};

// The steps, in seconds, a clock's reading is ticked in; beyond the last, whole days.
constexpr int clockSteps[] = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 18000, 36000, 86400};

// Rounds the top up to a whole number of steps, so that the last tick falls on the end of the
// axis: 23 in steps of 5 gives ceil(4.6) * 5 = 25. The step must be above 0.
ChartAxis axisFromStep(double highest, double step)
{
    double most = std::ceil(highest / step) * step;
    // A highest value of 0 would give an axis of no length, and mapped() would divide by zero.
    if (most <= 0)
        most = step;
    return {0, most, step};
}

QDate localDate(std::int64_t utcSeconds) { return QDateTime::fromSecsSinceEpoch(utcSeconds).date(); }

// startOfDay() also copes with a day whose midnight is skipped by a clock change, giving its first
// valid moment.
std::int64_t localMidnight(QDate date) { return date.startOfDay().toSecsSinceEpoch(); }

// The pixels of one scale: `least` at `low`, `most` at `high`.
double mapped(double value, const ChartAxis& axis, double low, double high)
{
    // The low end may be the larger pixel: 15 on an axis from 0 to 30, with low 200 and high 100,
    // lands on 150. Values outside the axis are not clamped.
    return low + (value - axis.least) / (axis.most - axis.least) * (high - low);
}

// Looks texts up in the same context as the widget's own tr(). An n of -1 means that the text
// holds no count.
QString words(const char* english, int n = -1) { return QCoreApplication::translate("WinChart", english, nullptr, n); }

QString movesText(int moves)
{
    // Without a translation Qt merely puts the number in place of %n, so the English singular
    // needs a text of its own.
    return moves == 1 ? words(QT_TRANSLATE_N_NOOP("WinChart", "%n move"), moves)
                      : words(QT_TRANSLATE_N_NOOP("WinChart", "%n moves"), moves);
}

// The two series and the marks, in the colour mode: each differs from the other in shape and
// line as well, so that grey reads as well as colour.
struct ChartInk {
    QColor seconds;
    QColor moves;
    QColor optimal;
    QColor hollow;  // inside a helped win's mark
    QColor text;
    QColor grid;
};

ChartInk inkFor(const QPalette& palette, bool blackAndWhite)
{
    ChartInk ink;
    ink.text = palette.color(QPalette::WindowText);
    // paintEvent() fills the chart's background with the same palette colour, so a hollow mark
    // looks empty yet hides the line running under it.
    ink.hollow = palette.color(QPalette::Base);
    ink.grid = palette.color(QPalette::Mid);
    ink.grid.setAlpha(90);
    if (blackAndWhite) {
        // Time and optimal share one ink here; the star's shape alone tells them apart.
        ink.seconds = ink.text;
        ink.moves = QColor(0x70, 0x70, 0x70);
        ink.optimal = ink.text;
    } else {
        ink.seconds = QColor(0x1f, 0x6f, 0xd0);
        ink.moves = QColor(0xe0, 0x72, 0x1c);
        ink.optimal = QColor(0x1d, 0x9a, 0x46);
    }
    return ink;
}

constexpr double markRadius = 4.5;  // pixels of the widget (device pixels follow)

QPainterPath starAt(QPointF centre, double radius)
{
    QPainterPath star;
    // Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. The first
    // angle is -90 degrees, which points up because y grows downward.
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const QPointF corner(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            star.moveTo(corner);
        else
            star.lineTo(corner);
    }
    star.closeSubpath();
    return star;
}

enum class MarkShape { Dot, Square, Star };

// Leaves its pen and brush set on the painter, so a caller that draws text or lines afterwards
// must set its own pen again.
void drawMark(QPainter& painter, MarkShape shape, QPointF at, const QColor& colour, bool hollow, const ChartInk& ink)
{
    painter.setPen(QPen(colour, 1.6));
    painter.setBrush(hollow ? ink.hollow : colour);
    switch (shape) {
    case MarkShape::Dot:
        painter.drawEllipse(at, markRadius, markRadius);
        break;
    case MarkShape::Square:
        painter.drawRect(QRectF(at.x() - markRadius, at.y() - markRadius, 2 * markRadius, 2 * markRadius));
        break;
    case MarkShape::Star:
        // The inner corners then lie about 3.8 pixels from the centre (4.5 * 1.9 * 0.45), close to
        // the radius of the other marks.
        painter.drawPath(starAt(at, markRadius * 1.9));
        break;
    }
}

QPen seriesPen(const QColor& colour, bool dashed)
{
    QPen pen(colour, 2);
    if (dashed)
        pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

}  // namespace

// Rounds the ideal step up to 1, 2, 5 or 10 times a power of ten; rounding up keeps the steps from
// outnumbering ticksWanted. For 140 and 5 ticks the ideal is 28, the power 10 and the fraction
// 2.8, so the step is 50 and the axis ends at 150. minimumStep must be above 0, since it can
// become the step itself.
ChartAxis roundAxis(double highest, double minimumStep, int ticksWanted)
{
    const double raw = std::max(highest, 0.0) / std::max(ticksWanted, 1);
    double step = minimumStep;
    // An ideal step of 0 stops here, so log10() never gets a zero.
    if (raw > minimumStep) {
        const double power = std::pow(10, std::floor(std::log10(raw)));
        const double fraction = raw / power;
        step = (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * power;
    }
    return axisFromStep(highest, step);
}

// Takes the first clock step not below the ideal one: 100 seconds in 5 ticks wants 20, gets 30,
// and the axis ends at 120.
ChartAxis secondsAxis(double highest, int ticksWanted)
{
    const double raw = std::max(highest, 0.0) / std::max(ticksWanted, 1);
    double step = 0;
    for (int each : clockSteps)
        if (each >= raw) {
            step = each;
            break;
        }
    // Still 0 when the ideal step is longer than a day, the last entry of the table; 2.5 days then
    // become 3.
    if (step == 0)
        step = std::ceil(raw / secondsPerDay) * secondsPerDay;
    return axisFromStep(highest, step);
}

ChartAxis dateAxis(const std::vector<WinPoint>& wins, int ticksWanted)
{
    // One nominal day stands in, so that the axis still has a length and a step.
    if (wins.empty())
        return {0, secondsPerDay, secondsPerDay};
    // The wins may come in any order here.
    const auto [earliest, latest] = std::minmax_element(wins.begin(), wins.end(),
                                                        [](const WinPoint& a, const WinPoint& b) { return a.when < b.when; });
    const QDate first = localDate(earliest->when);
    // Both end days count, so wins on a single day make 1, not 0.
    const qint64 days = first.daysTo(localDate(latest->when)) + 1;
    qint64 step = 0;
    // The smallest step that covers the days within ticksWanted steps: for 20 days and 5 ticks, 2
    // reaches only 10 days, so 7 is taken.
    for (int each : dateSteps)
        if (days <= static_cast<qint64>(each) * std::max(ticksWanted, 1)) {
            step = each;
            break;
        }
    // Past 5 * 364 days with the default ticks: 2000 days give 2000 / 5 / 364 = 1 in whole
    // numbers, plus 1, so the step is 728 days.
    if (step == 0)
        step = (days / std::max(ticksWanted, 1) / dateSteps[std::size(dateSteps) - 1] + 1) * dateSteps[std::size(dateSteps) - 1];
    // Rounded up, so the axis runs on to the end of a whole step: 20 days in steps of 7 make 3
    // steps and an axis of 21 days.
    const qint64 ticks = (days + step - 1) / step;
    const double least = static_cast<double>(localMidnight(first));
    // Counted in calendar days, not in seconds, so the end is a true local midnight even when the
    // clocks change in between.
    const double most = static_cast<double>(localMidnight(first.addDays(ticks * step)));
    return {least, std::max(most, least + 1), static_cast<double>(step) * secondsPerDay};
}

ChartScales chartScales(const std::vector<WinPoint>& wins)
{
    // Starting from 0 gives both axes a range of 0 to 1 when there are no wins.
    int slowest = 0;
    int most = 0;
    for (const WinPoint& win : wins) {
        slowest = std::max(slowest, win.seconds);
        most = std::max(most, win.moves);
    }
    return {dateAxis(wins), secondsAxis(slowest), roundAxis(most)};
}

std::vector<ChartPoint> chartPoints(const std::vector<WinPoint>& wins, const ChartScales& scales, const QRectF& plot)
{
    std::vector<ChartPoint> points;
    points.reserve(wins.size());
    for (const WinPoint& win : wins) {
        // One x serves both points, so the dot and the mark of a win stand on the same vertical.
        // The bottom of the plot is passed as the low end below, because pixel rows grow downward.
        const double x = mapped(static_cast<double>(win.when), scales.dates, plot.left(), plot.right());
        points.push_back({QPointF(x, mapped(win.seconds, scales.seconds, plot.bottom(), plot.top())),
                          QPointF(x, mapped(win.moves, scales.moves, plot.bottom(), plot.top())), win.helped, win.optimal});
    }
    return points;
}

QString chartDescription(const std::vector<WinPoint>& wins, const QLocale& locale)
{
    if (wins.empty())
        return words(QT_TRANSLATE_NOOP("WinChart", "No wins of this game yet."));
    // The plural lookup takes an int, so a larger size is capped rather than wrapped.
    const int count = static_cast<int>(std::min<std::size_t>(wins.size(), INT_MAX));
    QStringList lines{count == 1 ? words(QT_TRANSLATE_N_NOOP("WinChart", "%n win of this game, by date:"), count)
                                 : words(QT_TRANSLATE_N_NOOP("WinChart", "%n wins of this game, by date:"), count)};
    // Keeps the order of the list, without sorting.
    for (const WinPoint& win : wins) {
        //: A win on the chart: its date, its time on the clock, its moves ("14 moves").
        QString line = words(QT_TRANSLATE_NOOP("WinChart", "%1, time %2, %3"))
                           .arg(locale.toString(localDate(win.when), QLocale::ShortFormat),
                                QString::fromStdString(formatTime(win.seconds)), movesText(win.moves));
        if (win.optimal)
            //: A win in the fewest moves any solution takes.
            line = words(QT_TRANSLATE_NOOP("WinChart", "%1, optimal")).arg(line);
        // Not an alternative to the test above: a win can be both, and then reads "optimal, with
        // help".
        if (win.helped)
            //: A win with Hint or Solve.
            line = words(QT_TRANSLATE_NOOP("WinChart", "%1, with help")).arg(line);
        lines.push_back(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// The scales are computed from wins_, not from the parameter, which has been moved from by then.
// This relies on wins_ being declared before scales_ in the class, since members are initialised
// in that order.
WinChart::WinChart(std::vector<WinPoint> wins, bool blackAndWhite, QWidget* parent)
    : QWidget(parent), wins_(std::move(wins)), scales_(chartScales(wins_)), blackAndWhite_(blackAndWhite)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Chart of this game's wins"));
    setAccessibleDescription(chartDescription(wins_, locale()));
}

QSize WinChart::sizeHint() const { return QSize(600, 240); }

QSize WinChart::minimumSizeHint() const { return QSize(360, 150); }

void WinChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ChartInk ink = inkFor(palette(), blackAndWhite_);
    const QFontMetricsF metrics(font());
    // Half a pixel in on each side, so that the one-pixel outline covers whole pixels and is not
    // cut off at the widget's edge.
    const QRectF whole = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(ink.grid, 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(whole, 4, 4);

    if (wins_.empty()) {
        painter.setPen(ink.text);
        painter.drawText(rect(), Qt::AlignCenter, tr("No wins of this game yet."));
        return;
    }

    // The legend along the top: each series and each mark with its words.
    const double lineHeight = metrics.height();
    const double gap = 8;
    struct LegendItem {
        MarkShape shape;
        QColor colour;
        bool hollow;
        bool line;
        bool dashed;
        QString text;
    };
    const LegendItem legend[] = {
        {MarkShape::Dot, ink.seconds, false, true, false, tr("Time")},
        {MarkShape::Square, ink.moves, false, true, true, tr("Moves")},
        {MarkShape::Star, ink.optimal, false, false, false, tr("Optimal")},
        {MarkShape::Dot, ink.text, true, false, false, tr("With help")},
    };
    // Each entry has a sample 22 pixels wide with its mark in the middle, its words from 28 on,
    // and 18 pixels before the next. The entries do not wrap.
    double x = gap + 2;
    const double legendY = gap + lineHeight / 2;
    for (const LegendItem& item : legend) {
        if (item.line) {
            painter.setPen(seriesPen(item.colour, item.dashed));
            painter.drawLine(QPointF(x, legendY), QPointF(x + 22, legendY));
        }
        drawMark(painter, item.shape, QPointF(x + 11, legendY), item.colour, item.hollow, ink);
        painter.setPen(ink.text);
        // This drawText() takes the baseline, so going about half the ascent below the middle
        // centres the letters on the sample.
        painter.drawText(QPointF(x + 28, legendY + metrics.ascent() / 2 - 1), item.text);
        x += 28 + metrics.horizontalAdvance(item.text) + 18;
    }

    // The plot between the scales' labels: times on the left, moves on the right, dates below.
    const double leftRoom = metrics.horizontalAdvance(QString::fromStdString(formatTime(static_cast<std::int64_t>(scales_.seconds.most)))) + 2 * gap;
    const double rightRoom = metrics.horizontalAdvance(QString::number(static_cast<int>(scales_.moves.most))) + 2 * gap;
    // Above the plot lie three gaps and the legend's line, below it two gaps and the line of
    // dates. In a height of 240 with lines of 16, the plot starts at 40 and is 168 high, which
    // leaves 32 below.
    const QRectF plot(leftRoom, 2 * gap + lineHeight + gap, width() - leftRoom - rightRoom,
                      height() - (3 * gap + lineHeight) - (lineHeight + 2 * gap));
    // In a very small widget the labels can use up the room and even make these sizes negative;
    // the frame and the legend are all that is drawn then.
    if (plot.width() < 10 || plot.height() < 10)
        return;

    // Horizontal lines at the time scale's ticks, with the moves scale's labels at their own.
    const auto tickCount = [](const ChartAxis& axis) { return static_cast<int>(std::lround((axis.most - axis.least) / axis.step)); };
    painter.setFont(font());
    // Both ends get a tick, one more than there are steps. The count is rounded, not cut, so a
    // quotient just under a whole number does not lose the last tick.
    for (int i = 0; i <= tickCount(scales_.seconds); ++i) {
        const double value = scales_.seconds.least + i * scales_.seconds.step;
        const double y = mapped(value, scales_.seconds, plot.bottom(), plot.top());
        painter.setPen(QPen(ink.grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(ink.seconds);
        painter.drawText(QRectF(0, y - lineHeight / 2, leftRoom - gap, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(formatTime(static_cast<std::int64_t>(value))));
    }
    painter.setPen(ink.moves);
    // The two axes can have different numbers of ticks, so the lines across belong to the time and
    // the moves get stubs of 4 pixels at the right edge.
    for (int i = 0; i <= tickCount(scales_.moves); ++i) {
        const double value = scales_.moves.least + i * scales_.moves.step;
        const double y = mapped(value, scales_.moves, plot.bottom(), plot.top());
        painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + 4, y));
        painter.drawText(QRectF(plot.right() + gap, y - lineHeight / 2, rightRoom - gap, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(static_cast<int>(value)));
    }
    // The dates at midnight of every step'th day, where their labels leave room.
    const QDate first = localDate(static_cast<std::int64_t>(scales_.dates.least));
    // Back to whole days, so that the ticks walk the calendar; adding the step in seconds would
    // drift off midnight after a clock change.
    const int stepDays = static_cast<int>(std::lround(scales_.dates.step / secondsPerDay));
    // The first x free of the labels drawn so far.
    double clearFrom = 0;
    for (int day = 0;; day += stepDays) {
        const QDate date = first.addDays(day);
        const double when = static_cast<double>(localMidnight(date));
        // Strictly greater, so the tick at the very end of the axis is still drawn.
        if (when > scales_.dates.most)
            break;
        const double tickX = mapped(when, scales_.dates, plot.left(), plot.right());
        painter.setPen(QPen(ink.grid, 1));
        painter.drawLine(QPointF(tickX, plot.top()), QPointF(tickX, plot.bottom() + 4));
        const QString label = locale().toString(date, QLocale::ShortFormat);
        const double labelWidth = metrics.horizontalAdvance(label);
        // Centred under its tick but kept inside the widget; the left edge wins when the label is
        // wider than the widget.
        const double labelLeft = std::max(0.0, std::min(tickX - labelWidth / 2, width() - labelWidth));
        // Only the label is dropped, its grid line is already drawn. clearFrom stays as it was, so
        // the next label is measured against the last one shown.
        if (labelLeft < clearFrom)
            continue;
        painter.setPen(ink.text);
        painter.drawText(QPointF(labelLeft, plot.bottom() + gap + metrics.ascent()), label);
        clearFrom = labelLeft + labelWidth + gap;
    }
    painter.setPen(QPen(ink.text, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    // The two series, lines first so that every mark stands over them; the seconds last, on top.
    const std::vector<ChartPoint> points = chartPoints(wins_, scales_, plot);
    QPolygonF secondsLine, movesLine;
    // The lines join the wins in list order, so a list not in date order would make them run back
    // and forth.
    for (const ChartPoint& point : points) {
        secondsLine << point.seconds;
        movesLine << point.moves;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(seriesPen(ink.moves, true));
    painter.drawPolyline(movesLine);
    painter.setPen(seriesPen(ink.seconds, false));
    painter.drawPolyline(secondsLine);
    // The star takes the place of the square, so an optimal win has one mark on the moves line,
    // hollow if the win was helped.
    for (const ChartPoint& point : points) {
        if (point.optimal)
            drawMark(painter, MarkShape::Star, point.moves, ink.optimal, point.helped, ink);
        else
            drawMark(painter, MarkShape::Square, point.moves, ink.moves, point.helped, ink);
    }
    // A loop of its own, so that no square or star of a later win covers an earlier dot.
    for (const ChartPoint& point : points)
        drawMark(painter, MarkShape::Dot, point.seconds, ink.seconds, point.helped, ink);
}
