#pragma once

#include "kit/assets/AssetService.h"

#include <set>

namespace Ostrel {

// The service's private fields, made anew for each run of the engine.
struct AssetService::State {
    bool _initialized = false;
    Helper _globalAssetHelper;
    Helper _gameAssetHelper;
    Helper _sceneAssetHelper;
    std::map<AssetKey, Helper> _manualHelpers;
    Engine::CancellationSource _cancellationTokenSource;
    int _assetDataMode = 0;
    std::shared_ptr<IAssetDownloader> _serviceBundleDownloader;
    std::vector<std::shared_ptr<IBundleDownloadConfirmation>> _bundleDownloadConfirmations;
    std::string _remotePath;
    // The primary keys of the bundles that the package holds.
    std::set<std::string> _builtinBundles;
    Engine::Connection _quitting;
    Engine::Connection _sceneLoaded;
    Engine::Connection _sceneUnloaded;
};

} // namespace Ostrel
