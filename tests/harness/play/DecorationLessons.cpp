/*
 * Plays the end of a visit: decorating, the show screen, the photo and the list of items. On the
 * first two, readyTools holds the lesson back until a tray is at rest; firstTime then lets each
 * tool be tried once per view, and the button bar's next button leaves the screen when none is
 * left. While the list of items is in front, it gets the turns instead. There cellThat picks a
 * cell by a wish, and choose scrolls it into sight and taps it.
 */
#include "app/ButtonLayer.h"
#include "app/DataManager.h"
#include "bridge/RewardVideoLoadingView.h"
#include "bridge/RewardVideoManager.h"
#include "decoration/PrintScreenView.h"
#include "decoration/ZhanShiView.h"
#include "decoration/ZhuangShiListView.h"
#include "decoration/ZhuangShiPinManager.h"
#include "decoration/ZhuangShiRenWuView.h"
#include "decoration/ZhuangShiView.h"
#include "framework/ToolView.h"
#include "harness/play/Autoplayer.h"
#include "services/JinBiManager.h"

#include <algorithm>

namespace veltrow {
namespace {

/// Long enough for a squash, a reward or a list to come to rest.
constexpr double kSettleSeconds = 0.6;
// The same stroke over 3 moves covers ten times as much per move as over 30, which flings the
// strip instead of dragging it.
constexpr int kSlowMoves = 30;
constexpr int kFlingMoves = 3;

void tapNext(const Autoplayer& player) {
    player.tapIfThere(findAny(ButtonLayer::getInstance(), "next"));
}

/// The buttons of the screen's tray, or null while no tray is at rest.
Node* readyTools(const Node& screen) {
    for (const ToolView* tray : findAll<ToolView>(screen)) {
        Node& tools = tray->ui().child("tool/tool1");
        const auto isMoving = [](const Node& tool) { return tool.actionCount() > 0; };
        // A tool with a running action is still sliding or squashing, and a tap at its present
        // centre could miss it. One moving tool holds back the whole tray.
        if (tray->isShown() && tray->isTouchEnabled() && std::ranges::none_of(tools.children(), isMoving)) {
            return &tools;
        }
    }
    return nullptr;
}

void tapSmile(Autoplayer& player, ZhuangShiView& view) {
    // The careless tap lands high in the middle of the window, once; the next turn taps the smile.
    if (player.habits.isCareless && player.firstTime(view, "miss")) {
        player.finger().tap(windowSize().at({0.5f, 0.8f}));
    } else {
        player.tapIfThere(&view.getRenWuView().ui().child("xiao").childAt(0));
    }
}

const Lesson kDecoration(+[](Autoplayer& player, ZhuangShiView& view) {
    if (view.step() == GAME_STEP::ZhuangShiTapSmile) {
        player.look("decoration-smile");
        return tapSmile(player, view);
    }
    const Node* tools = readyTools(view);
    if (!tools) {
        return;
    }
    player.look("decoration-" + std::to_string(static_cast<int>(view.step())));
    for (const Node& tool : tools->children()) {
        // The shadow is also a child of the tray and is skipped before it can use up a turn. Tools
        // are remembered by name for the whole view, not for each step.
        if (tool.name() != BaseView::kShadowName && player.firstTime(view, tool.name())) {
            // A careless player drags the tools of this step towards the left edge instead of
            // tapping them.
            const bool drags = player.habits.isCareless && view.step() == GAME_STEP::ZhuangShiTeeth;
            return drags ? player.finger().drag(tool, windowSize().at({0.1f, 0.6f}))
                         : player.finger().tap(tool);
        }
    }
    // Reached only when every tool of the tray has had its turn.
    tapNext(player);
});

const Lesson kShow(+[](Autoplayer& player, ZhanShiView& view) {
    const Node* tools = readyTools(view);
    if (!tools) {
        return;
    }
    player.look("show");
    // A photo has to be drawn, which a plain visit does without.
    const bool takesPhoto = player.habits.isCareless || player.habits.collects;
    for (const std::string button : {"changjing", "ziya", "xiao", "paizhao"}) {
        // The deed is recorded before the tap, so a button that cannot be tapped is not tried
        // again and the loop moves on to the next one at once.
        if ((takesPhoto || button != "paizhao") && player.firstTime(view, button) &&
            player.tapIfThere(tools->find(button))) {
            return;
        }
    }
    tapNext(player);
});

const Lesson kPhoto(+[](Autoplayer& player, PrintScreenView& view) {
    if (view.isTouchEnabled()) {
        player.game().wait(kSettleSeconds);
        player.look("photo");
        // The first turn taps the photo button, and later turns on the same view close it.
        player.tapIfThere(view.ui().find(player.firstTime(view, "keep") ? "photo" : "close"));
    }
});

// The list of items.

using Wish = bool (*)(const HUAZHUANGPIN_TYPE&);

bool isOwned(const HUAZHUANGPIN_TYPE& item) {
    // Being open is not enough: an entry without an icon name does not count.
    return item.open && !item.iconName.empty();
}

bool isTooDear(const HUAZHUANGPIN_TYPE& item) {
    // A price equal to the balance can still be paid.
    return !item.open && item.price > JinBiManager::getInstance().getJinBi();
}

bool canBeHad(const HUAZHUANGPIN_TYPE& item) {
    const bool hasVideo = RewardVideoManager::getInstance().getRewardVideoSuccess() &&
                          !DataManager::getInstance().getIsShouDongGuanBi();
    // A price above 0 is paid in coins, so an item at 300 cannot be had with 200. An item without
    // a price depends on a reward video being available.
    return !item.open && (item.price > 0 ? !isTooDear(item) : hasVideo);
}

/// The last cell that fulfils the wish, or null.
Node* cellThat(Wish wish, const ZhuangShiListView& list) {
    // Searches from the end, so with several matches the strip usually has to be scrolled.
    for (int index = list.iconCount() - 1; index >= 0; --index) {
        ListIconView& cell = *list.iconAt(index);
        if (wish(ZhuangShiPinManager::getInstance().getZhuangShiPin(cell.getIconName(), cell.getIconNum()))) {
            return &cell;
        }
    }
    return nullptr;
}

/// Scrolls the strip until the cell's middle is in sight, and taps it.
void choose(const Autoplayer& player, const ZhuangShiListView& list, const Handle<>& cell) {
    // The cell is held by a handle because the game runs during the strokes and may destroy it.
    // The handle is tested before each use, so a null cell does nothing.
    constexpr int kMostStrokes = 6;
    const Rect area = list.ui().child("quyu").childAt(0).worldBox();
    for (int stroke = 0; cell && !area.contains(centreOf(*cell)) && stroke < kMostStrokes; ++stroke) {
        // A cell to the right needs a stroke to the left. In an area 400 wide the stroke is 180
        // long, and as it starts in the middle the finger stays inside the area.
        const float way = (centreOf(*cell).x > area.max.x ? -0.45f : 0.45f) * area.size().width;
        player.finger().drag(area.centre(), area.centre() + Vec2{way, 0},
                             player.habits.isCareless && stroke == 0 ? kFlingMoves : kSlowMoves);
        // The strip has to stop before the cell's place is read again.
        player.game().wait(2 * kSettleSeconds);
    }
    if (cell && area.contains(centreOf(*cell))) {
        player.finger().tap(*cell);
        // Running out of time here is no failure, so the result is dropped.
        std::ignore = player.game().waitUntil([&] { return !player.game().find<RewardVideoLoadingView>(); });
        player.game().wait(kSettleSeconds);
    }
}

const Lesson kItemList(+[](Autoplayer& player, ZhuangShiListView& list) {
    if (!list.isTouchEnabled()) {
        return;
    }
    // The cells are made anew at each filling, so one of them remembers what was done with this one.
    ListIconView& first = *list.iconAt(0);
    const auto kind = static_cast<ZHUANGSHI_TYPE>(first.getIconStyle());
    const bool isTraysLast = kind == ZHUANGSHI_TYPE::ToothOrnament || kind == ZHUANGSHI_TYPE::Glasses;
    player.look("list-" + std::to_string(first.getIconStyle()));
    // Open items do not match canBeHad, so a collector works through the closed ones turn by turn
    // before wearing anything.
    if (Node* cell = player.habits.collects ? cellThat(canBeHad, list) : nullptr) {
        choose(player, list, cell);
    } else if (player.habits.isCareless && player.firstTime(first, "too dear")) {
        // If nothing is too dear, choose gets null and the turn passes, but the deed is used up
        // and the next turn goes on.
        choose(player, list, cellThat(isTooDear, list));
    } else if (player.firstTime(first, "wear")) {
        choose(player, list, cellThat(isOwned, list));
    } else if (player.habits.isCareless && !player.habits.collects && isTraysLast) {
        // A careless player leaves the screen with this list still open, where others go back to
        // the tray.
        tapNext(player);
    } else {
        player.tapIfThere(list.ui().find("fanhui"));
    }
});

} // namespace
} // namespace veltrow
