/*
 * Picks a holder's slots by phase and loads, replaces or drops their tables through one shared
 * back end and loader. Initialize must come first, since each load and unload passes through
 * Implementation, which throws until both are set.
 */
#include "kit/tables/TableService.h"

#include "kit/tables/TableBackEnds.h"

namespace Ostrel {

void TableService::Initialize(std::shared_ptr<IAssetLoader> assetLoader, TableAssetType assetType) {
    _assetLoader = std::move(assetLoader);
    if (assetType == TableAssetType::Asset)
        _implementation = std::make_shared<AssetTableServiceImpl>();
    else if (assetType == TableAssetType::Json)
        _implementation = std::make_shared<JsonTableServiceImpl>();
}

void TableService::LoadTables(TableHolder& holder, TableLoadFlag loadFlag) {
    for (TableSlot* slot : Select(holder, loadFlag)) {
        // The move empties the slot before the load starts, so a load that throws leaves no old
        // table behind. An empty slot passes null, which the back end ignores.
        UnLoad(std::move(slot->_table));
        Store(*slot, Load(slot->_type, slot->_attribute.FilePathWithoutExtension));
    }
}

Engine::Task<> TableService::LoadTablesAsync(TableHolder* holder, TableLoadFlag loadFlag) {
    for (TableSlot* slot : Select(*holder, loadFlag)) {
        UnLoad(std::move(slot->_table));
        // Each table is awaited before the next begins, so they load one after another in slot
        // order.
        Store(*slot, co_await LoadAsync(slot->_type, slot->_attribute.FilePathWithoutExtension));
    }
}

void TableService::UnLoadTables(TableHolder& holder, TableLoadFlag loadFlag) {
    for (TableSlot* slot : Select(holder, loadFlag))
        UnLoad(std::move(slot->_table));
}

std::shared_ptr<ITable> TableService::Load(const Engine::Type& type, const std::string& tablePathWithoutExtension) {
    return Implementation().Load(type, tablePathWithoutExtension, *_assetLoader);
}

Engine::Task<std::shared_ptr<ITable>> TableService::LoadAsync(const Engine::Type& type,
                                                              std::string tablePathWithoutExtension) {
    // The task gets its own share of the loader, so a later Initialize cannot destroy it midway.
    return Implementation().LoadAsync(&type, std::move(tablePathWithoutExtension), _assetLoader);
}

void TableService::UnLoad(std::shared_ptr<ITable> table) {
    Implementation().UnLoad(std::move(table));
}

std::vector<TableSlot*> TableService::Select(TableHolder& holder, TableLoadFlag loadFlag) {
    std::vector<TableSlot*> slots = holder._slots;
    // A slot stays if its flags add no bit to the request. Asking for Phase1 | Phase2 (3) keeps a
    // Phase1 slot, as 3 | 1 is 3, and drops a Phase3 slot, as 3 | 4 is 7.
    std::erase_if(slots, [&](const TableSlot* slot) { return (loadFlag | slot->_attribute.LoadFlag) != loadFlag; });
    return slots;
}

// OnLoad runs once the slot holds the table. A null table is stored too, and the slot then reads
// as not loaded.
void TableService::Store(TableSlot& slot, std::shared_ptr<ITable> table) {
    slot._table = std::move(table);
    if (slot._table)
        slot._table->OnLoad();
}

ITableService& TableService::Implementation() {
    if (!_implementation || !_assetLoader)
        throw std::logic_error("The table service has not been initialized");
    return *_implementation;
}

}
