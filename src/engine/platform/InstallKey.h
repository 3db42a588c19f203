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

    // Whether the folder held a key, damaged or not: a game was saved here.
    bool WasFound() const { return _wasFound; }
    // Writes a key made by this start, once what it guards is on the disk: a key says that a game is there.
    void Keep(DataFolder& folder);

    // The context is bound to the result, so that a value cannot be moved to another key. Results are ASCII.
    std::string CheckValue(std::string_view context, std::string_view text) const;
    std::string Encrypt(std::string_view context, std::string_view text) const;
    std::optional<std::string> Decrypt(std::string_view context, std::string_view encrypted) const;

private:
    bool _wasFound = false;
    std::optional<std::string> _newKey;
    std::string _checkKey;
    std::string _cipherKey;
};

} // namespace Engine
