/*
 * Wraps OpenSSL's SHA-1, HMAC and AES-256-CBC, and adds its own Base64 coding and pass phrase key
 * derivation. Both AES directions share RunCipher, which reports failure as an empty optional
 * rather than partial output. Base64 decoding likewise yields either the whole result or nothing.
 * The functions keep no state between calls, and the key from DerivePbkdf1Sha1Key has the type
 * that the AES calls take.
 */
#include "engine/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <memory>

namespace Engine {

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

constexpr size_t kBlock = 16;

std::optional<Bytes> RunCipher(ByteView input, const AesKey& key, const AesIv& iv, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Encryption pads by 1 to 16 bytes, so the output can be a full block longer than the input: 5
    // bytes become 16, and 16 become 32.
    Bytes out(input.size() + kBlock);
    int written = 0;
    // EVP takes int lengths; feed large inputs in slices.
    size_t in = 0, total = 0;
    constexpr size_t kSlice = 1 << 30;
    while (in < input.size()) {
        const size_t n = std::min(kSlice, input.size() - in);
        if (EVP_CipherUpdate(ctx.get(), out.data() + total, &written, input.data() + in,
                             static_cast<int>(n)) != 1)
            return std::nullopt;
        in += n;
        // OpenSSL may hold back a block until more input or the final call, so the position
        // advances by what was written, not by what was fed in.
        total += static_cast<size_t>(written);
    }
    // Writes the last padded block when encrypting; when decrypting, it checks and strips the
    // padding and fails if that is malformed. Empty input still encrypts to one block, made here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &written) != 1) return std::nullopt;
    out.resize(total + static_cast<size_t>(written));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Digit value of each byte, -1 for bytes outside the alphabet.
constexpr std::array<std::int8_t, 256> kBase64Values = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}();

}  // namespace

Sha1Digest Crypto::Sha1(ByteView data) {
    Sha1Digest digest{};
    SHA1(data.data(), data.size(), digest.data());
    return digest;
}

Sha1Digest Crypto::HmacSha1(ByteView data, ByteView key) {
    Sha1Digest digest{};
    unsigned int length = 0;
    static const std::uint8_t kEmpty = 0;
    // A null key can mean "keep the previous key" in OpenSSL's HMAC interface, so an empty key is
    // passed as a real address with length 0.
    HMAC(EVP_sha1(), key.empty() ? &kEmpty : key.data(), static_cast<int>(key.size()), data.data(),
         data.size(), digest.data(), &length);
    return digest;
}

std::optional<Bytes> Crypto::Aes256CbcEncrypt(ByteView plain, const AesKey& key, const AesIv& iv) {
    return RunCipher(plain, key, iv, true);
}

std::optional<Bytes> Crypto::Aes256CbcDecrypt(ByteView cipher, const AesKey& key, const AesIv& iv) {
    // Padded CBC output is at least one block and always whole blocks, so other lengths are
    // refused before a cipher context is made.
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    return RunCipher(cipher, key, iv, false);
}

std::string Crypto::Base64Encode(ByteView data) {
    // Filling with '=' up front means the tail below writes only its digits and leaves the padding
    // in place. The size rounds up to whole groups: 4 bytes take 8 characters.
    std::string out((data.size() + 2) / 3 * 4, '=');
    char* p = out.data();
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3, p += 4) {
        const unsigned v = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
        p[0] = kAlphabet[v >> 18];
        p[1] = kAlphabet[v >> 12 & 63];
        p[2] = kAlphabet[v >> 6 & 63];
        p[3] = kAlphabet[v & 63];
    }
    // One leftover byte gives two digits and two leftover bytes give three: the single byte 0x4D
    // becomes "TQ==".
    if (const size_t rest = data.size() - i; rest > 0) {
        const unsigned v = data[i] << 16 | (rest == 2 ? data[i + 1] << 8 : 0);
        p[0] = kAlphabet[v >> 18];
        p[1] = kAlphabet[v >> 12 & 63];
        if (rest == 2) p[2] = kAlphabet[v >> 6 & 63];
    }
    return out;
}

// Strict decoding: the length must be a multiple of 4, and line breaks or spaces are refused. '='
// has no digit value, so it passes only as the one or two closing characters.
std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return Bytes{};
    const size_t padding = text.back() != '=' ? 0 : text[text.size() - 2] == '=' ? 2 : 1;
    Bytes out(text.size() / 4 * 3 - padding);
    std::uint8_t* p = out.data();
    const auto digit = [&text](size_t i) { return kBase64Values[static_cast<unsigned char>(text[i])]; };
    const size_t whole = padding > 0 ? text.size() - 4 : text.size();
    for (size_t i = 0; i < whole; i += 4) {
        const int a = digit(i), b = digit(i + 1), c = digit(i + 2), d = digit(i + 3);
        // A -1 digit makes the combined value negative, so one test covers all four, and it comes
        // before the shifts.
        if ((a | b | c | d) < 0) return std::nullopt;
        const unsigned v = static_cast<unsigned>(a << 18 | b << 12 | c << 6 | d);
        *p++ = static_cast<std::uint8_t>(v >> 16);
        *p++ = static_cast<std::uint8_t>(v >> 8);
        *p++ = static_cast<std::uint8_t>(v);
    }
    // The padded last group yields one or two bytes: "TQ==" has digits 19 and 16, which join to
    // 0x4D0000, and only the top byte is written.
    if (padding > 0) {
        const size_t i = whole;
        const int a = digit(i), b = digit(i + 1), c = padding == 1 ? digit(i + 2) : 0;
        if ((a | b | c) < 0) return std::nullopt;
        const unsigned v = static_cast<unsigned>(a << 18 | b << 12 | c << 6);
        *p++ = static_cast<std::uint8_t>(v >> 16);
        if (padding == 1) *p = static_cast<std::uint8_t>(v >> 8);
    }
    return out;
}

// Unequal lengths return at once; for equal lengths the time does not depend on where the contents
// differ. Empty views skip the call, as their pointers may be null.
bool Crypto::ConstantTimeEquals(ByteView a, ByteView b) {
    if (a.size() != b.size()) return false;
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Repeats SHA-1 over the pass phrase, then stretches the 20-byte result to the 32-byte key. The
// iteration count, the prefix and the byte layout all shape the key, so changing any of them makes
// data encrypted under the old key undecryptable.
AesKey Crypto::DerivePbkdf1Sha1Key(std::string_view passPhrase) {
    constexpr int kIterations = 100;
    Sha1Digest previous{};
    Sha1Digest current = Sha1(AsBytes(passPhrase));
    // The hash before the loop counts as round 1, so the loop ends with round 100 in current and
    // round 99 in previous.
    for (int k = 2; k <= kIterations; ++k) {
        previous = current;
        current = Sha1(current);
    }
    std::uint8_t block[1 + 20];
    // The prefix is the character '1' (byte 0x31), not the number 1, and it is hashed together
    // with round 99, not the final round.
    block[0] = '1';
    std::copy(previous.begin(), previous.end(), block + 1);
    const Sha1Digest extension = Sha1(block);
    AesKey key{};
    std::copy(current.begin(), current.end(), key.begin());
    // Bytes 0 to 19 come from round 100; the first 12 bytes of the extension fill 20 to 31, and
    // its other 8 are dropped.
    std::copy(extension.begin(), extension.begin() + 12, key.begin() + 20);
    return key;
}

}  // namespace Engine
