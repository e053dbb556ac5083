#pragma once

#include <filesystem>

namespace server {

/// The files of a self-signed certificate for the loopback address, which is its own authority.
struct Certificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    /// The folder's certificate, made on first use.
    static Certificate in(const std::filesystem::path& folder);
};

} // namespace server
