#pragma once

#include "engine/Geometry.h"

namespace veltrow {

class Node;

/// The coin purse. Every change is saved; the balance saturates instead of overflowing.
class JinBiManager {
public:
    static JinBiManager& getInstance();

    int getJinBi() const { return jinBi_; }
    /// Neither saves nor shows the balance.
    void setJinBi(int coins) { jinBi_ = coins; }

    /// Earns: the panel counts up, and coins fly to it from the node, if there is one.
    void addJinBi(int coins, const Node* from);
    /// Spends without checking the balance; coins fly from the panel to the node, if there is one.
    void xiaoFeiJinBi(int coins, const Node* to);
    /// Earns without showing anything.
    void addJinBiHouTai(int coins);
    /// Flies coins from a world point to the panel.
    void addJinBiFei(Vec2 from);

private:
    int jinBi_ = 0;
};

} // namespace veltrow
