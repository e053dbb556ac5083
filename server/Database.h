#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// One SQLite connection that threads take turns on. Every failure throws std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    /// Thrown when the file is no database or a damaged one, which no retry can mend.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws Damaged when the file cannot be read to the end.
    explicit Database(const std::filesystem::path& file);

    /// Runs several statements that take no parameters.
    void script(const char* sql);
    /// Runs one statement and returns its rows, every column as text.
    std::vector<Row> run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// Keeps other threads out for the length of the work, and undoes it when it throws. Transactions nest.
    void transaction(const std::function<void()>& work);

private:
    void check(int status) const;

    std::recursive_mutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace server
