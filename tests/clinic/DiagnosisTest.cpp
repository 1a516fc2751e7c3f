/*
 * Follows a visit from the patient in the chair, through the tap on the mouth, to the scan that
 * reveals the illnesses one by one. The tests seat a patient with chosen illnesses, then drag the
 * card to the marker with the same tag, which has to be looked up again for each card. A second
 * fixture, run once per screen shape, measures the patient's faces to check that they line up,
 * stay in view and can be tapped where the arrow points.
 */
#include "app/MainLayer.h"
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/Pictures.h"
#include "clinic/albums/JiBingView.h"
#include "clinic/diagnosis/ZhenDuanSaoMiaoView.h"
#include "clinic/diagnosis/ZhenDuanView.h"
#include "engine/audio/Audio.h"
#include "support/ClinicTest.h"

#include <cmath>
#include <vector>

namespace veltrow {
namespace {

class DiagnosisTest : public ClinicTest {
protected:
    /// The arrow on the mouth comes 1.5 s after the screen opens.
    static constexpr double kArrowSeconds = 1.6;

    Node& scanner() { return game().node<ZhenDuanSaoMiaoView>().ui(); }
    Node& card() { return scanner().child("yidong"); }
    // The marker to aim at is the one that shares the card's tag. It changes with the card, so
    // call this afresh for each drag instead of keeping the reference.
    Node& litMarker() { return scanner().child("weizhi").childByTag(card().tag()); }

    void tapMouth() { tap(game().node("xiaozui").childAt(0)); }
    // Seats the patient, opens the mouth and starts the scan. The button is tapped twice in a row,
    // so every test that begins here also goes through a double tap.
    void startScan(const std::vector<int>& illnesses) {
        seat(BingRenId::kOfficeWorker, illnesses);
        tapMouth();
        game().wait(1);
        finger().tap(game().node("saomiao"));
        tap("saomiao");
    }
    // Waits until the node is both visible and fully opaque, as one that is still fading in does
    // not count as ready. A failed ASSERT leaves only this helper, and the calling test goes on.
    void awaitReady(const Node& node) {
        ASSERT_TRUE(
            game().waitUntil([&] { return node.isVisible() && node.opacity() == Node::kOpaque; }, 10));
    }
};

TEST_F(DiagnosisTest, EveryPatientShowsExactlyTheIllnessOfTheVisit) {
    // The order is that of the illness ids, counted from 1: "quchi" is fourth and must show for
    // illness 4 alone. A new illness needs its group at the matching place.
    constexpr std::array kGroups{"huangya", "yagou",        "yafeng",    "quchi",
                                 "duanlie", "queya",        "yazhouyan", "zouxing",
                                 "kouchou", "nongbaoxijun", "yajieshi",  "jishengchong"};
    for (int patient = 1; patient <= BingRenId::kCount; ++patient) {
        for (int illness = 1; illness <= JiBingId::kCount; ++illness) {
            seat(patient, {illness});
            finger().tap(game().node("xiaozui").childAt(0));
            const Node& mouth = *game().node<ZhenDuanView>().yaChiNode;
            int id = 0;
            for (const char* group : kGroups) {
                // The id goes up inside the check, which works because EXPECT_EQ evaluates its
                // arguments exactly once. Each group is therefore compared with its own illness.
                EXPECT_EQ(mouth.child(group).isShown(), ++id == illness) << patient << ' ' << group;
            }
        }
    }
}

TEST_F(DiagnosisTest, TheMouthOpensOnceAndShutsTheAlbum) {
    seat(BingRenId::kCat, {1});
    // Gives the album something new to show, so that the emptied list further down proves that it
    // did open while the mouth was shut.
    JiBingManager::getInstance().jiBingTuJianNew = {5};
    game().wait(kArrowSeconds);
    EXPECT_TRUE(game().shows("tishiquan_head"));
    tap("jibing");
    tap("close");
    EXPECT_TRUE(JiBingManager::getInstance().jiBingTuJianNew.empty());

    // With the mouth just tapped, neither the album button nor a second tap on the mouth may have
    // an effect: no album comes up and there is one scanner, not two.
    finger().tap(game().node("xiaozui").childAt(0));
    finger().tap(game().node("jibing"));
    tapMouth();
    game().wait(1);
    EXPECT_FALSE(isUp<JiBingView>());
    EXPECT_FALSE(game().shows("tishiquan_head"));
    EXPECT_EQ(findAll<ZhenDuanSaoMiaoView>(game().scene()).size(), 1U);
}

TEST_F(DiagnosisTest, PermissionsAreAskedForOnceAndOnlyIfWanted) {
    game();
    // The last two rounds store the same wish but expect 1 and then 0 prompts, so what stops the
    // second prompt cannot be the stored wish itself.
    for (const auto& [isWanted, prompts] : {std::pair{false, 0}, {true, 1}, {true, 0}}) {
        store().setBool("isAuthority", isWanted);
        seat(BingRenId::kOfficeWorker, {1});
        // Drops what was logged while the patient was being seated, so each round counts the
        // prompts of the following second alone.
        events.clear();
        game().wait(1);
        EXPECT_EQ(events.count("host", "showAuthority"), prompts);
    }
}

TEST_F(DiagnosisTest, TheScanRevealsTheIllnessesInOrderAndEndsAboveTheBanner) {
    // Illness 7 counts as found on an earlier visit, so its slot must come without the "new" mark
    // that 4 and 1 get.
    options.saved["jibing7_new"] = true;
    game().loadBanner();
    // Deliberately not in ascending order, so that slots filled by id instead of by the order of
    // the visit would be noticed.
    const std::vector illnesses{4, 7, 1};
    startScan(illnesses);
    std::set<int> markers;
    for (int place = 1; const int illness : illnesses) {
        awaitReady(card());
        // One marker is lit and those still to come are transparent. With three illnesses that
        // leaves 3 - 0 - 1 = 2 on the first card, then 1, then 0.
        EXPECT_EQ(withOpacity(visibleOnes(scanner().child("weizhi").children()), 0).size(),
                  3U - markers.size() - 1);
        // Tags go into a set, so its final size of 3 shows that no marker was used twice.
        markers.insert(card().tag());
        finger().drag(card(), litMarker());
        game().wait(1.6);
        const Node& slot = scanner().child("icon").childByTag(place++);
        EXPECT_EQ(factsOf(slot.child("icon")).picture, illnessPicture(illness));
        EXPECT_TRUE(slot.child("icon").isShown());
        EXPECT_EQ(slot.child("new").isShown(), illness != 7);
        EXPECT_TRUE(store().getBool("jibing" + std::to_string(illness) + "_new"));
    }
    EXPECT_EQ(markers.size(), 3U);
    EXPECT_TRUE(audio().loops().empty());

    awaitReady(scanner().child("zhiliao"));
    // The layer is lifted by the height of the banner, so its y is the banner's upper edge. The
    // frame may reach down behind the banner, but the row of found illnesses must begin above it.
    const float bannerTop = MainLayer::getInstance().y();
    EXPECT_LE(scanner().child("kuang").childAt(0).worldBox().max.y, bannerTop);
    EXPECT_GE(scanner().child("icon").childAt(0).worldBox().min.y, bannerTop);
    tap(scanner().child("zhiliao"));
    EXPECT_TRUE(isAt(CURRENTSCENE::ZhiLiao));
}

TEST_F(DiagnosisTest, AMissBringsTheHintBackUnlessANewDragHasBegun) {
    startScan({2});
    const Vec2 nowhere{20, 200};
    EXPECT_TRUE(game().shows("move_head"));
    finger().drag(card(), nowhere);
    // The hint is still away 0.9 s after the miss and back at about 1.1 s, which pins its delay to
    // roughly one second.
    game().wait(0.9);
    EXPECT_FALSE(game().shows("move_head"));
    game().wait(0.2);
    EXPECT_TRUE(game().shows("move_head"));

    finger().drag(card(), nowhere);
    game().wait(0.5);
    // The new touch starts half a second after the miss, before the hint is due. By the end of the
    // next wait 1.5 s have passed, so a hint that had not been called off would be showing.
    finger().down(card());
    game().wait(1);
    EXPECT_FALSE(game().shows("move_head"));
    EXPECT_FALSE(store().getBool("jibing2_new"));
}

TEST_F(DiagnosisTest, AFingerThatStaysDownFindsOneIllnessAndDoesNotSpoilTheNextCard) {
    startScan({1, 2});
    finger().down(card());
    finger().slide(litMarker());
    // Long enough for the second card to take over while the finger is still down. The next
    // litMarker() is then the second card's, and sliding there with the old touch must not find
    // its illness.
    game().wait(3);
    finger().slide(litMarker());
    finger().up();
    game().wait(0.5);
    EXPECT_FALSE(store().getBool("jibing2_new"));
    // A fresh touch has to work at once, which shows that the held finger left nothing behind that
    // blocks the second card.
    finger().drag(card(), litMarker());
    EXPECT_TRUE(store().getBool("jibing2_new"));
}

/// A screen shape, with or without a banner, and the least share of the head that it must show with the mouth
/// shut and with it open.
struct HeadRoom {
    Size size;
    bool hasBanner;
    float shutShare;
    float openShare;
};

/// What one face of the patient in the chair shows of the head, in the scene.
struct Face {
    Rect head;  // around the face's pictures
    float eyes; // the middle of the eyelids
};

class OneHeadInTheChair : public DiagnosisTest, public testing::WithParamInterface<HeadRoom> {
protected:
    // Scaled by stillness(): on a screen 1210 high, crowns and eyes may differ by 12.1.
    static constexpr float kStill = 0.01F; // of the screen's height

    void SetUp() override {
        DiagnosisTest::SetUp();
        // The size has to be in the options before the game is first asked for, and loading the
        // banner already does that.
        options.size = GetParam().size;
        if (GetParam().hasBanner) {
            game().loadBanner();
        }
    }

    // Measures a face from its parts. Only the parts' own visibility is asked for, not whether the
    // face itself is on show, so the shut, smiling and open faces can all be compared at the same
    // moment.
    Face face(std::string_view name) {
        const Node& face = game().node(name);
        // Starts inside out, so that the first picture's box replaces both corners whatever its
        // coordinates are.
        Rect head{{1e9F, 1e9F}, {-1e9F, -1e9F}};
        for (const Node& part : face.children()) {
            if (part.isVisible() && factsOf(part).picture) {
                const Rect box = part.worldBox();
                head = {{std::min(head.min.x, box.min.x), std::min(head.min.y, box.min.y)},
                        {std::max(head.max.x, box.max.x), std::max(head.max.y, box.max.y)}};
            }
        }
        // The open face's eyes are a skeleton's, whose pictures are named after its parts.
        const std::vector<Node*> lids =
            name == "dazui"
                ? descendants(face, [](const Node& part) { return factsOf(part).picture == "lids"; })
                : std::vector{&face.child("yanpi")};
        EXPECT_EQ(lids.size(), 1U) << name;
        // Without eyelids the eyes become NaN, which fails every later comparison instead of
        // reading the front of an empty list.
        return {head, lids.empty() ? std::nanf("") : lids.front()->worldBox().centre().y};
    }

    /// The share of the head that lies on the part of the screen above the banner.
    float shareInView(const Rect& head) const {
        const Size window = GetParam().size;
        const Rect screen{{0, MainLayer::getInstance().y()}, {window.width, window.height}};
        const auto area = [](const Rect& box) { return box.size().width * box.size().height; };
        return area(head.overlap(screen)) / area(head);
    }

    float stillness() const { return kStill * GetParam().size.height; }
};

TEST_P(OneHeadInTheChair, TheMouthOpensAndClosesUnderTheSameEyesAndCrownAndTheHeadStaysInView) {
    const HeadRoom& room = GetParam();
    for (int patient = 1; patient <= BingRenId::kCount; ++patient) {
        seat(patient, {1});
        const Face shut = face("xiaozui");
        for (const Face& other : {face("xiaozui_xiao"), face("dazui")}) {
            EXPECT_NEAR(other.head.max.y, shut.head.max.y, stillness()) << "patient " << patient << " crown";
            EXPECT_NEAR(other.eyes, shut.eyes, stillness()) << "patient " << patient << " eyes";
        }
        EXPECT_GE(shareInView(shut.head), room.shutShare) << "patient " << patient << " shut";
        EXPECT_GE(shareInView(face("xiaozui_xiao").head), room.shutShare)
            << "patient " << patient << " smiling";
        EXPECT_GE(shareInView(face("dazui").head), room.openShare) << "patient " << patient << " open";
    }
}

TEST_P(OneHeadInTheChair, TheArrowPointsUpAtTheShutMouthWhereATapOpensIt) {
    for (int patient = 1; patient <= BingRenId::kCount; ++patient) {
        seat(patient, {1});
        game().wait(kArrowSeconds);
        const Rect arrow = game().node("tishiquan_head").worldBox();
        // The arrow points up, so its tip is the middle of its upper edge.
        const Vec2 tip{arrow.centre().x, arrow.max.y};
        const Face shut = face("xiaozui");
        const float chin = shut.head.min.y;
        // Places the tip in the lower half of the stretch from eyes to chin: with the eyes at 700
        // and the chin at 500 it must lie between 500 and 600.
        EXPECT_LT(tip.y, (shut.eyes + chin) / 2) << "patient " << patient << " points above the mouth";
        EXPECT_GT(tip.y, chin) << "patient " << patient << " points below the chin";
        // Taps the spot on the screen and not the mouth's node, so the test fails if the arrow
        // leads the child to a place that does not react.
        finger().tap(tip);
        EXPECT_TRUE(game().shows("dazui")) << "patient " << patient;
    }
}

// Phones show the whole head. On tablets the open mouth, which the treatments need where it is, holds the
// head too high for all of it.
constexpr float kWhole = 1;
// The shares are lower limits, not expected values, so a layout that shows more of the head still
// passes.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OneHeadInTheChair,
    testing::Values(HeadRoom{{680, 1210}, false, kWhole, kWhole}, HeadRoom{{680, 1210}, true, kWhole, kWhole},
                    HeadRoom{{720, 1600}, false, kWhole, kWhole}, HeadRoom{{720, 1600}, true, kWhole, kWhole},
                    HeadRoom{{800, 1280}, false, 0.8F, 0.8F}, HeadRoom{{800, 1280}, true, 0.8F, 0.8F},
                    HeadRoom{{768, 1024}, false, 2 / 3.0F, 0.75F}, HeadRoom{{768, 1024}, true, 0.5F, 0.65F},
                    HeadRoom{{1536, 2048}, false, 2 / 3.0F, 0.75F},
                    HeadRoom{{1536, 2048}, true, 0.6F, 0.65F}),
    [](const auto& test) {
        const HeadRoom& room = test.param;
        // Gives names such as "768x1024Banner". GoogleTest wants them unique and without
        // punctuation, and the casts to int avoid the decimal point that to_string writes for a
        // float.
        return std::to_string(static_cast<int>(room.size.width)) + "x" +
               std::to_string(static_cast<int>(room.size.height)) + (room.hasBanner ? "Banner" : "");
    });

} // namespace
} // namespace veltrow
