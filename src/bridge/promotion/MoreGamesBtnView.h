#pragma once

#include "bridge/promotion/MoreGamesView.h"

namespace veltrow {

/// The small more-games button of the button bar, without the badge.
class MoreGamesBtnView : public MoreGamesView {
public:
    /// The button looks the same in every language.
    void changeLanguage() {}

protected:
    void onRun() override;
};

} // namespace veltrow
