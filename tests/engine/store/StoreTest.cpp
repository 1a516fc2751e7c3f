/*
 * Checks the settings store against real SQLite files, opening the same save again to see what
 * reached the disk. Values are set in memory and written by commit(); after a failure, later
 * commits try again. A second connection plays another program that locks the file, blocks a write
 * or leaves odd values. Damaged files are moved aside, while a locked one is left alone.
 */
#include "engine/store/Store.h"

#include "support/StrictTest.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>

namespace veltrow {
namespace {

/// Another program with the save open.
class Outsider {
public:
    explicit Outsider(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~Outsider() { sqlite3_close(db_); }
    void run(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* db_ = nullptr;
};

class StoreTest : public StrictTest {
protected:
    // The temporary store is destroyed at the end of the statement, and the value is on disk by
    // then without a call to commit().
    void saveCoins(int coins) { Store(path).setInt("coins", coins); }
    // Opens the save afresh, so it sees just what was written; -1 means that there was no value.
    int coinsOnDisk() { return Store(path).getInt("coins", -1); }

    static void commitUntilRetried(Store& store) {
        // A failed save is not tried again at the very next commit, so this makes enough of them
        // to include one retry.
        for (int frame = 0; frame < Store::kRetryFrames; ++frame)
            store.commit();
    }

    const std::string path = folder.file("data/save.db");
};

TEST_F(StoreTest, ValuesReachTheDiskAtTheCommitAndKeepTheirType) {
    Store store(path);
    store.setInt("coins", INT_MIN);
    // The quotes and the semicolon would break an SQL statement pieced together from text.
    store.setBool("it's; \"odd\"", false);
    EXPECT_EQ(store.getInt("coins"), INT_MIN);
    EXPECT_EQ(coinsOnDisk(), -1);

    store.commit();
    const Store reopened(path);
    EXPECT_EQ(reopened.find("coins"), StoredValue(INT_MIN));
    EXPECT_EQ(reopened.find("it's; \"odd\""), StoredValue(false));
    EXPECT_FALSE(reopened.getBool("it's; \"odd\"", true));
    EXPECT_TRUE(reopened.getBool("never written", true));
}

TEST_F(StoreTest, AFrameIsSavedWholeOrNotAtAllAndTriedAgain) {
    saveCoins(100);
    Outsider outsider(path);
    // Refuses the hat row alone. That coins is still 100 on disk afterwards shows that both rows
    // stand or fall together.
    outsider.run("CREATE TRIGGER full BEFORE INSERT ON settings WHEN NEW.key = 'hat' "
                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    Store store(path);
    store.setInt("coins", 40);
    store.setBool("hat", true);
    store.commit();
    commitUntilRetried(store);
    expectProblem("disk full");
    EXPECT_EQ(store.getInt("coins"), 40);
    EXPECT_EQ(coinsOnDisk(), 100);

    outsider.run("DROP TRIGGER full");
    // Nothing is set again here: the store has kept both values for the retry.
    commitUntilRetried(store);
    EXPECT_EQ(coinsOnDisk(), 40);
    EXPECT_TRUE(Store(path).getBool("hat"));
}

TEST_F(StoreTest, ASaveThatCannotBeCreatedIsWrittenOnceItCan) {
    const std::string obstacle = folder.write("data", "a file where the folder should be");
    Store store(path);
    store.setInt("coins", 7);
    store.commit();
    expectProblem(path);

    std::filesystem::remove(obstacle);
    commitUntilRetried(store);
    EXPECT_EQ(coinsOnDisk(), 7);
}

TEST_F(StoreTest, UnreadableSavesAreMovedAsideAndNeverOverwritten) {
    saveCoins(100);
    // With SQLite's default pages of 4096 bytes, the header survives and the second page is cut
    // off, unlike the garbage, which has no header at all.
    const std::string cutShort = folder.read("data/save.db").substr(0, 4200);
    const std::string garbage(5000, 'x');
    for (const std::string& bytes : {cutShort, garbage}) {
        folder.write("data/save.db", bytes);
        saveCoins(3);
        expectProblem("moved it");
        EXPECT_EQ(coinsOnDisk(), 3);
    }
    EXPECT_EQ(folder.read("data/save.db.unreadable"), cutShort);
    // The second file gets a number, so the one moved aside earlier is not overwritten.
    EXPECT_EQ(folder.read("data/save.db.unreadable-2"), garbage);
}

TEST_F(StoreTest, ASaveLockedAtTheStartIsLeftAsItIs) {
    saveCoins(100);
    Outsider outsider(path);
    outsider.run("BEGIN EXCLUSIVE");
    Store store(path);
    expectProblem("will not be saved");

    outsider.run("ROLLBACK");
    // The store could not read the 100 when it opened, so it must not write over it even now that
    // the lock is gone.
    store.setInt("coins", 1);
    store.commit();
    EXPECT_EQ(coinsOnDisk(), 100);
}

TEST_F(StoreTest, ForeignValuesReadAsTheDefaultAndTheOtherTypeIsConverted) {
    saveCoins(5);
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, hence the check for the
    // default. The row without a key must not disturb the others.
    Outsider(path).run("INSERT INTO settings VALUES ('text', 'int', 'lots'), ('real', 'int', 1e30), "
                       "('huge', 'int', 4294967297), ('null', 'bool', NULL), (NULL, 'int', 1), "
                       "('flag', 'bool', 9)");
    const Store store(path);
    for (const char* key : {"text", "real", "huge", "null"})
        EXPECT_EQ(store.getInt(key, 12), 12) << key;
    // The 9 was stored as a bool, so it reads as true and converts to 1.
    EXPECT_EQ(store.getInt("flag"), 1);
    EXPECT_TRUE(store.getBool("coins"));
}

} // namespace
} // namespace veltrow
