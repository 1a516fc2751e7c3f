#pragma once

#include "engine/Owned.h"
#include "services/SkelvoView.h"

#include <string>

namespace veltrow {

enum class ALIGNTYPE;
enum class SCALETYPE;

/// Loads the skeletal animations at start and builds views that play them.
class SkelvoManager {
public:
    /// The play count that the export itself holds.
    static constexpr int kAsExported = -1;

    /// The first call preloads.
    static SkelvoManager& getInstance();

    void addInitFire();
    /// The view's origin is the centre of the design.
    Owned<SkelvoView> getActionNodeFromSkelvo(const std::string& name, ALIGNTYPE align, SCALETYPE scale,
                                              int playTimes = kAsExported);

private:
    SkelvoManager() { addInitFire(); }
};

} // namespace veltrow
