#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Bytes.h"

namespace Engine {

using Sha1Digest = std::array<std::uint8_t, 20>;
using AesKey = std::array<std::uint8_t, 32>;
using AesIv = std::array<std::uint8_t, 16>;

// OpenSSL-backed primitives. Bad input gives nullopt, never an exception.
class Crypto {
public:
    static Sha1Digest Sha1(ByteView data);
    static Sha1Digest HmacSha1(ByteView data, ByteView key);

    // AES-256-CBC with PKCS#7 padding.
    static std::optional<Bytes> Aes256CbcEncrypt(ByteView plain, const AesKey& key, const AesIv& iv);
    // Fails on an empty input, a length that is not a whole number of blocks, or bad padding. CBC carries no
    // integrity check: a wrong key is caught by the padding check only about 255 times in 256, so callers
    // still validate what they decrypt.
    static std::optional<Bytes> Aes256CbcDecrypt(ByteView cipher, const AesKey& key, const AesIv& iv);

    // Standard alphabet, "=" padding, no line breaks.
    static std::string Base64Encode(ByteView data);
    // Strict: only the standard alphabet, a length that is a multiple of 4, "=" only as the final padding.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    // Compares in time that depends on the length only.
    static bool ConstantTimeEquals(ByteView a, ByteView b);

    // PBKDF1 with SHA-1, 100 iterations and no salt, extended to 32 bytes: T(1) = SHA-1(pass phrase),
    // T(k) = SHA-1(T(k-1)); bytes 0-19 are T(100), bytes 20-31 the first 12 bytes of SHA-1("1" + T(99)).
    static AesKey DerivePbkdf1Sha1Key(std::string_view passPhrase);
};

}  // namespace Engine
