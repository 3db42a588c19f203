/*
 * Turns text into a header plus Base64 cipher text, and back. Both directions share RunCipher,
 * whose encrypt flag picks the way; Decrypt first strips the header and decodes. _publicKey serves
 * as the key and _secretkey as the initialisation vector, and both sides need the same pair.
 */
#include "game/data/legacy/DesEncrypt.h"

#include "engine/core/Bytes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace DesEncrypt {
namespace {

constexpr std::size_t BlockSize = 8;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RunCipher(std::string_view input, const std::string& key, const std::string& vector, bool encrypt) {
    // OpenSSL gets bare pointers without lengths for these two, so a shorter string would be read
    // past its end.
    if (key.size() != BlockSize || vector.size() != BlockSize)
        throw std::runtime_error("The key and the initialisation vector must be 8 bytes each");

    // Triple DES under three equal keys is single DES, which OpenSSL itself offers only in its legacy provider.
    const std::string tripleKey = key + key + key;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, so 8 bytes of input become 16 and need a whole block more.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Bytes(tripleKey), Bytes(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail))
        throw std::runtime_error("The cipher text is damaged, or the key is wrong");
    // Cuts the buffer to what was written: 5 bytes encrypt to a body of 0 and a tail of 8, out of
    // 13.
    output.resize(body + tail);
    return output;
}

}

std::string Encryptor::Encrypt(std::string_view header, std::string_view plain) const {
    return std::string(header) + Engine::ToBase64(RunCipher(plain, _publicKey, _secretkey, true));
}

std::string Decryptor::Decrypt(std::string_view header, std::string_view encrypted) const {
    // Drops the header by length without comparing it, so the caller must have recognised it. A
    // text shorter than the header makes substr throw.
    std::string body(encrypted.substr(header.size()));
    // Plus signs turn into spaces on their way through a URL.
    std::ranges::replace(body, ' ', '+');
    const auto bytes = Engine::FromBase64(body);
    if (!bytes)
        throw std::runtime_error("The text is not Base64");
    return RunCipher(*bytes, _publicKey, _secretkey, false);
}

}
