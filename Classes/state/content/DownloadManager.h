#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

class NetworkIO;

// How much of a download has arrived, in bytes.
struct DownloadProgress {
    std::uint64_t loaded = 0;
    std::uint64_t total = 0;
};

// Fetches whole files over HTTP(S) into memory, one at a time and in order, on a thread of its own.
class DownloadManager {
public:
    // The data is empty after a failure.
    using Completion = std::function<void(const std::string& data, bool success)>;
    using Progress = std::function<void(const DownloadProgress&)>;

    // A longer body fails the download.
    static constexpr std::uint64_t kMaxBytes = 128 << 20;

    static DownloadManager* getInstance();
    // Abandons the downloads that are running or queued.
    ~DownloadManager();

    // Both functions run on the game thread, and either may be empty. Progress is only reported for a body
    // whose length was announced. With `reportFailure`, analytics hears of a failure while online.
    void download(const std::string& url, Completion onComplete, Progress onProgress, bool reportFailure);

private:
    class Task;

    DownloadManager();

    std::stop_source exiting;
    std::unique_ptr<NetworkIO> worker;
};
