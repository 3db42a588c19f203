/*
 * Builds the message of each asset error and passes errors to the callback of the service. The
 * details are also kept as fields, so that a handler need not parse the text.
 */
#include "kit/assets/AssetErrors.h"

#include "engine/core/Log.h"
#include "kit/assets/AssetService.h"

#include <boost/core/demangle.hpp>

namespace Ostrel {

namespace {

// A component may be asked for by an interface, which has no description.
std::string ShortName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Searches backwards from the first "<", so colons in template arguments do not count:
    // Ui::List<Game::Item> becomes List<Game::Item>. With no colon, npos + 1 wraps to 0 and the
    // whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

} // namespace

InvalidKeyException::InvalidKeyException(AssetKey key, const Engine::Type& objectType)
    : AssetServiceException(
          fmt::format("AssetService Exception, Invalid Key {0}, Type {1}", key.RuntimeKey(), objectType.ShortName())),
      Key(key), ObjectType(objectType) {}

ComponentNotFoundException::ComponentNotFoundException(AssetKey key, const std::type_info& componentType)
    : AssetServiceException(
          fmt::format("When creating the object, the specified component could not be found. {0}, {1}",
                      key.RuntimeKey(), ShortName(componentType))),
      ComponentType(componentType), Key(key) {}

CatalogUpdateFailedException::CatalogUpdateFailedException(const std::string& url, const std::string& catalog)
    : AssetServiceException("Catalog update failed. URL: " + url + "/" + catalog), URL(url), Catalog(catalog) {}

AssetScopeDisposedException::AssetScopeDisposedException(std::optional<AssetKey> manualKey)
    : AssetServiceException("Using Disposed AssetScope"), ManualKey(manualKey) {}

void Report(const AssetServiceException& error) {
    // A copy, so the handler may replace the service's callback while it is running.
    if (const auto callback = AssetService::OnAssetServiceException)
        Engine::Guarded([&] { callback(error); });
}

} // namespace Ostrel
