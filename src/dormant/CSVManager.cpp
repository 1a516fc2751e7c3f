/*
 * Splits a table twice with the same helper, first into rows and then into fields, and drops the
 * header and the first column.
 */
#include "dormant/CSVManager.h"

#include "engine/files/Files.h"

namespace veltrow {

CSVManager& CSVManager::getInstance() {
    static CSVManager instance;
    return instance;
}

std::vector<std::string> CSVManager::getCSVString(std::string_view text, std::string_view separator) const {
    std::vector<std::string> pieces;
    // "a,,b," gives "a", "" and "b". An empty separator would be found at 0 for ever, so it leaves
    // the text in one piece.
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    if (!text.empty()) {
        pieces.emplace_back(text);
    }
    return pieces;
}

std::vector<CSVManager::Record> CSVManager::getReadCSV(std::string_view file) const {
    if (!files().resolve(file)) {
        return {};
    }
    const std::vector<std::string> rows = getCSVString(files().read(file).value_or(""), "\r\n");
    std::vector<Record> table;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        Record& record = table.emplace_back(getCSVString(rows[row], ","));
        // A blank line has no first column to erase, but stays in the table as an empty record.
        // "7,a,b" becomes "a" and "b".
        if (!record.empty()) {
            record.erase(record.begin());
        }
    }
    return table;
}

} // namespace veltrow
