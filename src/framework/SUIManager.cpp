/*
 * Creates the one shared popup counter at its first use.
 */
#include "framework/SUIManager.h"

namespace veltrow {

SUIManager& SUIManager::getInstance() {
    static SUIManager instance;
    return instance;
}

} // namespace veltrow
