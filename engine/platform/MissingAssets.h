#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class AssetKind { Picture, Frame, Sound, Text, File };

std::string_view toString(AssetKind kind);

// Says that something the game asked for is absent. Probing for an optional file is not a miss.
// May be called from any thread.
void reportMissing(AssetKind kind, std::string_view name);

// Replaces the one listener, which is called on the reporting thread. Without one, misses are logged.
using MissingAssetListener = std::function<void(AssetKind kind, std::string_view name)>;
void setMissingAssetListener(MissingAssetListener listener);

} // namespace engine
