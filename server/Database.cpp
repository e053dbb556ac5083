#include "server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {

namespace {

constexpr int kBusyTimeoutMs = 5000;

int bindParameter(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* text = std::get_if<std::string_view>(&parameter)) {
        return sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(),
                                   SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(parameter));
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    // SQLite tells of a folder or a device only that it cannot open it, which would read as a lasting fault.
    if (std::error_code unknown; exists(file, unknown) && !is_regular_file(file, unknown)) {
        throw Damaged{"database: the books are no file"};
    }
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    // With a write-ahead log no request has to wait for the disk.
    script("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;");
    // A file that was cut short reads well until a request reaches the missing pages, so it is looked over
    // whole; the books are small.
    if (const auto findings = run("PRAGMA quick_check"); findings != std::vector<Row>{{"ok"}}) {
        throw Damaged{fmt::format("database: {}", findings.empty() ? "no check" : findings.front().front())};
    }
}

void Database::script(const char* sql) {
    const std::lock_guard lock{mutex};
    check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Parameter> parameters) {
    const std::lock_guard lock{mutex};
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner{statement, sqlite3_finalize};

    int index = 0;
    for (const Parameter& parameter : parameters) {
        check(bindParameter(statement, ++index, parameter));
    }
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(readRow(statement));
    }
    check(status);
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    const std::lock_guard lock{mutex};
    script("SAVEPOINT work");
    try {
        work();
        script("RELEASE work");
    } catch (...) {
        // Unchecked: after some errors SQLite has rolled back by itself, and the first error is the news.
        sqlite3_exec(connection.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) {
        return;
    }
    const std::string message = fmt::format("database: {}", sqlite3_errmsg(connection.get()));
    if (const int kind = status & 0xff; kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB) {
        throw Damaged{message};
    }
    throw std::runtime_error(message);
}

} // namespace server
