/*
 * Runs a loop that sleeps until a task arrives and checks `stopped` only between tasks.
 */
#include "app/NetworkIO.h"

std::unique_ptr<NetworkIO> NetworkIO::createNetworkIO() {
    auto io = std::make_unique<NetworkIO>();
    io->start();
    return io;
}

NetworkIO::~NetworkIO() {
    stopAndJoin();
}

void NetworkIO::run() {
    while (!stopped) {
        // A fresh object each round frees the finished task's captures before the next wait.
        Task task;
        tasks.wait_and_pop(task);
        task();
    }
}
