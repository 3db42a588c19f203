#pragma once

#include "engine/async/Task.h"
#include "kit/tables/TableHolder.h"

namespace Ostrel {

class ITableService;

// Loads the tables of a holder by phase. Nothing is caught: a failure leaves the table being loaded absent.
class TableService {
public:
    enum class TableAssetType { Asset, Json };

    class IAssetLoader {
    public:
        virtual ~IAssetLoader() = default;

        // Null when the load fails.
        virtual std::shared_ptr<Engine::Asset> LoadAsset(const std::string& key, const Engine::Type& type) = 0;
        virtual Engine::Task<std::shared_ptr<Engine::Asset>> LoadAssetAsync(std::string key,
                                                                            const Engine::Type* type) = 0;
        virtual void Release(const std::shared_ptr<Engine::Asset>& asset) = 0;
    };

    // An asset type that is neither of the two keeps the back end, and replaces the loader all the same.
    static void Initialize(std::shared_ptr<IAssetLoader> assetLoader, TableAssetType assetType);

    // A table that is asked for again is replaced by a fresh one.
    static void LoadTables(TableHolder& holder, TableLoadFlag loadFlag);
    // The holder must outlive the task.
    static Engine::Task<> LoadTablesAsync(TableHolder* holder, TableLoadFlag loadFlag);
    static void UnLoadTables(TableHolder& holder, TableLoadFlag loadFlag);

    static std::shared_ptr<ITable> Load(const Engine::Type& type, const std::string& tablePathWithoutExtension);
    static Engine::Task<std::shared_ptr<ITable>> LoadAsync(const Engine::Type& type,
                                                           std::string tablePathWithoutExtension);
    static void UnLoad(std::shared_ptr<ITable> table);

    template <class T>
    static std::shared_ptr<T> LoadTable(const std::string& tablePathWithoutExtension) {
        return std::static_pointer_cast<T>(Load(T::StaticType(), tablePathWithoutExtension));
    }

    // No table has an override.
    static std::shared_ptr<ITable> LoadOverride(const TableHolder& /*holder*/,
                                                const std::string& /*filePathWithoutExtension*/) {
        return nullptr;
    }
    // One that can neither be made nor derived from.
    template <class T>
    static constexpr bool IsStaticClass() {
        return std::is_abstract_v<T> && std::is_final_v<T>;
    }

private:
    static std::vector<TableSlot*> Select(TableHolder& holder, TableLoadFlag loadFlag);
    static void Store(TableSlot& slot, std::shared_ptr<ITable> table);
    static ITableService& Implementation();

    static inline std::shared_ptr<ITableService> _implementation;
    static inline std::shared_ptr<IAssetLoader> _assetLoader;
};

}
