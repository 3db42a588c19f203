#pragma once

#include "engine/content/Package.h"
#include "engine/platform/headless/TemporaryFolder.h"

#include <vector>

namespace Testing {

// A few assets written in a test and packed like the real ones. It must outlive the loads.
class TestContent {
public:
    TestContent& AddTemplate(std::string address, std::string json, std::string bundle = "test");
    TestContent& AddScene(std::string address, std::string json, std::string bundle = "test");
    TestContent& AddSettings(std::string address, std::string json, std::string bundle = "test");
    TestContent& AddText(std::string address, std::string text, std::string bundle = "test");
    // Replaces an asset of the same address.
    TestContent& Add(Engine::PackedAsset asset);

    Engine::Package Build() const;
    std::filesystem::path Folder() const { return _folder.Path(); }

    // As the only content there is.
    void Install() const;
    // Over the game's own content. The long keys of code resolve to the same addresses as there.
    void Mount() const;

private:
    Engine::TemporaryFolder _folder;
    std::vector<Engine::PackedAsset> _assets;
};

} // namespace Testing
