#pragma once

#include "engine/content/ContentError.h"
#include "engine/core/Asset.h"
#include "engine/core/Json.h"

#include <boost/preprocessor/cat.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Node;

// Where an asset that is being loaded gets the assets that it refers to: the running game's content, or the packer's.
class AssetLibrary {
public:
    virtual ~AssetLibrary() = default;

    // Never null. Throws ContentError.
    virtual std::shared_ptr<Asset> Require(std::string_view key, const Type& type) = 0;
    // Whether Require would find an asset of that key and type, without loading it.
    virtual bool Has(std::string_view key, const Type& type) = 0;
    // A fault that leaves the rest of the asset usable.
    virtual void Report(std::string_view address, std::string_view problem) = 0;
    virtual void OnFieldRead(std::string_view /*address*/, const JsonReader&, const Field&, const void* /*value*/) {}
    // The trial copy of a template, with all its fields read. It is never awakened.
    virtual void OnTemplateBuilt(Node& /*root*/) {}
};

// Reads the fields of one asset. An address that does not resolve is reported and reads as null.
class ContentReader : public JsonReader {
public:
    ContentReader(AssetLibrary& library, std::string_view address) : _library(library), _address(address) {}

    std::shared_ptr<Asset> LoadAsset(const std::string& address, const Type& type) override;
    void OnFieldRead(const Field& field, const void* value) override;

private:
    AssetLibrary& _library;
    std::string_view _address;
};

// What a loader is given.
struct AssetSource {
    std::string_view Address;
    std::string_view Bytes;
    AssetLibrary& Library;

    template <class T>
    std::shared_ptr<T> Require(std::string_view key) const {
        return std::static_pointer_cast<T>(Library.Require(key, T::StaticType()));
    }
    template <class T>
    bool Has(std::string_view key) const {
        return Library.Has(key, T::StaticType());
    }

    // Reads the bytes as JSON into a described value, loading the assets that it names.
    template <class T>
    void Read(T& value) const {
        ContentReader(Library, Address).Read(value, ParseJson(Bytes));
    }
};

// Makes the assets of one kind. It throws on bad input, and also runs in the packer, where there is no platform.
struct AssetLoader {
    TypeGetter AssetType;
    std::shared_ptr<Asset> (*Load)(const AssetSource&);

    static bool Register(std::string_view kind, AssetLoader loader);

    // The type that such an asset loads as; null when the program has none. See ResourceLocation for the names.
    static const Type* TypeOfKind(std::string_view kind, std::string_view typeName);
    // Never null.
    static std::shared_ptr<Asset> Run(std::string_view kind, const AssetSource& source);
};

// At namespace scope in a source file. `Function` takes an AssetSource and gives a shared_ptr to `Class`.
#define ENGINE_ASSET_LOADER(Kind, Class, Function)                                                                     \
    [[maybe_unused]] static const bool BOOST_PP_CAT(assetLoader, __COUNTER__) = ::Engine::AssetLoader::Register(       \
        Kind, {&Class::StaticType, [](const ::Engine::AssetSource& source) -> std::shared_ptr<::Engine::Asset> {       \
                   return Function(source);                                                                            \
               }})

} // namespace Engine
