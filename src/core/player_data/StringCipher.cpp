/*
 * Encrypts text with AES-256-CBC into Base64 and reverses it, taking the key from the pass phrase
 * and the initialization vector from the build settings. Without that vector both directions
 * return nullopt, as they do when a step fails; ComputeHmac needs neither.
 */
#include "core/player_data/StringCipher.h"

#include <algorithm>
#include <tuple>

#include "core/settings/BuildSettings.h"
#include "engine/Crypto.h"

using Engine::Crypto;

namespace {

// The key size is in bits; a mismatch with the byte length of AesKey stops the build.
static_assert(StringCipher::keysize / 8 == std::tuple_size_v<Engine::AesKey>);

std::optional<Engine::AesIv> InitVector() {
    const auto text = BuildSettings::Get().initVector();
    if (!text) return std::nullopt;
    Engine::AesIv iv{};
    const Engine::ByteView bytes = Engine::AsBytes(*text);
    std::copy(bytes.begin(), bytes.end(), iv.begin());  // the build settings hold exactly 16 characters
    return iv;
}

}  // namespace

std::optional<std::string> StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const auto iv = InitVector();
    if (!iv) return std::nullopt;
    // Decrypt repeats this key derivation and vector; changing either one makes text that is
    // already stored unreadable.
    const auto cipher =
        Crypto::Aes256CbcEncrypt(Engine::AsBytes(plainText), Crypto::DerivePbkdf1Sha1Key(passPhrase), *iv);
    if (!cipher) return std::nullopt;
    return Crypto::Base64Encode(*cipher);
}

std::optional<std::string> StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const auto iv = InitVector();
    if (!iv) return std::nullopt;
    const auto cipher = Crypto::Base64Decode(cipherText);
    if (!cipher) return std::nullopt;
    const auto plain = Crypto::Aes256CbcDecrypt(*cipher, Crypto::DerivePbkdf1Sha1Key(passPhrase), *iv);
    if (!plain) return std::nullopt;
    return Engine::AsText(*plain);
}

// Both parameters have the same type, so swapped arguments compile and give a different code.
std::string StringCipher::ComputeHmac(Engine::ByteView input, Engine::ByteView key) {
    return Crypto::Base64Encode(Crypto::HmacSha1(input, key));
}
