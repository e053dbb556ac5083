#pragma once

#include "server/Content.h"

namespace server {

/// Gives each demo friend an account with a name and scores, unless the books already hold it.
void enrolDemoFriends(Books& books, const std::vector<DemoFriend>& friends);
/// Puts the friends' gifts and requests into the inbox, once for each account.
void welcome(Books& books, const std::vector<DemoFriend>& friends, const std::string& account);

} // namespace server
