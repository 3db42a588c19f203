#pragma once

#include "kit/assets/AssetService.h"

#include <set>

namespace Ostrel {

// One for each run of the engine.
struct AssetService::State {
    bool Initialized = false;
    Helper GlobalAssetHelper;
    Helper GameAssetHelper;
    Helper SceneAssetHelper;
    std::map<AssetKey, Helper> ManualHelpers;
    Engine::CancellationSource CancellationTokenSource;
    int AssetDataMode = 0;
    std::shared_ptr<IAssetDownloader> ServiceBundleDownloader;
    std::vector<std::shared_ptr<IBundleDownloadConfirmation>> BundleDownloadConfirmations;
    std::string RemotePath;
    // The primary keys of the bundles that the package holds.
    std::set<std::string> BuiltinBundles;
    Engine::Connection Quitting;
    Engine::Connection SceneLoaded;
    Engine::Connection SceneUnloaded;
};

} // namespace Ostrel
