#pragma once

#include <optional>
#include <string>

namespace vyr {

// A user whose record is gone while the user's other files are not.
struct LostUser {
    std::string userId;
    std::string corvexId;
};

// The one user that the stored files name without doubt: the files of a single user, a profile among them
// that names its account, and kept tokens of that account. Nothing where the files leave any doubt.
std::optional<LostUser> findLostUser();

} // namespace vyr
