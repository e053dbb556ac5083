/*
 * Checks who a client is and hands out pairs of tokens. postToken accepts an id proven by its
 * digest, postRefreshToken a refresh token already known to the books, and both end in
 * issueTokens. The header parsing and the identity check are shared with the other endpoints.
 */
#include "server/Text.h"
#include "server/endpoints/Endpoints.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

// Each byte becomes two hexadecimal letters, so a token is 48 letters long.
constexpr std::size_t kTokenBytes = 24;
constexpr std::size_t kMaxIdLength = 128;
/// With this provider the id is that of the account itself.
constexpr char kOwnProvider[] = "corvex";

std::string checkedId(std::string id) {
    // Takes an unsigned char because isalnum is undefined for negative values, which a plain char
    // may hold.
    const auto isAllowed = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
    };
    if (id.empty() || id.size() > kMaxIdLength || !std::ranges::all_of(id, isAllowed)) {
        throw Refusal::malformed();
    }
    return id;
}

/// The credential is "id:digest" in Base64, where the digest is the MD5 of the id and the salt.
std::string provenId(const Call& call) {
    // Text that is not Base64 becomes "", which splits into one piece and is refused just like a
    // wrong digest.
    const auto pieces = split(fromBase64(credentialOf(call.request, "Basic")).value_or(""), ':');
    // The count is checked before pieces[1] is read. An id with a colon in it would make three
    // pieces and is refused.
    if (pieces.size() != 2 || !isSameSecret(pieces[1], md5(pieces[0] + call.options.salt))) {
        throw Refusal::unauthorized();
    }
    return pieces[0];
}

Reply issueTokens(Books& books, const std::string& account) {
    const std::string access = randomHex(kTokenBytes);
    const std::string refresh = randomHex(kTokenBytes);
    books.addTokens(account, access, refresh);
    // "isNew" asks for a user, not for an account, so it can be true for an account that was
    // opened earlier.
    return {envelope("token", {{"userId", account},
                               {"access_token", access},
                               {"refresh_token", refresh},
                               {"isNew", !books.hasUser(account)}})};
}

} // namespace

std::string credentialOf(const Request& request, std::string_view scheme) {
    const auto words = split(request.authorization, ' ');
    // Exactly one space is accepted: two in a row make an empty third word. The scheme must match
    // in case as well.
    if (words.size() != 2 || words[0] != scheme) {
        throw Refusal::unauthorized();
    }
    return words[1];
}

Identity checkedIdentity(std::string provider, std::string externalId) {
    static const std::set<std::string> providers{"anonymous", "apple", "fb", "google"};
    if (!providers.contains(provider)) {
        throw Refusal::malformed();
    }
    return {std::move(provider), checkedId(std::move(externalId))};
}

Reply postToken(const Call& call) {
    const std::string id = provenId(call);
    const std::string provider = parseJson(call.request.body).at("provider");
    // Has to be handled before checkedIdentity, whose list does not hold this provider. For the
    // others the id is an outside one, and openAccount supplies the account it stands for.
    if (provider != kOwnProvider) {
        return issueTokens(call.books, call.books.openAccount(checkedIdentity(provider, id)));
    }
    // A device that outlived its account keeps the id, hears "not_found.user" and sends its user record anew.
    call.books.restoreAccount(checkedId(id));
    return issueTokens(call.books, id);
}

Reply postRefreshToken(const Call& call) {
    // The bearer credential here is the refresh token, not the access token.
    const auto account = call.books.accountOfRefreshToken(credentialOf(call.request, "Bearer"));
    if (!account) {
        throw Refusal::unauthorized();
    }
    return issueTokens(call.books, *account);
}

} // namespace server
