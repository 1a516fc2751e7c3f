/*
 * Moves indexes one by one from the free list to the used list, so no draw repeats and the used
 * list keeps the order of drawing.
 */
#include "bridge/promotion/AppPool.h"

#include <cstdlib>
#include <numeric>

namespace veltrow {

AppPool::AppPool(std::size_t count) : freeIndexes_(count) {
    std::iota(freeIndexes_.begin(), freeIndexes_.end(), 0);
}

int AppPool::getSuiJiShu() {
    if (freeIndexes_.empty()) {
        return kNone;
    }
    const auto drawn = freeIndexes_.begin() + std::rand() % std::ssize(freeIndexes_);
    usedIndexes_.push_back(*drawn);
    freeIndexes_.erase(drawn);
    return usedIndexes_.back();
}

} // namespace veltrow
