#pragma once

#include "framework/SUIView.h"

namespace veltrow {

/// The card album: owned cards lie face up, and a tap enlarges one until the next tap.
class CollectionView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    NodeList ownedCards() const;
    void enlarge(Node& card);
    void shrink(Node& copy, Node& card);
};

} // namespace veltrow
