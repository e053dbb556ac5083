#pragma once

#include "utils/FileHelper.h"
#include "utils/FileWriter.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// Storage as slow as a phone's flash under load: each flush of the file writer takes a while, and is noted
// as the flushed entry's folder and name.
class SlowDisk {
public:
    explicit SlowDisk(std::chrono::milliseconds flushTime = std::chrono::milliseconds{100}) {
        FileWriter::setFlush([this, flushTime](const std::string& path) {
            std::this_thread::sleep_for(flushTime);
            const std::filesystem::path entry{path};
            const std::lock_guard lock{guard};
            flushed.push_back(entry.parent_path().filename().string() + "/" + entry.filename().string());
            return FileHelper::flushToDisk(path);
        });
    }
    ~SlowDisk() {
        FileWriter::getInstance()->finish();
        FileWriter::setFlush({});
    }
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;

    std::vector<std::string> flushes() const {
        const std::lock_guard lock{guard};
        return flushed;
    }

private:
    mutable std::mutex guard;
    std::vector<std::string> flushed;
};

} // namespace test
