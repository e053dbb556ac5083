#pragma once

#include "backend/storage/User.h"

#include <list>
#include <string>

namespace vyr {

// The device's users, one of whom is current. Users are never removed, so pointers to them last the run.
// Every change is saved at once. Game thread only.
class UserManager {
public:
    static UserManager* getInstance();
    // A fresh local id.
    static std::string getUID();

    // Never null: a device without an active user gets a new one.
    User* getCurrentUser();
    // The new user does not become current.
    User* createUser();

    // These give null for an id that is not listed.
    User* switchUser(const std::string& userId);
    User* getUser(const std::string& userId);
    User* getUserByCorvexId(const std::string& corvexId);

    // An empty id unlinks. False when the id is unfit to be stored or the file could not be written.
    bool linkCorvexId(User* user, const std::string& id);
    bool linkAppleId(User* user, const std::string& id);
    bool linkFacebookId(User* user, const std::string& id);

    void load();
    bool save() const;

private:
    UserManager();

    static User parseUser(const std::string& record);
    void rebuildLostUser();
    bool link(std::string& field, const std::string& id);

    User* mCurrentUser = nullptr;
    std::list<User> mUsers;
};

} // namespace vyr
