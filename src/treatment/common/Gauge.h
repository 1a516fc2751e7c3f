#pragma once

#include "treatment/common/Meter.h"

namespace veltrow {

/// Where a gauge's zones begin, as the marker's x.
struct GaugeMarks {
    float done = 174;
    float premiumDone = 75;
    /// From here on the patient is hurt.
    float overdone = 247;
    float end = 312;
};

/// The marks of the close-ups' drills and pulled tools.
inline constexpr GaugeMarks kCloseUpMarks{.premiumDone = 77, .overdone = 243, .end = 313};

/// A layout's gauge, as read for one tool variant. Its value lives in the marker's x, so make one wherever it
/// is needed.
class Gauge : public Meter {
public:
    /// The marker's x at the start.
    static constexpr float kStart = 5.4f;

    Gauge(const Node& layout, int toolTag, GaugeMarks marks = {});

    /// Grows in, with the wider good zone if the tool is premium.
    void show() const;
    void showToolsZones() const;

    Node& marker() const { return node().child("tiao"); }
    float value() const { return marker().x(); }
    void setValue(float x) const { marker().setX(x); }
    /// Stops at the end of the scale.
    void advance(float by) const;

    const GaugeMarks& marks() const { return marks_; }
    float doneMark() const { return isPremium_ ? marks_.premiumDone : marks_.done; }
    bool isDone() const { return value() >= doneMark(); }
    bool isOverdone() const { return value() >= marks_.overdone; }
    bool isAtEnd() const { return value() >= marks_.end; }
    /// Rises with the marker, to 255 at the done mark.
    float doneAsOpacity() const;

private:
    GaugeMarks marks_;
    bool isPremium_;
};

} // namespace veltrow
