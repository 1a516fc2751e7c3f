/*
 * Keeps settings in an SQLite table, one row for each key. Opening, preparing, stepping and plain
 * statements pass their result codes through check(), which throws on failure. Statements are
 * locals, so they are finalized before the connection that they belong to closes.
 */
#include "engine/store/SaveFile.h"

#include <sqlite3.h>

#include <filesystem>

namespace veltrow {

namespace {

/// Only reading waits for a lock: it happens once, at start-up, while a write would stall a frame.
constexpr int kReadPatienceMs = 1000;

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT, value)";
// The type test gives 1 or 0, and a null type reads as 0, an integer. Null keys are left out
// because read() makes a string of each, and larger numbers because sqlite3_column_int would cut
// them to 32 bits.
constexpr const char* kSelect =
    "SELECT key, type = 'bool', value FROM settings WHERE typeof(key) = 'text' AND "
    "typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647";
constexpr const char* kReplace = "REPLACE INTO settings (key, type, value) VALUES (?, ?, ?)";

} // namespace

SaveFile::SaveFile(const std::string& path) : db_(nullptr, sqlite3_close) {
    std::error_code ignored; // Opening reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    sqlite3* db = nullptr;
    const int result = sqlite3_open(path.c_str(), &db);
    // SQLite usually hands back a connection even when opening fails. It must be closed, and
    // check() takes the message from it, so it is stored before the check.
    db_.reset(db);
    check(result);
}

StoredValues SaveFile::read() {
    sqlite3_busy_timeout(db_.get(), kReadPatienceMs);
    execute(kCreate);
    StoredValues values;
    const Statement rows = prepare(kSelect);
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        const bool isBool = sqlite3_column_int(rows.get(), 1) != 0;
        const int number = sqlite3_column_int(rows.get(), 2);
        values[key] = isBool ? StoredValue(number != 0) : StoredValue(number);
    }
    return values;
}

void SaveFile::write(const StoredValues& values) {
    // Takes the write lock at once, so a file locked by another process fails here, before any row
    // is touched. A later failure can leave the transaction open until this SaveFile is destroyed.
    execute("BEGIN IMMEDIATE");
    execute(kCreate);
    const Statement row = prepare(kReplace);
    for (const auto& [key, value] : values) {
        const char* type = std::holds_alternative<bool>(value) ? "bool" : "int";
        // SQLITE_STATIC makes no copy, so the text must outlive the step; the key lives in the
        // caller's map.
        sqlite3_bind_text(row.get(), 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(row.get(), 2, type, -1, SQLITE_STATIC);
        sqlite3_bind_int(row.get(), 3, std::visit([](int number) { return number; }, value));
        check(sqlite3_step(row.get()));
        // A statement that has been stepped must be reset before it takes the next row's values.
        sqlite3_reset(row.get());
    }
    execute("COMMIT");
}

SaveFile::Statement SaveFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void SaveFile::execute(const char* sql) {
    check(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr));
}

int SaveFile::check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw Error(sqlite3_errmsg(db_.get()), result == SQLITE_BUSY);
    }
    return result;
}

} // namespace veltrow
