#pragma once

#include "kit/tables/TableService.h"

namespace Ostrel {

// Makes a table of a type from what the loader finds at a path. The source is released once the table exists.
class ITableService {
public:
    using Loader = TableService::IAssetLoader;

    virtual ~ITableService() = default;

    virtual std::shared_ptr<ITable> Load(const Engine::Type& type, const std::string& path, Loader& loader) = 0;
    virtual Engine::Task<std::shared_ptr<ITable>> LoadAsync(const Engine::Type* type, std::string path,
                                                            std::shared_ptr<Loader> loader) = 0;
    virtual void UnLoad(std::shared_ptr<ITable> table);
};

// From packed table assets. A missing one gives an empty table and a logged error.
class AssetTableServiceImpl final : public ITableService {
public:
    std::shared_ptr<ITable> Load(const Engine::Type& type, const std::string& path, Loader& loader) override;
    Engine::Task<std::shared_ptr<ITable>> LoadAsync(const Engine::Type* type, std::string path,
                                                    std::shared_ptr<Loader> loader) override;
};

// From JSON text, which LoadAsync parses off the main thread. A missing text gives no table.
class JsonTableServiceImpl final : public ITableService {
public:
    std::shared_ptr<ITable> Load(const Engine::Type& type, const std::string& path, Loader& loader) override;
    Engine::Task<std::shared_ptr<ITable>> LoadAsync(const Engine::Type* type, std::string path,
                                                    std::shared_ptr<Loader> loader) override;
};

}
