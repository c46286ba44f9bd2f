#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Bytes.h"

// Text cipher of the local save: AES-256-CBC with PKCS#7 padding under a key derived from a pass phrase,
// stored as Base64. The vector comes from the build settings; without them nothing is enciphered or read.
class StringCipher {
public:
    StringCipher() = delete;

    static constexpr int keysize = 256;  // bits

    // Base64 of the cipher bytes; none when the build settings give no vector.
    static std::optional<std::string> Encrypt(std::string_view plainText, std::string_view passPhrase);
    // The plain text; none for text that is not Base64, bytes that do not decrypt, or no vector.
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase);
    // Base64 of the HMAC-SHA1 of the input under the key.
    static std::string ComputeHmac(Engine::ByteView input, Engine::ByteView key);
};
