/*
 * Makes the shared instance on first use and splits texts.
 */
#include "app/DataManager.h"

namespace veltrow {

DataManager& DataManager::getInstance() {
    static DataManager instance;
    return instance;
}

std::vector<std::string> DataManager::getStringVector(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // An empty separator would be found at 0 forever, so the whole text becomes one piece.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        // "a,,b" split at "," gives end 0 on the second pass, which adds nothing.
        if (end > 0) {
            pieces.emplace_back(text.substr(0, end));
        }
        text.remove_prefix(end == text.npos ? text.size() : end + separator.size());
    }
    return pieces;
}

} // namespace veltrow
