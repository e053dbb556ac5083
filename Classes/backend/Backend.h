#pragma once

#include <memory>

namespace vyr {

class BackendState;

// Starts the backend client and keeps it for the run. Everything else goes through BackendDelegate.
class Backend {
public:
    static Backend* getInstance();

    // Opens the current user's stores at once, and begins talking to the server on a later tick.
    // Later calls do nothing.
    void start();

private:
    Backend();
    ~Backend();

    std::unique_ptr<BackendState> mState;
};

} // namespace vyr
