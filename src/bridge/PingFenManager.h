#pragma once

namespace veltrow {

/// The state of the rating prompt.
class PingFenManager {
public:
    static PingFenManager& getInstance() {
        static PingFenManager instance;
        return instance;
    }

    /// The prompt is due when this is at least 1.
    int getChuXianNum() const { return chuXianNum_; }
    void setChuXianNum(int count) { chuXianNum_ = count; }
    /// The player has confirmed it.
    bool getIsPingFen() const { return isPingFen_; }
    void setIsPingFen(bool confirmed) { isPingFen_ = confirmed; }

private:
    int chuXianNum_ = 0;
    bool isPingFen_ = false;
};

} // namespace veltrow
