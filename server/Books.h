#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

/// Named values as they travel: numbers in decimal, flags as "1" and "0".
using Fields = std::map<std::string, std::string>;

/// The user fields that the service itself changes.
namespace field {
inline constexpr char kAccount[] = "uid";
inline constexpr char kCoins[] = "ingameCoins";
inline constexpr char kCrystals[] = "ingameMoney";
inline constexpr char kMaxLives[] = "totalLives";
inline constexpr char kRemovalTime[] = "scheduledRemoval";
} // namespace field

/// How someone signs in: a provider ("anonymous", "fb", "apple") and the id there.
struct Identity {
    std::string provider;
    std::string externalId;
    bool operator==(const Identity&) const = default;
};

struct Score {
    int level = 0;
    std::int64_t points = 0;
    int keys = 0;
    bool operator==(const Score&) const = default;
};

enum class InboxKind : int { Gift = 0, Request = 1 };

struct InboxItem {
    std::string id; ///< Given by the books.
    InboxKind kind = InboxKind::Gift;
    std::string from;
    std::string to;
    std::string type;
    std::int64_t value = 0;
};

/// A reply as it was sent, with its header fields and its body as JSON texts.
struct SentReply {
    int status = 0;
    std::string headers;
    std::string body;
    bool operator==(const SentReply&) const = default;
};

enum class ReportKind : int { Feedback = 0, AgeVerification = 1 };

/// Something that a player sent in, kept for people to read.
struct Report {
    std::string account;
    Fields fields;
};

/// Everything that the service remembers, without the rules that requests obey. Usable from any thread.
class Books {
public:
    /// A device sends a request again before any other of its own, so only the other devices of the same
    /// player can come in between.
    static constexpr int kRepliesKept = 64;
    /// What the kept replies of one account may take together. The newest is kept even when it alone takes
    /// more, since a reply to a patch holds the whole user record.
    static constexpr std::size_t kRepliesKeptBytes = std::size_t{1} << 20;

    explicit Books(const std::filesystem::path& file);
    ~Books();

    /// Runs the work as one transaction, which an exception undoes. Transactions nest.
    void transaction(const std::function<void()>& work);

    /// The identity's account, which is opened on first sight. It has no user record yet.
    std::string openAccount(const Identity& identity);
    std::optional<std::string> findAccount(const Identity& identity) const;
    /// Opens an account under an id that a client brings from books that no longer exist.
    void restoreAccount(const std::string& account);
    /// The accounts that have a user record, oldest first, without the demo friends.
    std::vector<std::string> players() const;
    void markAsDemo(const std::string& account);
    bool isDemo(const std::string& account) const;
    /// True the first time that it is asked of an account.
    bool claimWelcome(const std::string& account);
    /// The accounts whose scheduled removal time has come.
    std::vector<std::string> dueForRemoval(std::int64_t now) const;
    /// Forgets all that the player had, and how they signed in.
    void erase(const std::string& account);

    std::vector<Identity> identities(const std::string& account) const;
    void link(const std::string& account, const Identity& identity);

    /// Tokens are kept as digests, so that the file signs nobody in.
    void addTokens(const std::string& account, const std::string& access, const std::string& refresh);
    std::optional<std::string> accountOfAccessToken(const std::string& token) const;
    std::optional<std::string> accountOfRefreshToken(const std::string& token) const;
    void revokeAccessTokens();

    bool hasUser(const std::string& account) const;
    Fields fields(const std::string& account) const;
    /// Writes the given fields and keeps the others. The first one written makes the user record.
    void setFields(const std::string& account, const Fields& fields);
    /// A field as a number; 0 when it is absent or no number.
    std::int64_t number(const std::string& account, const std::string& key) const;
    /// Adds to a numeric field, which never falls below 0.
    void add(const std::string& account, const std::string& key, std::int64_t change);

    /// The reply to the account's request of that id, if one was kept.
    std::optional<SentReply> keptReply(const std::string& account, const std::string& requestId) const;
    /// Keeps the reply of one of the account's requests, beside those of its latest others.
    void keepReply(const std::string& account, const std::string& requestId, const SentReply& reply);

    /// "completed" once the account's order of that id was carried out; a book of an earlier version also
    /// holds the reason why a declined one was not.
    std::optional<std::string> orderOutcome(const std::string& account, const std::string& orderId) const;
    void recordOrder(const std::string& account, const std::string& orderId, const std::string& outcome);

    /// Owned products, with their quantities.
    std::map<std::string, int> purchases(const std::string& account) const;
    /// Adds to a quantity; at 0 the product is no longer owned.
    void addPurchase(const std::string& account, const std::string& product, int change);

    std::vector<Score> scores(const std::string& account, int map) const;
    /// Keeps the higher points and, independently, the higher key count.
    void addScore(const std::string& account, int map, const Score& score);

    Fields challenge(const std::string& account, int map) const;
    void setChallenge(const std::string& account, int map, const Fields& fields);

    /// The items that wait for the account, oldest first.
    std::vector<InboxItem> inbox(const std::string& account) const;
    std::string deliver(const InboxItem& item);
    void removeFromInbox(const std::string& id);

    std::vector<Report> reports(ReportKind kind) const;
    void addReport(ReportKind kind, const Report& report);

    /// Server-set values that take the place of those in the content folder, for every player.
    Fields settingOverrides() const;
    void overrideSettings(const Fields& values);

    /// Packages of the content folder, by id, name or type, that are left out of the package list.
    std::vector<std::string> withheldPackages() const;
    void withholdPackages(const std::vector<std::string>& labels);

    /// The service's own notes, such as the port that it had last time.
    std::optional<std::string> note(const std::string& key) const;
    void setNote(const std::string& key, const std::string& value);

private:
    std::unique_ptr<Database> db;
};

} // namespace server
