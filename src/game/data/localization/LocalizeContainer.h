#pragma once

#include "engine/core/Object.h"
#include "kit/common/Singleton.h"

#include <map>
#include <string>
#include <vector>

struct LocalizeData {
    ENGINE_RECORD(LocalizeData);

    std::string LocalizeKey;
    std::string value;
};

// The texts of each loaded language, by the language's name.
class LocalizeContainer final : public Mox::Common::Singleton<LocalizeContainer> {
public:
    // The first text of a key wins, also across merged files. A file without entries is logged and changes nothing.
    bool Load(const std::string& targetLanguage, const std::string& tableName, bool merge);
    // False, with nothing changed, for a language that was never loaded.
    bool SetLanguageContainer(const std::string& targetLanguage);
    void Clear();

    // Without a current language the text is the key.
    bool Get(std::string_view key, std::string& text) const;
    bool ContainKey(std::string_view key) const { return _curLanguageDic && _curLanguageDic->contains(key); }

private:
    friend Singleton;
    LocalizeContainer() = default;

    using Dictionary = std::map<std::string, std::string, std::less<>>;

    static std::vector<LocalizeData> LoadParsedJsonString(const std::string& tableName);

    std::map<std::string, Dictionary> _entireLanguageDic;
    const Dictionary* _curLanguageDic = nullptr;
};
