#pragma once

namespace veltrow {

/// Counts occasions for an interstitial, round and round. It shows none itself.
class ADManager {
public:
    static ADManager& getInstance() {
        static ADManager instance;
        return instance;
    }

    void showInterstial() { adNum = adNum >= kLastCount ? 0 : adNum + 1; }

    int adNum = 0;

private:
    static constexpr int kLastCount = 4;
};

} // namespace veltrow
