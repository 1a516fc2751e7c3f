#pragma once

namespace veltrow {

/// Counts the popups opened since the last scene change, so that each is asked before the older ones.
class SUIManager {
public:
    static SUIManager& getInstance();

    int getSUIView_index() const { return index_; }
    void setSUIView_index(int index) { index_ = index; }

    /// Counts one more popup and returns its touch priority, given that of the first.
    int takePriority(int first) { return first - index_++; }

private:
    int index_ = 0;
};

} // namespace veltrow
