#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrow {

/// Reads comma-separated tables. Fields are taken as they stand: no quoting, escaping or trimming.
class CSVManager {
public:
    using Record = std::vector<std::string>;

    static CSVManager& getInstance();

    /// The pieces between the separators, empty ones included, except for an empty last one.
    std::vector<std::string> getCSVString(std::string_view text, std::string_view separator) const;
    /// The rows, which end in CR LF, without the header row and the first column. A missing file has none.
    std::vector<Record> getReadCSV(std::string_view file) const;
};

} // namespace veltrow
