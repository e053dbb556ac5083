#pragma once

#include "app/IOThread.h"

#include <memory>

// A worker thread for blocking transfers. It runs its tasks one at a time, in the order they were sent.
class NetworkIO final : public IOThread {
public:
    static std::unique_ptr<NetworkIO> createNetworkIO();

    // Waits for every task sent so far, so it must not be called from one of them.
    ~NetworkIO() override;

private:
    void run() override;
};
