#pragma once

#include "app/ButtonLayer.h"
#include "app/DataManager.h"
#include "app/HeadLayer.h"
#include "app/ScreenManager.h"
#include "clinic/BingRenManager.h"
#include "decoration/ZhuangShiListView.h"
#include "decoration/ZhuangShiView.h"
#include "harness/Visit.h"
#include "harness/play/Autoplayer.h"
#include "support/GameTest.h"

namespace veltrow {

/// Scrolls the open list of decorations until the cell is in sight.
inline ListIconView& cellInSight(HeadlessGame& game, int index) {
    ListIconView& cell = *game.node<ZhuangShiListView>().iconAt(index);
    // The table, not its holder, which is unscaled.
    const Rect area = game.node("quyu").childAt(0).worldBox();
    for (int stroke = 0; stroke < 9 && !area.contains(centreOf(cell)); ++stroke) {
        const float way = centreOf(cell).x > area.max.x ? -200 : 200;
        game.finger().drag(area.centre(), area.centre() + Vec2{way, 0}, 30);
        game.wait(1);
    }
    return cell;
}

/// The fixture for the decoration and show screens: a player past the consent and the tutorial.
class DecorationTest : public GameTest {
protected:
    /// Long enough for a tray, a list or a zoom to come to rest.
    static constexpr double kSlideSeconds = 0.7;

    DecorationTest() { options.saved = {{"yinsi_agree", true}, {"xinshou", 9}}; }

    /// Builds the screen at once, without a curtain.
    void open(CURRENTSCENE scene, int patient = BingRenId::kOfficeWorker) {
        game().wait(1);
        seatSomePatient();
        BingRenManager::getInstance().setXuanZeBingRen(patient);
        ScreenManager::getInstance().changeScene(scene, false);
    }
    /// Opens the decoration screen and plays on until the tray of that step is at rest.
    void decorate(GAME_STEP tray, int patient = BingRenId::kOfficeWorker) {
        open(CURRENTSCENE::ZhuangShi, patient);
        game().wait(2.6);
        tap("xiao/dianji", 1 + kSlideSeconds);
        if (tray == GAME_STEP::ZhuangShiOutfit) {
            tapNext(1 + kSlideSeconds);
        }
        ASSERT_EQ(step(), tray);
    }
    /// Opens the show screen, closes the suggested apps and waits for its buttons.
    void show() {
        open(CURRENTSCENE::ZhanShi);
        game().wait(2.5);
        tap("btn_close", 3);
    }

    void tap(std::string_view path, double seconds = kSlideSeconds) {
        finger().tap(game().node(path));
        game().wait(seconds);
    }
    void tapTool(const std::string& name, double seconds = kSlideSeconds) { tap("tool1/" + name, seconds); }
    void tapNext(double seconds) {
        finger().tap(next());
        game().wait(seconds);
    }
    /// Taps the open list's cell, scrolling to the far end first if it lies there.
    ListIconView& tapCell(int index) {
        ListIconView& cell = cellInSight(game(), index);
        finger().tap(cell);
        return cell;
    }

    GAME_STEP step() { return game().node<ZhuangShiView>().step(); }
    static Node& next() { return *findAny(ButtonLayer::getInstance(), "next"); }
    static CURRENTSCENE scene() { return ScreenManager::getInstance().getCurrentScene(); }
    static DataManager& picks() { return DataManager::getInstance(); }
    static std::size_t hands() { return HeadLayer::getInstance().children("click_head").size(); }
    /// The picture of a node that is shown; empty for one that is not.
    std::string shownPicture(std::string_view path) {
        return game().shows(path) ? factsOf(game().node(path)).picture.value_or("") : "";
    }
    /// The tags of a node's children that are shown.
    std::vector<int> shownTags(const Node& layer) {
        std::vector<int> tags;
        for (const Node& child : layer.children()) {
            if (child.isShown()) {
                tags.push_back(child.tag());
            }
        }
        return tags;
    }
};

} // namespace veltrow
