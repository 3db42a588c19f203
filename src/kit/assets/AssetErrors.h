/*
 * Defines the errors of the asset service as a small hierarchy, in which each type adds the values
 * that its message was made from.
 */
#pragma once

#include "engine/core/Type.h"
#include "kit/assets/AssetKey.h"

#include <optional>
#include <stdexcept>

// These are handed to AssetService::OnAssetServiceException, never thrown.
namespace Ostrel {

// The common base by which a handler receives them; a dynamic_cast gives access to the fields.
class AssetServiceException : public std::runtime_error {
public:
    explicit AssetServiceException(const std::string& message = {}) : std::runtime_error(message) {}
};

struct InvalidKeyException final : AssetServiceException {
    InvalidKeyException(AssetKey key, const Engine::Type& objectType);

    AssetKey Key;
    // A reference, so the described type must outlive the error.
    const Engine::Type& ObjectType;
};

struct ComponentNotFoundException final : AssetServiceException {
    ComponentNotFoundException(AssetKey key, const std::type_info& componentType);

    // Refers to an object that typeid yields, which lives until the program ends.
    const std::type_info& ComponentType;
    AssetKey Key;
};

struct CatalogUpdateFailedException final : AssetServiceException {
    CatalogUpdateFailedException(const std::string& url, const std::string& catalog);

    std::string URL;
    std::string Catalog;
};

struct AssetScopeDisposedException final : AssetServiceException {
    explicit AssetScopeDisposedException(std::optional<AssetKey> manualKey);

    // Empty if the disposed scope had no manual key.
    std::optional<AssetKey> ManualKey;
};

// Hands it to the service's callback, if there is one.
void Report(const AssetServiceException& error);

} // namespace Ostrel
