/*
 * Checks how a patient's looks follow from the stored picks and how a face picture is carried from
 * one view to another. The first two tests set picks, build a view for a patient and read back
 * which pictures, tags and sounds result. The last one draws on a face, lets SaveFaceManager keep
 * it and asks for it in a second view. Picks and the kept face live in singletons, so they outlast
 * the view that a build replaces.
 */
#include "decoration/SaveFaceManager.h"
#include "decoration/ZhuangShiRenWuView.h"
#include "decoration/ZhuangShiYaChiView.h"
#include "engine/render/Texture.h"
#include "support/BlankScreenTest.h"
#include "support/DecorationTest.h"

namespace veltrow {
namespace {

class Outfit : public DecorationTest {
protected:
    /// Replaces the screen with a new view of that patient, which dresses itself from the picks.
    template <class View>
    View& build(int patient) {
        // The game is started first, because the managers below act on the running game. The
        // patient has to be chosen before the view is added, since the view dresses itself while
        // it is being made.
        game();
        BingRenManager::getInstance().setXuanZeBingRen(patient);
        ScreenManager::getInstance().changeScene(CURRENTSCENE::None, false);
        return MainLayer::getInstance().add<View>();
    }
};

TEST_F(Outfit, EachMouthHasItsOwnPicturesAndThePatternFollowsTheColour) {
    const struct {
        int patient;
        std::string folder, tooth, natural, coloured, pattern, patternOnColour, ornament;
    } mouths[] = {
        {4, "renda", "ya/yachi/xia", "s_chushi_9", "s_ys3_9", "s_huawen_s2", "s_huawen_2", "s_xiaoshipin_5"},
        {5, "mao", "", "yuanshi", "i_yachi_3", "i_huawen_2", "i_huawenbai_2", "i_mao_5"},
        {6, "gouyachi", "", "i_gouya", "i_yachi_3", "i_hw_2_2", "i_hw_1_2", "g5"},
        {7, "tuzi", "", "yuanshi", "i_yachi_3", "i_huawen_2", "i_huawenbai_2", "i_tuzi_5"},
        {8, "niuyachi", "", "i_niuya", "i_yachi_3", "i_hw_2_2", "i_hw_1_2", "n5"},
    };
    // Pattern and ornament stay picked for all five mouths. The colour is set again in each round,
    // because the second half of the round puts it back to 0.
    picks().setZhuangBanHuaWen(2);
    picks().setZhuangBanXiaoShiPin(5);
    for (const auto& mouth : mouths) {
        const auto path = [&](const std::string& name) {
            return "m_zhuangshi/" + mouth.folder + "/" + name + ".png";
        };
        picks().setZhuangBanYanSe(3);
        auto& view = build<ZhuangShiYaChiView>(mouth.patient);
        // An empty tooth name means that ya/yachi carries the picture itself. Patient 4 names a
        // parent node instead, and its child with tag 9 is looked at, hence the pictures ending in
        // _9.
        const Node& tooth =
            mouth.tooth.empty() ? game().node("ya/yachi") : game().node(mouth.tooth).childByTag(9);
        EXPECT_EQ(factsOf(tooth).picture, path(mouth.coloured));
        EXPECT_EQ(shownPicture("ya/huawen"), path(mouth.patternOnColour));
        EXPECT_EQ(shownPicture("ya/zhuangshi"), path(mouth.ornament));

        // Drops the sounds of building the view, so that the count below covers the recolouring
        // alone.
        events.clear();
        picks().setZhuangBanYanSe(0);
        SaveFaceManager::getInstance().addZhuangBanYanSe(view, true);
        EXPECT_EQ(factsOf(tooth).picture, path(mouth.natural));
        EXPECT_EQ(shownPicture("ya/huawen"), path(mouth.pattern));
        EXPECT_EQ(events.sounds().size(), 1U) << "one effect, though the pattern changes too";
    }
}

// A missing picture or node fails the test by itself.
TEST_F(Outfit, EveryItemGoesOnEveryPatientSilently) {
    game();
    for (int patient = 1; patient <= BingRenId::kCount; ++patient) {
        for (int item = 0; item <= 8; ++item) {
            picks().setZhuangBanMaoZi(item);
            picks().setZhuangBanYanJing(item);
            const Node& figure = build<ZhuangShiRenWuView>(patient).ui();
            // Exactly one child may show, and it must carry the item's number as its tag; item 0
            // must leave nothing on.
            const std::vector<int> worn = item > 0 ? std::vector{item} : std::vector<int>{};
            EXPECT_EQ(shownTags(figure.child("maoziqian1")), worn);
            EXPECT_EQ(shownTags(figure.child("yanjing")), worn);
        }
        for (int item = 0; item <= 6; ++item) {
            // Each pattern is tried without and with a colour, since the two cases use different
            // pictures. Item 4, for example, is built with colours 0 and 4.
            for (const int colour : {0, item}) {
                picks().setZhuangBanYanSe(colour);
                picks().setZhuangBanHuaWen(item);
                picks().setZhuangBanXiaoShiPin(item);
                build<ZhuangShiYaChiView>(patient);
                EXPECT_EQ(game().shows("ya/huawen"), item > 0);
                EXPECT_EQ(game().shows("ya/zhuangshi"), item > 0);
            }
        }
    }
    // Looks back over the sounds of all the builds above, because dressing a new view must not
    // sound like a change made by the player.
    EXPECT_THAT(events.sounds(), testing::Each(testing::Not(testing::HasSubstr("huanzhuang"))));
}

TEST_F(Outfit, AFaceSnapshotFillsTheFaceOfAnotherView) {
    const auto faceOf = [](BaseView& view, Size size) -> Node& {
        Node& face = addSquare(addSquare(view.ui(), "nv", {300, 500}), "face", {70, 20});
        face.setSize(size);
        return face;
    };
    auto& first = build<TouchCounter<>>(1);
    Sprite& paint =
        faceOf(first, {40, 40}).add<Sprite>(std::make_shared<Texture>(Image(20, 40, {255, 0, 0})));
    // The red strip is 20 wide and centred at x 10, so it covers the left half of the 40 by 40
    // face.
    paint.setPosition({10, 20});
    // Asking for a face before one has been kept must leave the children of this face alone.
    SaveFaceManager::getInstance().addSaveFace(first);
    EXPECT_TRUE(paint.isInScene()) << "nothing has been kept yet";
    SaveFaceManager::getInstance().onSaveFace(first);

    auto& second = build<TouchCounter<>>(1);
    Node& face = faceOf(second, {200, 100});
    // The second face starts empty, so its child 0 can only be the snapshot. The sprite is
    // stretched to 200 by 100 while its texture keeps the old scale: in a stretched texture the
    // red would reach x 100, and x 35 would be red too.
    SaveFaceManager::getInstance().addSaveFace(second);
    const auto& snapshot = face.childAt(0).as<Sprite>();
    EXPECT_EQ(snapshot.box().size(), face.size());
    EXPECT_EQ(snapshot.texture()->image().at(5, 20), (Color{255, 0, 0}));
    EXPECT_NE(snapshot.texture()->image().at(35, 20), (Color{255, 0, 0}));
}

} // namespace
} // namespace veltrow
