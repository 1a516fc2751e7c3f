#include "bridge/BannerCovers.h"

#include "app/UiLayer.h"
#include "bridge/promotion/Panels.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <array>

namespace veltrow {
namespace {

constexpr std::array kCovers = {kAppViewName, kTuiChuViewName, kCaiViewName, kPrintScreenViewName};

bool holdsCoverBesides(const Node& parent, const Node& closing) {
    return std::ranges::any_of(kCovers, [&](std::string_view name) {
        return std::ranges::any_of(parent.children(name),
                                   [&](const Node& each) { return &each != &closing; });
    });
}

} // namespace

bool isBannerCoveredBesides(const Node& closing) {
    return holdsCoverBesides(stage().scene(), closing) || holdsCoverBesides(UiLayer::getInstance(), closing);
}

} // namespace veltrow
