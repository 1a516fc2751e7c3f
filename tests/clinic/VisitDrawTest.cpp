/*
 * Checks how a visit is drawn: first which patient comes, then which illnesses that patient has.
 * The managers hold both the input and the result, so each test unlocks patients, calls the draw
 * and reads the managers again. Chance is covered by repeating the draw with many fixed seeds and
 * comparing the set of everything that came up.
 */
#include "clinic/waiting/VisitDraw.h"

#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "support/ClinicTest.h"

namespace veltrow {
namespace {

using Ids = std::set<int>;

class VisitDrawTest : public ClinicTest {
protected:
    static constexpr unsigned kSeeds = 200;

    BingRenManager& patients = BingRenManager::getInstance();
    JiBingManager& illnesses = JiBingManager::getInstance();

    /// Every illness that the patient gets over many visits, each of which must have that many different
    /// ones.
    Ids illnessesOf(int patient, std::size_t count) {
        patients.setXuanZeBingRen(patient);
        Ids all;
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            // A fixed seed per round makes a failure repeatable.
            std::srand(seed);
            drawIllnesses();
            Ids visit(illnesses.xuanZeJiBing.begin(), illnesses.xuanZeJiBing.end());
            EXPECT_EQ(illnesses.xuanZeJiBing.size(), count);
            // The list's length alone would let {3, 3} pass as two illnesses. This has to come
            // before the merge, which moves the entries out of the visit.
            EXPECT_EQ(visit.size(), count);
            all.merge(visit);
        }
        return all;
    }
};

TEST_F(VisitDrawTest, VisitsGrowWithTheClinicAndSuitThePatient) {
    game();
    EXPECT_EQ(illnessesOf(BingRenId::kOfficeWorker, 1), (Ids{1, 2}));
    patients.changeBingRenOpen(BingRenId::kModel);
    EXPECT_EQ(illnessesOf(BingRenId::kModel, 2), (Ids{1, 2, 3, 4}));
    for (int id = BingRenId::kOldMan; id <= BingRenId::kCount; ++id) {
        patients.changeBingRenOpen(id);
    }
    EXPECT_EQ(illnessesOf(BingRenId::kChild, 3), (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    // The cat never gets 2, 4 or 10, although the clinic knows them by now.
    EXPECT_EQ(illnessesOf(BingRenId::kCat, 3), (Ids{1, 3, 5, 6, 7, 8, 9, 11, 12}));
}

TEST_F(VisitDrawTest, NewIllnessesComeFirstAndThoseThatDoNotFitAreDropped) {
    game();
    for (const int id : {BingRenId::kModel, BingRenId::kCat, BingRenId::kOldMan}) {
        patients.changeBingRenOpen(id);
    }
    patients.setXuanZeBingRen(BingRenId::kCat);
    drawIllnesses();
    // The model's arrival makes 3 and 4 new, but 4 does not suit the cat. The next ones that do
    // fill the three places, and what is left over does not wait for a later visit.
    EXPECT_EQ(illnesses.xuanZeJiBing, (std::vector{3, 5, 6}));
    EXPECT_TRUE(illnesses.jiBingXuanZeNew.empty());
}

TEST_F(VisitDrawTest, ADamagedSaveGivesTheTreatableIllnessesThereAre) {
    unlock({BingRenId::kOldMan, BingRenId::kCat});
    options.saved["jibing13_open"] = true;
    game();
    // Three patients would allow two illnesses, but the save opens none beyond the first ones that
    // can be treated. The cat cannot have 2, so its visit shrinks to one instead of repeating it.
    EXPECT_EQ(illnessesOf(BingRenId::kOldMan, 2), (Ids{1, 2}));
    EXPECT_EQ(illnessesOf(BingRenId::kCat, 1), (Ids{1}));
}

TEST_F(VisitDrawTest, ANewcomerOrAPickComesOnceAndThenAnyUnlockedPatient) {
    unlock({BingRenId::kCow});
    game();
    patients.changeBingRenOpen(BingRenId::kCat);
    EXPECT_TRUE(drawPatient());
    EXPECT_EQ(patients.getXuanZeBingRen(), BingRenId::kCat);

    Ids drawn;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        std::srand(seed);
        patients.setXuanZeBingRen(BingRenId::kCow);
        // Set again in each round because one draw uses it up: the first draw must bring the
        // picked cow, and the second is free.
        patients.setIsShouDongXuanZeBingRen(true);
        drawPatient();
        EXPECT_EQ(patients.getXuanZeBingRen(), BingRenId::kCow);
        EXPECT_FALSE(drawPatient());
        drawn.insert(patients.getXuanZeBingRen());
    }
    EXPECT_EQ(drawn, (Ids{BingRenId::kOfficeWorker, BingRenId::kCat, BingRenId::kCow}));
}

} // namespace
} // namespace veltrow
