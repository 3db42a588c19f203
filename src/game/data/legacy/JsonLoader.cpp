/*
 * Fetches a table's text by its name and decrypts it if it carries the header. The returned
 * optional holds the text, while result tells a missing file from a failed decryption. Turning the
 * text into objects happens later, in Load, so errors in the JSON are not caught here.
 */
#include "game/data/legacy/JsonLoader.h"

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/legacy/DesEncrypt.h"

ENGINE_DESCRIBE(JsonLoaderSettings, Engine::Asset) {
    ENGINE_FIELDS(publicKey, secretKey);
}

namespace {

std::shared_ptr<Engine::TextAsset> LoadAssetByPath(const std::string& path) {
    try {
        // Probing for a table's numbered files always ends on one that is not there, which is no error.
        Engine::Content& content = Engine::Content::Get();
        return content.Locate(path).empty() ? nullptr : content.Load<Engine::TextAsset>(path);
    } catch (const std::exception& error) {
        // A file that exists but fails to load also ends as null, and LoadText then reports it as
        // NotFoundFile.
        Engine::Log::Error("{}, Failed Load Resource", error.what());
        return nullptr;
    }
}

}

std::optional<std::string> JsonLoader::LoadText(const std::string& tableName, DataLoadResult& result) {
    const auto asset = LoadAssetByPath(Engine::Format(addressableRoot, tableName));
    // Success is provisional here: a failed decryption below replaces it with ParsingFail.
    result = asset ? DataLoadResult::Success : DataLoadResult::NotFoundFile;
    if (!asset)
        return std::nullopt;
    if (!IsEncrypted(asset->Text))
        return asset->Text;
    try {
        const auto settings = JsonLoaderSettings::Instance();
        return DesEncrypt::Decryptor(settings->publicKey, settings->secretKey).Decrypt(header, asset->Text);
    } catch (const std::exception& error) {
        result = DataLoadResult::ParsingFail;
        Engine::Log::Error("({}) Json Load Exception : {}", tableName, error.what());
        return std::nullopt;
    }
}
