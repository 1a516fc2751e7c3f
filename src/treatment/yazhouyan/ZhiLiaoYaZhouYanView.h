#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {

/// Periodontitis: prick and clean the blisters, then replace the tooth at each of them in a close-up.
class ZhiLiaoYaZhouYanView : public ZhiLiaoCaoZuoView {
public:
    Node& blisters() { return mouth().child("yazhouyan/nongpao"); }
    Node& wounds() { return mouth().child("yazhouyan/shangkou"); }

    /// Pricks one blister.
    void addZhenAction(Node& blister);

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void endPrick();
};

} // namespace veltrow
