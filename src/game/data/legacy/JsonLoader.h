#pragma once

#include "kit/common/AssetSingleton.h"
#include "kit/common/JsonHelper.h"

#include <optional>

enum class DataLoadResult { Success, NotFoundFile, ParsingFail };

class IDataLoader {
public:
    virtual ~IDataLoader() = default;

    virtual void SetDirectoryPath(std::string directoryPath) = 0;
    virtual std::string GetDirectoryPath() const = 0;

    // Nothing when the file is missing or cannot be decrypted. Text that is no T throws.
    template <class T>
    std::optional<T> Load(const std::string& tableName, DataLoadResult& result) {
        const std::optional<std::string> text = LoadText(tableName, result);
        return text ? JsonHelper::ToObject<std::optional<T>>(*text) : std::nullopt;
    }

protected:
    virtual std::optional<std::string> LoadText(const std::string& tableName, DataLoadResult& result) = 0;
};

// The cipher's key and initialisation vector, 8 digits each.
class JsonLoaderSettings final : public SettingsSingleton<JsonLoaderSettings> {
public:
    ENGINE_OBJECT(JsonLoaderSettings);

    std::string publicKey;
    std::string secretKey;
};

// Reads JSON table files from the catalog, and decrypts those that start with the header.
class JsonLoader final : public IDataLoader {
public:
    static constexpr std::string_view header = "nialp";
    static constexpr std::string_view addressableRoot = "Assets/ResAddressables/Data/{0}";

    // Only remembered: loading does not use it.
    void SetDirectoryPath(std::string directoryPath) override { _directoryPath = std::move(directoryPath); }
    std::string GetDirectoryPath() const override { return _directoryPath; }

private:
    static bool IsEncrypted(std::string_view text) { return text.starts_with(header); }
    std::optional<std::string> LoadText(const std::string& tableName, DataLoadResult& result) override;

    std::string _directoryPath;
};
