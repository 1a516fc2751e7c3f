/*
 * Builds the values without writing them: flags under keys such as bingren3_open and jibing3_open,
 * with ids counted from 1, beside the coins and tutorial state.
 */
#include "harness/Saves.h"

#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"

namespace veltrow {

StoredValues veteranSave(int coins) {
    constexpr int kTutorialOver = 9;
    StoredValues save{{"yinsi_agree", true}, {"xinshou", kTutorialOver}, {"jinbi", coins}};
    for (int id = 1; id <= BingRenId::kCount; ++id) {
        save["bingren" + std::to_string(id) + "_open"] = true;
    }
    for (int id = 1; id <= JiBingId::kCount; ++id) {
        save["jibing" + std::to_string(id) + "_open"] = true;
    }
    return save;
}

} // namespace veltrow
