/*
 * Returns a cache folder's path; an existing folder is left untouched, so the backup exclusion is
 * set only on creation.
 */
#include "state/content/CacheFolder.h"

#include "utils/FileHelper.h"
#include "utils/SystemUtils.h"

std::string openCacheFolder(const std::string& name) {
    std::string folder = FileHelper::getWritablePath() + name + "/";
    if (!FileHelper::isDirectoryExist(folder)) {
        FileHelper::createDirectory(folder);
        SystemUtils::getInstance()->setDoNotBackup(folder);
    }
    return folder;
}
