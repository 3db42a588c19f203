/*
 * Guards saved values with one random key per data folder. The constructor reads or makes that key
 * and derives two from it, one for check values and one for encryption, so the stored key is never
 * used directly on a value. A new key stays in memory until Keep writes it; values encrypted
 * before then are unreadable to a later start if it never does.
 */
#include "engine/platform/InstallKey.h"

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

#include <openssl/evp.h>

#include <memory>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view KeyFile = "install.key";
constexpr size_t KeySize = 32;
constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;

enum Direction { Decrypting, Encrypting };

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// AES-256-GCM in place. Encrypting writes the tag; decrypting checks it.
bool Cipher(Direction direction, std::string_view key, std::string_view nonce, std::string_view context,
            std::string& bytes, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    auto* output = reinterpret_cast<unsigned char*>(bytes.data());
    int size = 0;
    // The order is fixed by GCM: the context goes in first, with no output, then the bytes. The
    // expected tag must be set before the final call, which compares it, while a new tag exists
    // only after that call. The nonce length is left at the cipher's default of 12 bytes, which
    // NonceSize must match.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Raw(key), Raw(nonce), direction) &&
           EVP_CipherUpdate(cipher, nullptr, &size, Raw(context), static_cast<int>(context.size())) &&
           EVP_CipherUpdate(cipher, output, &size, output, static_cast<int>(bytes.size())) &&
           (direction == Encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data())) &&
           EVP_CipherFinal_ex(cipher, output + size, &size) &&
           (direction == Decrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()));
}

} // namespace

InstallKey::InstallKey(DataFolder& folder) {
    std::optional<std::string> key = folder.Read(KeyFile);
    _wasFound = key.has_value();
    // A key of the wrong size is replaced by a new one, yet WasFound stays true.
    if (key && key->size() != KeySize) {
        Log::Error("The key of the saved game is damaged; it was set aside as {}.", folder.SetAside(KeyFile));
        key.reset();
    }
    if (!key)
        _newKey = key = SecureRandomBytes(KeySize);
    _checkKey = HmacSha256(*key, "check");
    _cipherKey = HmacSha256(*key, "cipher");
}

void InstallKey::Keep(DataFolder& folder) {
    if (_newKey)
        folder.Replace(KeyFile, *std::exchange(_newKey, std::nullopt));
}

std::string InstallKey::CheckValue(std::string_view context, std::string_view text) const {
    // The length keeps pairs apart: "ab" with "c" gives "2:abc", but "a" with "bc" gives "1:abc".
    return ToBase64(HmacSha256(_checkKey, fmt::format("{}:{}{}", context.size(), context, text)));
}

std::string InstallKey::Encrypt(std::string_view context, std::string_view text) const {
    const std::string nonce = SecureRandomBytes(NonceSize);
    std::string bytes(text);
    std::string tag(TagSize, '\0');
    if (!Cipher(Encrypting, _cipherKey, nonce, context, bytes, tag))
        throw PlatformError("Cannot encrypt a saved value.");
    // Decrypt cuts at these same offsets: nonce at 0, tag at 12, text from 28. Empty text still
    // packs to 28 bytes.
    return ToBase64(nonce + tag + bytes);
}

std::optional<std::string> InstallKey::Decrypt(std::string_view context, std::string_view encrypted) const {
    const std::optional<std::string> packed = FromBase64(encrypted);
    if (!packed || packed->size() < NonceSize + TagSize)
        return std::nullopt;
    std::string tag = packed->substr(NonceSize, TagSize);
    std::string bytes = packed->substr(NonceSize + TagSize);
    // A different context or key fails the tag check just as altered bytes do, and gives no value.
    if (!Cipher(Decrypting, _cipherKey, packed->substr(0, NonceSize), context, bytes, tag))
        return std::nullopt;
    return bytes;
}

} // namespace Engine
