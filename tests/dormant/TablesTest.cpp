/*
 * Checks how table text is cut into records, using small files written on the spot and one that
 * does not exist.
 */
#include "dormant/CSVManager.h"
#include "engine/EngineTest.h"

namespace veltrow {
namespace {

using TablesTest = EngineTest;
using Table = std::vector<CSVManager::Record>;

TEST_F(TablesTest, ATableLosesItsHeaderAndItsFirstColumn) {
    // Only \r\n ends a line, so the second text is all header. A blank line gives an empty record,
    // an empty last field is dropped, and quotes do not protect a comma.
    const std::pair<std::string, Table> cases[] = {
        {"id,name,price\r\n1,apple,5\r\n2,pear,7\r\n", {{"apple", "5"}, {"pear", "7"}}},
        {"id,name\n1,apple\n", {}},
        {"h\r\n3,,9\r\n\r\n4,plum,", {{"", "9"}, {}, {"plum"}}},
        {"h\r\n,\"a, b\"", {{"\"a", " b\""}}},
        {"", {}},
    };
    for (const auto& [text, table] : cases) {
        EXPECT_EQ(CSVManager::getInstance().getReadCSV(folder.write("table.csv", text)), table) << text;
    }
    EXPECT_EQ(CSVManager::getInstance().getReadCSV("absent.csv"), Table{});
}

} // namespace
} // namespace veltrow
