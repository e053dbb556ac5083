#pragma once

#include <string>

// The path of a folder for downloads below the writable path, ending in "/". It is made when missing, and
// then kept out of the device's backups.
std::string openCacheFolder(const std::string& name);
