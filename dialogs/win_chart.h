#pragma once
// The chart of Statistics: a game's wins by date, the seconds of each win as one series (dots
// joined, the scale on the left) and its moves as a second (the scale on the right). An optimal
// win carries a mark of its own, a helped one is drawn hollow; the two series differ in shape
// and line as well as colour, so Black & white reads the same. Painted with the widget's
// palette at its device pixels; the arithmetic is plain functions a test can drive.

#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "library/win_statistics.h"

// One scale of the chart: from `least` to `most` with a tick every `step`, all round numbers;
// `most` > `least` and `step` > 0 always.
struct ChartAxis {
    double least = 0;
    double most = 1;
    double step = 1;
    bool operator==(const ChartAxis&) const = default;
};

// The scale from 0 to at least `highest` (which is never below 0) in steps of 1, 2 or 5 times
// a power of ten, at least `minimumStep`, so that some `ticksWanted` ticks mark it.
ChartAxis roundAxis(double highest, double minimumStep = 1, int ticksWanted = 5);

// The same for times in seconds, in the steps a clock reads well: 1, 2, 5, 10, 15, 30 seconds,
// 1, 2, 5, 10, 15, 30 minutes, 1, 2, 5, 10 hours, then whole days.
ChartAxis secondsAxis(double highest, int ticksWanted = 5);

// The dates of the wins: from the local midnight of the first win's day to the midnight after
// the last's, a tick every `step` days (1, 2, 7, 14, 28, …) from the first midnight. UTC seconds.
ChartAxis dateAxis(const std::vector<WinPoint>& wins, int ticksWanted = 5);

struct ChartScales {
    ChartAxis dates;    // UTC seconds
    ChartAxis seconds;  // the time of a win
    ChartAxis moves;
    bool operator==(const ChartScales&) const = default;
};
ChartScales chartScales(const std::vector<WinPoint>& wins);

// Where a win stands on the chart: its time's dot and its moves' mark, in the pixels of `plot`.
struct ChartPoint {
    QPointF seconds;
    QPointF moves;
    bool helped = false;
    bool optimal = false;
    bool operator==(const ChartPoint&) const = default;
};

// The wins mapped into `plot`, one point per win in the order given: the dates run left to
// right, the seconds and the moves upward, each on its own scale.
std::vector<ChartPoint> chartPoints(const std::vector<WinPoint>& wins, const ChartScales& scales, const QRectF& plot);

// The chart in words for a screen reader: how many wins, then each win's date, time, moves and
// whether it was optimal or helped, in the order won; dates in `locale`'s short form.
QString chartDescription(const std::vector<WinPoint>& wins, const QLocale& locale);

class WinChart : public QWidget {
    Q_OBJECT

public:
    WinChart(std::vector<WinPoint> wins, bool blackAndWhite, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<WinPoint> wins_;
    ChartScales scales_;
    bool blackAndWhite_;
};
