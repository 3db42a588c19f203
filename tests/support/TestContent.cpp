/*
 * Gathers assets in memory, packs them on demand and hands the result to the engine's content
 * through a folder of its own. The Add methods chain and only fill the list. Install and Mount
 * each build that list afresh and write it before they name the folder, so an asset added later is
 * not in the folder until one of them runs again.
 */
#include "support/TestContent.h"

#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Json.h"

namespace Testing {

TestContent& TestContent::AddTemplate(std::string address, std::string json, std::string bundle) {
    return Add({std::move(address), "Template", std::move(json), std::move(bundle)});
}

TestContent& TestContent::AddScene(std::string address, std::string json, std::string bundle) {
    return Add({std::move(address), "Scene", std::move(json), std::move(bundle)});
}

TestContent& TestContent::AddSettings(std::string address, std::string json, std::string bundle) {
    // Has to be read before `json` is moved into the asset, which carries the type's name beside
    // the text.
    std::string typeName = Engine::ParseJson(json).at("$type");
    return Add({std::move(address), "Settings", std::move(json), std::move(bundle), std::move(typeName)});
}

TestContent& TestContent::AddText(std::string address, std::string text, std::string bundle) {
    return Add({std::move(address), "Text", std::move(text), std::move(bundle)});
}

TestContent& TestContent::Add(Engine::PackedAsset asset) {
    // Keeps addresses unique. A replacement goes to the end of the list, not to the place of the
    // asset it replaces.
    std::erase_if(_assets, [&](const Engine::PackedAsset& other) { return other.Address == asset.Address; });
    _assets.push_back(std::move(asset));
    return *this;
}

Engine::Package TestContent::Build() const {
    const auto file = std::filesystem::path(BRIMLET_CONTENT_SOURCES) / "addresses.json";
    const Engine::Json prefixes = Engine::ParseJson(Engine::ReadContentFile(file));
    std::vector<Engine::AddressRule> rules;
    for (const auto& [prefix, replacement] : prefixes.items())
        rules.push_back({prefix, replacement});
    return Engine::Package::Build(_assets, rules);
}

void TestContent::Install() const {
    Build().Write(Folder());
    Engine::Content::Get().SetPackageFolder(Folder());
}

void TestContent::Mount() const {
    Build().Write(Folder());
    Engine::Content::Get().Mount(Folder());
}

} // namespace Testing
