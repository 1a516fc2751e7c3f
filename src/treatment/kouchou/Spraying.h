#pragma once

#include "treatment/common/Gauge.h"
#include "treatment/common/HandWork.h"

#include <functional>

namespace veltrow {

/// Waving the placed mouth spray about. Every move drives the gauge and thins the cloud of bad breath.
class Spraying : public HandWork {
public:
    /// `onDone` is called when the spray is let go with the gauge at its done mark or beyond.
    Spraying(Node& spray, Node& mouth, Gauge gauge, std::function<void()> onDone)
        : spray_(spray), mouth_(mouth), gauge_(std::move(gauge)), onDone_(std::move(onDone)) {}

    bool grab(const Touch& touch) override;
    void move(const Touch& touch) override;
    void release() override;

private:
    void makeSick() const;
    void thinCloud() const;

    Handle<> spray_;
    Handle<> mouth_;
    Gauge gauge_;
    std::function<void()> onDone_;
    Vec2 lastTouch_;
};

} // namespace veltrow
