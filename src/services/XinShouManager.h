#pragma once

#include <string>

namespace veltrow {

class Node;

/// Keeps the tutorial's position and shows its hints.
class XinShouManager {
public:
    // The positions, in order. Those that end a hint are saved, so a restart resumes from them.
    static constexpr int kNotBegun = 0;
    static constexpr int kPatientHint = 1;
    static constexpr int kPatientDone = 3;
    static constexpr int kScanHint = 4;
    static constexpr int kScanDone = 6;
    static constexpr int kAlbumHint = 7;
    static constexpr int kFinished = 9;

    static XinShouManager& getInstance();

    int getXinShouIndex() const { return index_; }
    void setXinShouIndex(int index);

    /// Replaces the hint with that of the current position, if it has one, around the node.
    void addStep(const Node& node);
    /// `box` is the speech box, 1 to 4, or 0 for none.
    void addQuan(const Node& node, const std::string& textId, int box, bool showBackdrop, bool showNext);
    void removeQuan();

private:
    int index_ = kNotBegun;
};

} // namespace veltrow
