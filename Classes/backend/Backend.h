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
    // Ends the network thread at once; writes that are still unsent wait on disk for the next run.
    // A host calls this before it takes down what that thread may use, such as the log's shell.
    void stop();

private:
    Backend();
    ~Backend();

    std::unique_ptr<BackendState> mState;
};

} // namespace vyr
