#pragma once

#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Owned.h"
#include "engine/storage/Files.h"

namespace Tessarune::Host {

/// One connection to an SQLite file, for one thread at a time. A change survives the program being killed once its call
/// returns; a power cut may take the last few, and never leaves the file damaged. Readers do not wait for writers,
/// and a writer waits a few seconds for another to finish before it fails. Every failure throws FileError.
class Database {
public:
    struct Blob {
        std::string_view bytes;
    };
    using Value = std::variant<std::string_view, int, Blob>;
    using Rows = std::vector<std::vector<std::string>>;

    /// Creates the file if it is missing.
    explicit Database(Path file);

    /// Prepares the statement, binds the values to ?1, ?2 and so on, and gives every column as text.
    Rows Run(const char* statement, std::initializer_list<Value> values = {});

    /// What `changes` runs takes effect together or not at all.
    void InTransaction(const std::function<void()>& changes);

private:
    void Expect(int result, int expected) const;

    Path _file;
    Owned<sqlite3, sqlite3_close> _connection;
};

}  // namespace Tessarune::Host
