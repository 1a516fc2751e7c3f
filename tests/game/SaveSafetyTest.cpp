/*
 * Checks that saves survive a killed process and that odd stored values do not stop the game. For
 * the first, a forked child plays and commits every frame while the parent kills it at varied
 * moments, reopens the save and compares its worth with a figure the child kept in shared memory.
 * That figure is raised only after a commit, so it never runs ahead of the file. The second test
 * fills every listed key with one value and plays two visits.
 */
#include "clinic/BingRenManager.h"
#include "decoration/ZhuangShiPinManager.h"
#include "harness/Saves.h"
#include "harness/play/Autoplayer.h"
#include "support/Environment.h"
#include "support/GameTest.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace veltrow {
namespace {

/// The drill is sold at two prices; counting the higher keeps the worth from falling at either.
const std::map<std::string, int> kToolPrices{{"ziwaideng", 200}, {"jieyaji", 300},  {"yaxian", 300},
                                             {"damoqi", 400},    {"shajunji", 600}, {"yagen", 400},
                                             {"yashua", 500},    {"penwu", 600},    {"rongjieye", 500}};

/// The coins plus the price of everything owned. Playing and buying never lower it.
long worthOf(const Store& save) {
    // Buying a tool for 300 out of 20000 leaves 19700 coins and an open flag worth 300, so the sum
    // stays 20000.
    long worth = save.getInt("jinbi");
    const auto count = [&](const std::string& thing, int price) {
        worth += save.getBool(thing + "_open") ? price : 0;
    };
    for (const auto& [tool, price] : kToolPrices) {
        count("gongju" + tool, price);
    }
    for (const BINGREN_TYPE& patient : BingRenManager::getInstance().bingRenList) {
        // A patient that is not for sale adds nothing, since no coins were paid for it.
        count("bingren" + std::to_string(patient.id), BingRenId::isForSale(patient.id) ? patient.need : 0);
    }
    for (const HUAZHUANGPIN_TYPE& item : ZhuangShiPinManager::getInstance().zhuangShiPinList) {
        count("zhuangshipin" + item.iconName + "_" + std::to_string(item.num), item.price);
    }
    return worth;
}

/// What the game tells its killer, through shared memory.
struct Witness {
    /// The starting worth plus everything earned and committed since.
    std::atomic<long> worth;
    // Counts the frames in which the coins fell; set back to zero before each child starts.
    std::atomic<int> purchases;
};

class SaveSafetyTest : public GameTest {
protected:
    [[noreturn]] void playUntilKilled(Witness& witness) {
        Autoplayer player(game(), {.collects = true});
        // The captured coins hold the amount after the previous frame, and the exchange below
        // hands that out while storing the new one.
        game().frame = [&witness, coins = store().getInt("jinbi")]() mutable {
            stage().step();
            const int before = std::exchange(coins, store().getInt("jinbi"));
            // Told before the commit, so that a kill can fall into the write.
            witness.purchases += coins < before ? 1 : 0;
            store().commit();
            // Comes after the commit: a kill in between leaves the save worth more than the
            // witness says, which the test allows. The other order could claim coins that were
            // never written.
            if (coins > before) {
                witness.worth += coins - before;
            }
        };
        // _exit runs no destructors or exit handlers, so the child neither continues into the test
        // runner nor cleans up files the parent still needs.
        _exit(player.playVisits(INT_MAX) ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    /// Every other time at a purchase, and otherwise at any moment.
    void waitForTheMoment(const Witness& witness, bool atPurchase) {
        using namespace std::chrono;
        // Waits at most three seconds for a purchase, or else a random time below 0.4 seconds.
        const auto deadline =
            steady_clock::now() + microseconds(atPurchase ? 3'000'000 : random_() % 400'000);
        while (steady_clock::now() < deadline && !(atPurchase && witness.purchases > 0)) {
            std::this_thread::sleep_for(microseconds(50));
        }
        // Up to half a millisecond more spreads the kills before, into and after the commit.
        std::this_thread::sleep_for(microseconds(random_() % 500));
    }

private:
    std::minstd_rand random_;
};

// The parent never calls game() here, so each forked child can start the game in a process of its
// own.
TEST_F(SaveSafetyTest, AKilledGameLosesNoCoinsAndNothingBought) {
    constexpr int kKillsPerSave = 8;
    // A shared anonymous mapping stays common to both processes after fork; ordinary memory would
    // be copied, and the parent would not see the child's counts.
    auto& witness = *static_cast<Witness*>(
        mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    int killsAtPurchases = 0;
    for (int round = 0; round < fromEnvironment("VELTROW_KILLS", kKillsPerSave); ++round) {
        // Eight rounds share one save, so each child starts from what the last kill left.
        // Twenty-four rounds would use save0.db, save8.db and save16.db.
        if (round % kKillsPerSave == 0) {
            options.save = folder.file("save" + std::to_string(round) + ".db");
            Store fresh(options.save);
            for (const auto& [key, value] :
                 StoredValues{{"yinsi_agree", true}, {"xinshou", 9}, {"jinbi", 20000}}) {
                fresh.set(key, value);
            }
            fresh.commit();
            // Set only for a new save; later rounds keep adding to it.
            witness.worth = worthOf(fresh);
        }
        options.seed = static_cast<unsigned>(round);
        witness.purchases = 0;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            playUntilKilled(witness);
        }
        // Even rounds aim at a purchase, odd ones at any moment.
        waitForTheMoment(witness, round % 2 == 0);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that finished or crashed by itself must not pass for a killed one.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "it ended by itself in round " << round;
        killsAtPurchases += witness.purchases > 0 ? 1 : 0;
        // Opens the file anew. More than the witness is fine, because a commit may have gone
        // unreported; less means a loss.
        ASSERT_GE(worthOf(Store(options.save)), witness.worth) << "round " << round;
    }
    std::printf("%d kills came after a purchase\n", killsAtPurchases);
}

/// Every key that a first visit saves or reads, with one value.
StoredValues everyKeyAs(StoredValue value) {
    StoredValues save;
    for (const char* key :
         {"jinbi", "xinshou", "sound_flag", "pingfen_chuxiannum", "pingfen_ispingfen", "isAuthority",
          "isAuthority2", "zhuangshi_tishi_1", "zhuangshi_tishi_2", "yinsi_agree"}) {
        save[key] = value;
    }
    // Seventeen is the number of medals; the other patterns simply get more ids than there are
    // patients or illnesses.
    for (int id = 1; id <= 17; ++id) {
        for (const char* pattern :
             {"chengjiu#_num", "jibing#_open", "jibing#_new", "bingren#_open", "bingren#_num"}) {
            std::string key = pattern;
            // Puts the id in place of the mark, as in chengjiu3_num.
            save[key.replace(key.find('#'), 1, std::to_string(id))] = value;
        }
    }
    return save;
}

TEST_F(SaveSafetyTest, SavesWithExtremeOrWrongTypedValuesStartAndPlay) {
    int number = 0;
    // Each value goes into numbers and flags alike, so some keys get the wrong type. Every value
    // has a file of its own, so nothing carries over.
    for (const StoredValue value : std::vector<StoredValue>{INT_MAX, INT_MIN, -1, true, false, 2, 4, 7}) {
        SCOPED_TRACE(testing::PrintToString(value));
        options.save = folder.file("save" + std::to_string(++number) + ".db");
        options.saved = everyKeyAs(value);
        inEarlierRun([&] {
            Autoplayer player(game(), {.collects = true});
            EXPECT_TRUE(player.playVisits(2)) << player.whereabouts();
        });
    }
}

} // namespace
} // namespace veltrow
