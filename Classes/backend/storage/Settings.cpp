#include "backend/storage/Settings.h"

#include "backend/storage/Storage.h"
#include "utils/Codec.h"

namespace vyr {

void Settings::save_Internal() {
    // A write that the disk refused is made again by the next save, changed or not.
    if (mFileName.empty() || (!mDirty && !Storage::getInstance()->hasFailed(mFileName))) {
        return;
    }
    std::string text;
    Codec::convert(mValues, text);
    mDirty = !Storage::getInstance()->saveData(mFileName, text);
}

void Settings::load_Internal() {
    std::string text;
    if (Storage::getInstance()->readData(mFileName, text)) {
        Codec::convert(text, mValues);
    }
}

void Settings::reset(std::string fileName) {
    mFileName = std::move(fileName);
    mValues.clear();
    mDirty = true;
}

} // namespace vyr
