/*
 * Passes a report of a missing asset to the one process-wide listener, or to the log when none is
 * set.
 */
#include "engine/platform/MissingAssets.h"

#include "engine/platform/Guarded.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace engine {

std::string_view toString(AssetKind kind) {
    switch (kind) {
    case AssetKind::Picture: return "picture";
    case AssetKind::Frame: return "frame";
    case AssetKind::Sound: return "sound";
    case AssetKind::Text: return "text";
    // Shares the return below with values outside the enumeration.
    case AssetKind::File: break;
    }
    return "file";
}

void reportMissing(AssetKind kind, std::string_view name) {
    // Copied, so that the listener runs without the lock and may itself report a miss or replace
    // the listener.
    const MissingAssetListener listener = *processWide<MissingAssetListener>().lock();
    if (listener) {
        listener(kind, name);
    } else {
        platformLog(LogPriority::Warning, "assets", fmt::format("Missing {} \"{}\"", toString(kind), name));
    }
}

void setMissingAssetListener(MissingAssetListener listener) {
    *processWide<MissingAssetListener>().lock() = std::move(listener);
}

} // namespace engine
