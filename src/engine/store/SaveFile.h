#pragma once

#include "engine/store/Store.h"

#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace veltrow {

/// The SQLite file behind Store: one table of key, type and value. Every failure is thrown as an Error.
class SaveFile {
public:
    struct Error : std::runtime_error {
        Error(const char* message, bool isBusy) : std::runtime_error(message), busy(isBusy) {}
        bool busy; ///< Another process holds the file, which may well be sound.
    };

    /// Creates the file and its folder when they are missing.
    explicit SaveFile(const std::string& path);

    /// Leaves out the rows that hold anything but a 32-bit integer.
    StoredValues read();
    /// One transaction.
    void write(const StoredValues& values);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const char* sql);
    void execute(const char* sql);
    int check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

} // namespace veltrow
