#pragma once

#include <cstddef>
#include <vector>

namespace veltrow {

/// Draws the indexes of a list at random, each at most once.
class AppPool {
public:
    static constexpr int kNone = -1;

    explicit AppPool(std::size_t count = 0);

    /// `kNone` once all are drawn.
    int getSuiJiShu();
    const std::vector<int>& usedIndexes() const { return usedIndexes_; }

private:
    std::vector<int> usedIndexes_;
    std::vector<int> freeIndexes_;
};

} // namespace veltrow
