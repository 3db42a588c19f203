#pragma once

#include <string>
#include <string_view>

// Table text as a header followed by Base64 of DES-CBC. It keeps casual eyes off a file and is no protection.
// The key and the initialisation vector are 8 bytes each. Failures throw.
namespace DesEncrypt {

class Encryptor {
public:
    Encryptor(std::string publicKey, std::string secretkey)
        : _publicKey(std::move(publicKey)), _secretkey(std::move(secretkey)) {}

    std::string Encrypt(std::string_view header, std::string_view plain) const;

private:
    std::string _publicKey;
    std::string _secretkey;
};

class Decryptor {
public:
    Decryptor(std::string publicKey, std::string secretkey)
        : _publicKey(std::move(publicKey)), _secretkey(std::move(secretkey)) {}

    std::string Decrypt(std::string_view header, std::string_view encrypted) const;

private:
    std::string _publicKey;
    std::string _secretkey;
};

}
