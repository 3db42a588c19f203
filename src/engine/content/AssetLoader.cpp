/*
 * Keeps a table of loaders by kind and runs them on raw bytes. Loaders register themselves during
 * static initialisation; Run then looks one up, calls it and stamps the address on the result. The
 * loader for settings builds an object of the type named in the JSON and fills it through
 * ContentReader, which loads the assets it refers to and reports those that fail.
 */
#include "engine/content/AssetLoader.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string_view, AssetLoader>& Loaders() {
    // Created on first use, because registrations in other source files may run before this file's
    // own statics are initialised. The keys are views, so each kind must outlive the table, as a
    // string literal does.
    static std::map<std::string_view, AssetLoader> loaders;
    return loaders;
}

std::shared_ptr<Asset> LoadSettings(const AssetSource& source) {
    const Json json = ParseJson(source.Bytes);
    const std::string name = json.is_object() ? json.value("$type", "") : "";
    const Type* type = Type::Find(name, &Asset::StaticType());
    if (!type || !type->Create)
        throw ContentError("$type: \"{}\" does not name one kind of asset", name);

    auto asset = std::static_pointer_cast<Asset>(type->CreateObject());
    // Set before the fields are read, so that OnLoaded can already rely on it; Run sets it again
    // only after the loader returns.
    asset->SetAddress(std::string(source.Address));
    ContentReader reader(source.Library, source.Address);
    // Field by field, so that one mistake does not hide the next.
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        try {
            if (const Field* field = type->FindField(key))
                reader.ReadField(*field, type->InstanceOf(*asset), value);
            else if (key != "$type")
                reader.Fail(fmt::format("{} has no field \"{}\"", type->ShortName(), key));
        } catch (const JsonError& error) {
            source.Library.Report(source.Address, error.what());
        }
    }
    // Runs even if some fields were reported, so it must cope with fields left at their defaults.
    asset->OnLoaded();
    return asset;
}

} // namespace

ENGINE_ASSET_LOADER("Settings", Asset, LoadSettings);

std::shared_ptr<Asset> ContentReader::LoadAsset(const std::string& address, const Type& type) {
    try {
        return _library.Require(address, type);
    } catch (const ContentError& error) {
        // Path() adds the place within the asset. Exceptions other than ContentError pass through
        // to the caller.
        _library.Report(_address, fmt::format("{}: {}", Path(), error.what()));
        return nullptr;
    }
}

void ContentReader::OnFieldRead(const Field& field, const void* value) {
    _library.OnFieldRead(_address, *this, field, value);
}

bool AssetLoader::Register(std::string_view kind, AssetLoader loader) {
    // A kind that is already registered keeps its first loader, and the answer is false.
    return Loaders().emplace(kind, loader).second;
}

const Type* AssetLoader::TypeOfKind(std::string_view kind, std::string_view typeName) {
    // A type name wins over the kind: "Settings" alone gives just Asset, while a name with it
    // gives the concrete type.
    if (!typeName.empty())
        return Type::Find(typeName, &Asset::StaticType());
    const auto found = Loaders().find(kind);
    return found == Loaders().end() ? nullptr : &found->second.AssetType();
}

std::shared_ptr<Asset> AssetLoader::Run(std::string_view kind, const AssetSource& source) {
    const auto found = Loaders().find(kind);
    if (found == Loaders().end())
        throw ContentError("nothing loads the kind \"{}\"", kind);
    std::shared_ptr<Asset> asset = found->second.Load(source);
    if (!asset)
        throw ContentError("it is not a usable {}", kind);
    asset->SetAddress(std::string(source.Address));
    return asset;
}

} // namespace Engine
