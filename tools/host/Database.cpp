#include "host/Database.h"

#include <fmt/core.h>

namespace Tessarune::Host {
namespace {

// Long enough for an outside reader or a backup to finish a step.
constexpr int kBusyMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const auto* blob = std::get_if<Database::Blob>(&value)) {
        return sqlite3_bind_blob64(statement, index, blob->bytes.data(), blob->bytes.size(), SQLITE_STATIC);
    }
    const auto text = std::get<std::string_view>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

Database::Database(Path file) : _file(std::move(file)) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(_file.c_str(), &connection);
    _connection.reset(connection);
    Expect(result, SQLITE_OK);
    Expect(sqlite3_busy_timeout(_connection.get(), kBusyMilliseconds), SQLITE_OK);
    Run("PRAGMA journal_mode = WAL");
    // With the log, a commit need not wait for the disk: only a checkpoint syncs, and every vote is not one.
    Run("PRAGMA synchronous = NORMAL");
}

Database::Rows Database::Run(const char* statement, std::initializer_list<Value> values) {
    sqlite3_stmt* prepared = nullptr;
    Expect(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr), SQLITE_OK);
    const Owned<sqlite3_stmt, sqlite3_finalize> owner(prepared);
    int index = 0;
    for (const Value& value : values) Expect(Bind(prepared, ++index, value), SQLITE_OK);

    Rows rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, column));
            row.emplace_back(bytes, bytes + sqlite3_column_bytes(prepared, column));
        }
    }
    Expect(result, SQLITE_DONE);
    return rows;
}

void Database::InTransaction(const std::function<void()>& changes) {
    // Takes the lock for writing at once, so that waiting for it is all that a busy database costs.
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back already, so the result says nothing.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Expect(int result, int expected) const {
    if (result == expected) return;
    throw FileError(fmt::format("Cannot use {}: {}", _file.string(), sqlite3_errmsg(_connection.get())));
}

}  // namespace Tessarune::Host
