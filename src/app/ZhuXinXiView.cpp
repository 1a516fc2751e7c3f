#include "app/ZhuXinXiView.h"

#include "engine/action/Actions.h"
#include "engine/widget/NumberLabel.h"
#include "services/JinBiManager.h"

#include <charconv>

namespace veltrow {
namespace {

constexpr float kBadgeScale = 0.7f;
/// The count waits for the flying coins.
constexpr float kCountDelay = 0.5f;
constexpr float kCountStepSeconds = 0.1f;

int numberOn(const Label& label) {
    int number = 0;
    std::from_chars(label.text().data(), label.text().data() + label.text().size(), number);
    return number;
}

} // namespace

void ZhuXinXiView::onRun() {
    loadUI("m_csb/zhuxinxi.csb", ALIGNTYPE::TopCentre, SCALETYPE::Fit).child("jinbi").setScale(kBadgeScale);
    setY(y() - topInset());
    addXinXi(false);
}

void ZhuXinXiView::addXinXi(bool animate) {
    auto& label = ui().child<NumberLabel>("jinbi/num");
    const int coins = JinBiManager::getInstance().getJinBi();
    if (animate) {
        addZengAction(label, numberOn(label), coins);
    } else {
        // A count-up still under way would end on a total that is no longer true.
        label.stopActions();
        label.setNumber(coins);
    }
}

void ZhuXinXiView::addZengAction(NumberLabel& label, int from, int to) {
    const std::int64_t start = from;
    const std::int64_t gain = to - start;
    const std::int64_t first = gain > 2 ? start + gain / 3 : start + 1;
    const std::int64_t second = gain > 2 ? start + 2 * (gain / 3) : start + (gain == 2 ? 1 : 0);
    const auto showing = [&label](std::int64_t number) {
        return call([&label, number] { label.setText(std::to_string(number)); });
    };
    label.stopActions();
    label.run(sequence(delay(kCountDelay), showing(first), delay(kCountStepSeconds), showing(second),
                       delay(kCountStepSeconds), showing(to)));
}

} // namespace veltrow
