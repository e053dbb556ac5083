/*
 * Stores the service's records in one SQLite database: methods bind their arguments to SQL
 * statements and turn rows of text back into the header's types. The `accounts` table is the root.
 * Tables that refer to it need the account's row first, which openAccount and restoreAccount see
 * to, and lose their rows by cascade when erase deletes it. An account has a user record once it
 * has a row in `fields`. Transactions nest, so a caller can join several calls into one unit.
 */
#include "server/Books.h"

#include "server/Database.h"
#include "server/SetAside.h"
#include "server/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace server {

namespace {

// Inbox ids count up and are never used twice, so that a late "accept" cannot hit a newer item.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, demo INTEGER DEFAULT 0, welcomed INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS identities (
        account TEXT REFERENCES accounts ON DELETE CASCADE, provider TEXT, external TEXT,
        PRIMARY KEY (provider, external));
    CREATE TABLE IF NOT EXISTS tokens (account TEXT REFERENCES accounts ON DELETE CASCADE, access TEXT, refresh TEXT);
    CREATE TABLE IF NOT EXISTS fields (
        account TEXT REFERENCES accounts ON DELETE CASCADE, key TEXT, value TEXT, PRIMARY KEY (account, key));
    CREATE TABLE IF NOT EXISTS purchases (
        account TEXT REFERENCES accounts ON DELETE CASCADE, product TEXT, quantity INTEGER,
        PRIMARY KEY (account, product));
    CREATE TABLE IF NOT EXISTS scores (
        account TEXT REFERENCES accounts ON DELETE CASCADE, map INTEGER, level INTEGER, points INTEGER, keys INTEGER,
        PRIMARY KEY (account, map, level));
    CREATE TABLE IF NOT EXISTS challenges (
        account TEXT REFERENCES accounts ON DELETE CASCADE, map INTEGER, key TEXT, value TEXT,
        PRIMARY KEY (account, map, key));
    CREATE TABLE IF NOT EXISTS inbox (
        id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER, sender TEXT,
        account TEXT REFERENCES accounts ON DELETE CASCADE, type TEXT, value INTEGER);
    CREATE TABLE IF NOT EXISTS reports (account TEXT REFERENCES accounts ON DELETE CASCADE, kind INTEGER, fields TEXT);
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT);
    CREATE TABLE IF NOT EXISTS withheld (label TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS notes (key TEXT PRIMARY KEY, value TEXT);
    CREATE TABLE IF NOT EXISTS orders (
        account TEXT REFERENCES accounts ON DELETE CASCADE, id TEXT, outcome TEXT, PRIMARY KEY (account, id));
    CREATE TABLE IF NOT EXISTS replies (
        account TEXT REFERENCES accounts ON DELETE CASCADE, request TEXT, status INTEGER, headers TEXT, body TEXT,
        PRIMARY KEY (account, request));
)";

constexpr std::size_t kAccountIdBytes = 8;
/// Enough for every device of one player; a device whose tokens were dropped just asks for new ones.
constexpr int kTokenPairsKept = 16;
/// The widths in which the client holds amounts and quantities.
constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMaxQuantity = std::numeric_limits<std::int16_t>::max();

using Rows = std::vector<Database::Row>;

std::optional<std::string> firstValue(const Rows& rows) {
    return rows.empty() ? std::nullopt : std::optional{rows.front().front()};
}

std::vector<std::string> firstColumn(const Rows& rows) {
    std::vector<std::string> values;
    for (const auto& row : rows) {
        values.push_back(row.front());
    }
    return values;
}

Fields toFields(const Rows& rows) {
    Fields fields;
    for (const auto& row : rows) {
        fields[row[0]] = row[1];
    }
    return fields;
}

std::unique_ptr<Database> openBooks(const std::filesystem::path& file) {
    auto db = std::make_unique<Database>(file);
    db->script("PRAGMA foreign_keys = ON");
    // Tables that exist are left alone, so a column added to kSchema does not reach them. Inserts
    // that name no columns count on the order there.
    db->transaction([&] { db->script(kSchema); });
    return db;
}

} // namespace

Books::Books(const std::filesystem::path& file) {
    try {
        db = openBooks(file);
    } catch (const Database::Damaged& damage) {
        // The write-ahead log and its index belong to the damaged file, and would be read into a new one.
        const std::string name = file.string();
        setAside({file, name + "-wal", name + "-shm"}, damage.what());
        // The object that held the damaged file is gone by now, destroyed as the exception left
        // openBooks. The new file starts with empty tables; a second failure goes on to the
        // caller.
        db = openBooks(file);
    }
}

Books::~Books() = default;

void Books::transaction(const std::function<void()>& work) {
    db->transaction(work);
}

std::string Books::openAccount(const Identity& identity) {
    std::optional<std::string> account;
    transaction([&] {
        account = findAccount(identity);
        if (!account) {
            account = randomHex(kAccountIdBytes);
            // The account row comes before link, whose row refers to it. If link throws, the
            // transaction takes the account back too.
            restoreAccount(*account);
            link(*account, identity);
        }
    });
    return *account;
}

std::optional<std::string> Books::findAccount(const Identity& identity) const {
    return firstValue(db->run("SELECT account FROM identities WHERE provider = ? AND external = ?",
                              {identity.provider, identity.externalId}));
}

void Books::restoreAccount(const std::string& account) {
    db->run("INSERT OR IGNORE INTO accounts (id) VALUES (?)", {account});
}

std::vector<std::string> Books::players() const {
    // The ids are text, so the table has a separate rowid, which grows with each insert and gives
    // the order of opening.
    return firstColumn(db->run(
        "SELECT id FROM accounts WHERE NOT demo AND id IN (SELECT account FROM fields) ORDER BY rowid"));
}

void Books::markAsDemo(const std::string& account) {
    db->run("UPDATE accounts SET demo = 1 WHERE id = ?", {account});
}

bool Books::isDemo(const std::string& account) const {
    return !db->run("SELECT 1 FROM accounts WHERE id = ? AND demo", {account}).empty();
}

// Test and change are one statement: RETURNING yields a row only if the flag was still 0, so a
// repeated call gets false, as does an unknown account.
bool Books::claimWelcome(const std::string& account) {
    return !db->run("UPDATE accounts SET welcomed = 1 WHERE id = ? AND NOT welcomed RETURNING id", {account})
                .empty();
}

// The values are text, hence the cast. With `now` at 1000, "900" and "1000" are due and "1200" is
// not; "0" and text without leading digits, which casts to 0, fall below the 1 and are not due.
std::vector<std::string> Books::dueForRemoval(std::int64_t now) const {
    return firstColumn(
        db->run("SELECT account FROM fields WHERE key = ? AND CAST(value AS INTEGER) BETWEEN 1 AND ?",
                {field::kRemovalTime, now}));
}

// Inbox items that the account sent to others stay, because `sender` is plain text and no
// reference.
void Books::erase(const std::string& account) {
    db->run("DELETE FROM accounts WHERE id = ?", {account});
}

std::vector<Identity> Books::identities(const std::string& account) const {
    std::vector<Identity> found;
    for (const auto& row :
         db->run("SELECT provider, external FROM identities WHERE account = ? ORDER BY rowid", {account})) {
        found.push_back({row[0], row[1]});
    }
    return found;
}

// The key is the provider with its id, so linking a known identity moves it from its old account
// to this one. An account may have several identities.
void Books::link(const std::string& account, const Identity& identity) {
    db->run("REPLACE INTO identities VALUES (?, ?, ?)", {account, identity.provider, identity.externalId});
}

void Books::addTokens(const std::string& account, const std::string& access, const std::string& refresh) {
    transaction([&] {
        db->run("INSERT INTO tokens VALUES (?, ?, ?)", {account, sha256(access), sha256(refresh)});
        // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. Newest first, the offset
        // skips the 16 pairs to keep, so a seventeenth pair drops the oldest.
        db->run("DELETE FROM tokens WHERE rowid IN "
                "(SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                {account, kTokenPairsKept});
    });
}

std::optional<std::string> Books::accountOfAccessToken(const std::string& token) const {
    return firstValue(db->run("SELECT account FROM tokens WHERE access = ?", {sha256(token)}));
}

std::optional<std::string> Books::accountOfRefreshToken(const std::string& token) const {
    return firstValue(db->run("SELECT account FROM tokens WHERE refresh = ?", {sha256(token)}));
}

// Reaches every account. A NULL equals nothing in SQL, so accountOfAccessToken finds no row, while
// the refresh digests stay and still lead to their accounts.
void Books::revokeAccessTokens() {
    db->run("UPDATE tokens SET access = NULL");
}

bool Books::hasUser(const std::string& account) const {
    return !db->run("SELECT 1 FROM fields WHERE account = ? LIMIT 1", {account}).empty();
}

Fields Books::fields(const std::string& account) const {
    return toFields(db->run("SELECT key, value FROM fields WHERE account = ?", {account}));
}

// An empty map writes nothing and so makes no user record. The account must exist, or the foreign
// key refuses the row and none of the fields is kept.
void Books::setFields(const std::string& account, const Fields& fields) {
    transaction([&] {
        for (const auto& [key, value] : fields) {
            db->run("REPLACE INTO fields VALUES (?, ?, ?)", {account, key, value});
        }
    });
}

std::int64_t Books::number(const std::string& account, const std::string& key) const {
    const auto text =
        firstValue(db->run("SELECT value FROM fields WHERE account = ? AND key = ?", {account, key}));
    return toInteger(text.value_or("")).value_or(0);
}

void Books::add(const std::string& account, const std::string& key, std::int64_t change) {
    // Both parts are first cut to at most 2147483647 either way, so their sum cannot overflow 64
    // bits.
    const auto bounded = [](std::int64_t value) { return std::clamp(value, -kMaxAmount, kMaxAmount); };
    transaction([&] {
        const std::int64_t sum = bounded(number(account, key)) + bounded(change);
        // The sum is cut again: 50 and -80 give 0, and 2147483000 and 1000 give 2147483647. A
        // debit beyond the balance is not refused, so a caller that must refuse it compares with
        // number beforehand.
        setFields(account, {{key, std::to_string(std::clamp<std::int64_t>(sum, 0, kMaxAmount))}});
    });
}

std::optional<SentReply> Books::keptReply(const std::string& account, const std::string& requestId) const {
    const Rows rows = db->run("SELECT status, headers, body FROM replies WHERE account = ? AND request = ?",
                              {account, requestId});
    if (rows.empty()) {
        return std::nullopt;
    }
    return SentReply{std::stoi(rows[0][0]), rows[0][1], rows[0][2]};
}

// A repeated request id gets a new row and counts as the newest. The account's replies beyond 64,
// or beyond 1048576 bytes in total, are then dropped. With 300000 bytes each, the running totals
// are 300000, 600000, 900000 and 1200000, so the fourth and older ones go. A newest reply of
// 2000000 bytes stays, but the older ones go. The casts to BLOB make LENGTH count bytes instead of
// characters.
void Books::keepReply(const std::string& account, const std::string& requestId, const SentReply& reply) {
    transaction([&] {
        db->run("REPLACE INTO replies VALUES (?, ?, ?, ?, ?)",
                {account, requestId, reply.status, reply.headers, reply.body});
        // Newest first, with the bytes of each and of those before it.
        db->run("DELETE FROM replies WHERE rowid IN (SELECT rowid FROM (SELECT rowid, "
                "ROW_NUMBER() OVER newestFirst AS place, "
                "SUM(LENGTH(CAST(headers AS BLOB)) + LENGTH(CAST(body AS BLOB))) OVER newestFirst AS bytes "
                "FROM replies WHERE account = ? WINDOW newestFirst AS (ORDER BY rowid DESC)) "
                "WHERE place > ? OR (place > 1 AND bytes > ?))",
                {account, kRepliesKept, static_cast<std::int64_t>(kRepliesKeptBytes)});
    });
}

std::optional<std::string> Books::orderOutcome(const std::string& account, const std::string& orderId) const {
    return firstValue(db->run("SELECT outcome FROM orders WHERE account = ? AND id = ?", {account, orderId}));
}

void Books::recordOrder(const std::string& account, const std::string& orderId, const std::string& outcome) {
    db->run("INSERT OR REPLACE INTO orders VALUES (?, ?, ?)", {account, orderId, outcome});
}

std::map<std::string, int> Books::purchases(const std::string& account) const {
    std::map<std::string, int> owned;
    for (const auto& row : db->run("SELECT product, quantity FROM purchases WHERE account = ?", {account})) {
        owned[row[0]] = std::stoi(row[1]);
    }
    return owned;
}

void Books::addPurchase(const std::string& account, const std::string& product, int change) {
    transaction([&] {
        // The numbered ?3 serves both as the first quantity and as the change to a stored one: 5
        // and -2 give 3.
        db->run("INSERT INTO purchases VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET quantity = min(quantity "
                "+ ?3, ?4)",
                {account, product, change, kMaxQuantity});
        // A change that uses up the stock, or a negative one to a product not owned, leaves 0 or
        // less; the row goes before the transaction ends.
        db->run("DELETE FROM purchases WHERE account = ? AND quantity <= 0", {account});
    });
}

std::vector<Score> Books::scores(const std::string& account, int map) const {
    std::vector<Score> found;
    for (const auto& row :
         db->run("SELECT level, points, keys FROM scores WHERE account = ? AND map = ? ORDER BY level",
                 {account, map})) {
        found.push_back({std::stoi(row[0]), std::stoll(row[1]), std::stoi(row[2])});
    }
    return found;
}

// In SQLite, max with two arguments compares values within one row. With 900 points and 3 keys
// stored, a new 1200 with 1 key leaves 1200 and 3.
void Books::addScore(const std::string& account, int map, const Score& score) {
    db->run("INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT DO UPDATE SET points = max(points, ?4), keys = max(keys, ?5)",
            {account, map, score.level, score.points, score.keys});
}

Fields Books::challenge(const std::string& account, int map) const {
    return toFields(
        db->run("SELECT key, value FROM challenges WHERE account = ? AND map = ?", {account, map}));
}

void Books::setChallenge(const std::string& account, int map, const Fields& fields) {
    transaction([&] {
        for (const auto& [key, value] : fields) {
            db->run("REPLACE INTO challenges VALUES (?, ?, ?, ?)", {account, map, key, value});
        }
    });
}

std::vector<InboxItem> Books::inbox(const std::string& account) const {
    std::vector<InboxItem> items;
    for (const auto& row : db->run(
             "SELECT id, kind, sender, type, value FROM inbox WHERE account = ? ORDER BY id", {account})) {
        items.push_back({row[0], InboxKind{std::stoi(row[1])}, row[2], account, row[3], std::stoll(row[4])});
    }
    return items;
}

// A NULL id lets SQLite pick the next one; `item.id` is ignored. RETURNING hands back one row for
// the insert, so the dereference has a value.
std::string Books::deliver(const InboxItem& item) {
    return *firstValue(db->run("INSERT INTO inbox VALUES (NULL, ?, ?, ?, ?, ?) RETURNING id",
                               {static_cast<int>(item.kind), item.from, item.to, item.type, item.value}));
}

void Books::removeFromInbox(const std::string& id) {
    db->run("DELETE FROM inbox WHERE id = ?", {id});
}

std::vector<Report> Books::reports(ReportKind kind) const {
    std::vector<Report> found;
    for (const auto& row : db->run("SELECT account, fields FROM reports WHERE kind = ? ORDER BY rowid",
                                   {static_cast<int>(kind)})) {
        found.push_back({row[0], nlohmann::json::parse(row[1]).get<Fields>()});
    }
    return found;
}

// The fields become one JSON object, which reports parses back. dump throws on text that is not
// valid UTF-8, before the insert starts.
void Books::addReport(ReportKind kind, const Report& report) {
    db->run("INSERT INTO reports VALUES (?, ?, ?)",
            {report.account, static_cast<int>(kind), nlohmann::json(report.fields).dump()});
}

Fields Books::settingOverrides() const {
    return toFields(db->run("SELECT key, value FROM settings"));
}

// Overrides that `values` does not name stay, and no method here takes one away again.
void Books::overrideSettings(const Fields& values) {
    transaction([&] {
        for (const auto& [key, value] : values) {
            db->run("REPLACE INTO settings VALUES (?, ?)", {key, value});
        }
    });
}

std::vector<std::string> Books::withheldPackages() const {
    return firstColumn(db->run("SELECT label FROM withheld"));
}

// Unlike overrideSettings this replaces the whole list, and an empty one clears it. The
// transaction brings the old list back on a failure. REPLACE lets a label come twice, where a
// plain INSERT would break the primary key.
void Books::withholdPackages(const std::vector<std::string>& labels) {
    transaction([&] {
        db->run("DELETE FROM withheld");
        for (const std::string& label : labels) {
            db->run("REPLACE INTO withheld VALUES (?)", {label});
        }
    });
}

std::optional<std::string> Books::note(const std::string& key) const {
    return firstValue(db->run("SELECT value FROM notes WHERE key = ?", {key}));
}

void Books::setNote(const std::string& key, const std::string& value) {
    db->run("REPLACE INTO notes VALUES (?, ?)", {key, value});
}

} // namespace server
