/*
 * Reads rows of key and text from JSON assets into one dictionary per language, and answers
 * lookups from the dictionary that is current. Loading does not select a language:
 * SetLanguageContainer does, and it needs an earlier load that found entries. The current
 * dictionary is a pointer into the map of all languages, which stays valid while languages and
 * texts are added, because a std::map does not move its nodes.
 */
#include "game/data/localization/LocalizeContainer.h"

#include "engine/content/TextAsset.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "kit/assets/AssetService.h"
#include "kit/common/DebugLog.h"

ENGINE_DESCRIBE(LocalizeData) {
    ENGINE_FIELDS(LocalizeKey, value);
}

namespace {

constexpr const char* AddressableRoot = "Assets/ResAddressables/Data/Generated";

std::shared_ptr<Engine::TextAsset> LoadTextAsset(const std::string& rootPath, const std::string& tableName) {
    return Ostrel::AssetService::LoadAsset<Engine::TextAsset>(rootPath + "/" + tableName);
}

}

bool LocalizeContainer::Load(const std::string& targetLanguage, const std::string& tableName, bool merge) {
    std::vector<LocalizeData> entries = LoadParsedJsonString(tableName);
    // A failed read and a table without rows both arrive here as an empty list. Returning before
    // the map is touched keeps a failed load from creating an empty language that
    // SetLanguageContainer would accept.
    if (entries.empty()) {
        DebugLog::LogErrorFormat("#[LocalizationContainer] {0} : {1} parse failed", targetLanguage, tableName);
        return false;
    }

    Dictionary& dictionary = _entireLanguageDic[targetLanguage];
    // Clearing empties the dictionary but keeps its place in the map, so _curLanguageDic may go on
    // pointing at it.
    if (!merge)
        dictionary.clear();
    for (LocalizeData& entry : entries) {
        if (!entry.LocalizeKey.empty())
            dictionary.try_emplace(std::move(entry.LocalizeKey), std::move(entry.value));
    }
    return true;
}

std::vector<LocalizeData> LocalizeContainer::LoadParsedJsonString(const std::string& tableName) {
    try {
        const auto asset = LoadTextAsset(AddressableRoot, tableName);
        if (!asset) {
            DebugLog::LogError("#[LocalizationContainer] TextAssetLoadFail : " + tableName);
            return {};
        }
        Engine::JsonReader reader;
        reader.AllowUnknownFields = true;
        reader.IgnoreCase = true;
        Engine::Json array = Engine::ParseJson(asset->Text);
        // Null elements are taken out first, so [null, {...}] reaches the reader as one element. A
        // root that is not an array goes to the reader as it is.
        if (array.is_array())
            std::erase(array.get_ref<Engine::Json::array_t&>(), Engine::Json());

        std::vector<LocalizeData> entries;
        reader.Read(entries, array);
        return entries;
    } catch (const std::exception& error) {
        DebugLog::LogErrorFormat("#[LocalizationContainer]  LoadTextAsset Exception : {0}, {1}", tableName,
                                 error.what());
        return {};
    }
}

bool LocalizeContainer::SetLanguageContainer(const std::string& targetLanguage) {
    const auto found = _entireLanguageDic.find(targetLanguage);
    if (found == _entireLanguageDic.end())
        return false;
    _curLanguageDic = &found->second;
    return true;
}

void LocalizeContainer::Clear() {
    // The pointer must not outlive the dictionaries. Until a language is loaded and selected
    // again, Get hands back keys.
    _curLanguageDic = nullptr;
    _entireLanguageDic.clear();
}

bool LocalizeContainer::Get(std::string_view key, std::string& text) const {
    if (!_curLanguageDic) {
        text = key;
        return false;
    }
    const auto found = _curLanguageDic->find(key);
    // A missing key empties the caller's text, and the result is false as it is without a current
    // language.
    text = found == _curLanguageDic->end() ? std::string() : found->second;
    return found != _curLanguageDic->end();
}
