/*
 * Builds tables from loaded assets in two ways: by handing a packed table's contents to a new
 * object, or by parsing JSON text into one. Both find the source by adding an extension to the
 * path, make the table through its runtime type, and release the source last. The async forms
 * follow the same steps as the blocking ones.
 */
#include "kit/tables/TableBackEnds.h"

#include "engine/async/ThreadPool.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace Ostrel {
namespace {

using Engine::TextAsset;
using TableTask = Engine::Task<std::shared_ptr<ITable>>;

std::shared_ptr<ITable> CreateTable(const Engine::Type& type) {
    auto table = std::dynamic_pointer_cast<ITable>(type.CreateObject());
    if (!table)
        throw std::logic_error(type.Name + " is no table");
    return table;
}

// Shared by both packed loads. The caller gets a new object instead of the loaded asset, so the
// asset can go back to the loader.
std::shared_ptr<ITable> TakeOver(const std::shared_ptr<Engine::Asset>& asset, const Engine::Type& type,
                                 const std::string& key, ITableService::Loader& loader) {
    auto table = CreateTable(type);
    // A null asset fails this cast just as one that is no table does, and both end with an empty
    // table.
    if (const auto* loaded = dynamic_cast<const ITable*>(asset.get())) {
        // The contents must be taken before the release.
        table->SetTable(loaded->GetTable());
        loader.Release(asset);
    } else {
        Engine::Log::Error("The table {} could not be loaded, so it has no rows", key);
    }
    return table;
}

}

void ITableService::UnLoad(std::shared_ptr<ITable> table) {
    if (table)
        table->Unload();
}

std::shared_ptr<ITable> AssetTableServiceImpl::Load(const Engine::Type& type, const std::string& path, Loader& loader) {
    const std::string key = path + ".asset";
    return TakeOver(loader.LoadAsset(key, type), type, key, loader);
}

// Path and loader come by value, so the suspended task keeps them alive. The type is a bare
// pointer and must outlive the task.
TableTask AssetTableServiceImpl::LoadAsync(const Engine::Type* type, std::string path, std::shared_ptr<Loader> loader) {
    const std::string key = path + ".asset";
    co_return TakeOver(co_await loader->LoadAssetAsync(key, type), *type, key, *loader);
}

std::shared_ptr<ITable> JsonTableServiceImpl::Load(const Engine::Type& type, const std::string& path, Loader& loader) {
    const auto text = std::dynamic_pointer_cast<TextAsset>(loader.LoadAsset(path + ".json", TextAsset::StaticType()));
    if (!text)
        return nullptr;
    auto table = CreateTable(type);
    table->InitializeFromJsonData(text->Text);
    loader.Release(text);
    return table;
}

TableTask JsonTableServiceImpl::LoadAsync(const Engine::Type* type, std::string path, std::shared_ptr<Loader> loader) {
    const auto text =
        std::dynamic_pointer_cast<TextAsset>(co_await loader->LoadAssetAsync(path + ".json", &TextAsset::StaticType()));
    if (!text)
        co_return nullptr;
    auto table = CreateTable(*type);
    // The lambda holds shared pointers to both objects while the worker uses them. The table is
    // returned only after parsing ends, so no caller sees it half filled.
    co_await Engine::RunOnThreadPool([table, text] { table->InitializeFromJsonData(text->Text); });
    loader->Release(text);
    co_return table;
}

}
