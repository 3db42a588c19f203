#pragma once

#include "kit/tables/TableService.h"

namespace Brimlet::Data {

// Straight from the catalog and in no asset scope, because a table's asset is let go as soon as it is read.
class TableAssetLoader final : public Ostrel::TableService::IAssetLoader {
public:
    std::shared_ptr<Engine::Asset> LoadAsset(const std::string& key, const Engine::Type& type) override;
    Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string key, const Engine::Type* type) override;
    // The pointer was the only hold on it.
    void Release(const std::shared_ptr<Engine::Asset>& /*asset*/) override {}
};

}
