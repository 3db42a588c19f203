/*
 * Gives each table its asset path and load phase, and passes loading and unloading on to the table
 * service.
 */
#include "game/data/tables/TableDataManager.h"

#include "game/data/tables/TableAssetLoader.h"

namespace Brimlet::Data {

using Ostrel::TableLoadFlag;
using Ostrel::TableService;

namespace {

std::string PathOf(std::string_view name) {
    return "Assets/ResAddressables/Data/Generated/" + std::string(name);
}

}

Ostrel::TableAttribute TableDataManager::AtLaunch(std::string_view name) {
    return {PathOf(name), TableLoadFlag::Phase1};
}

Ostrel::TableAttribute TableDataManager::InBundle(std::string_view name) {
    return {PathOf(name), TableLoadFlag::Phase2};
}

void TableDataManager::Init() {
    TableService::Initialize(std::make_shared<TableAssetLoader>(), TableService::TableAssetType::Asset);
    // Starts from empty tables, both at construction and on a reload.
    TableService::UnLoadTables(*this, TableLoadFlag::All);
}

void TableDataManager::Load(TableLoadFlag tableLoadFlag) {
    TableService::LoadTables(*this, tableLoadFlag);
    _isLoaded = true;
}

void TableDataManager::Reload() {
    // Init must come first, as it would unload what Load brings in. The loaded flag is not lowered
    // in between.
    Init();
    Load(TableLoadFlag::All);
}

}
