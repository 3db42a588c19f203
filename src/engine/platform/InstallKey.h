#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DataFolder;

// The random key of one data folder, made on first use and readable by its owner alone.
class InstallKey {
public:
    explicit InstallKey(DataFolder& folder);

    // The context is bound to the result, so that a value cannot be moved to another key. Results are ASCII.
    std::string CheckValue(std::string_view context, std::string_view text) const;
    std::string Encrypt(std::string_view context, std::string_view text) const;
    std::optional<std::string> Decrypt(std::string_view context, std::string_view encrypted) const;

private:
    std::string _checkKey;
    std::string _cipherKey;
};

} // namespace Engine
