/*
 * Checks the AES-CBC, SHA-1, HMAC, Base64, comparison and key derivation functions against fixed
 * expected values, by round trips and with input they must refuse. Small helpers turn hex text
 * into bytes and back, so expected values can stand as text. The AES tests share constants that
 * are built by these helpers at start-up and never changed, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/Crypto.h"

using Engine::AsBytes;
using Engine::Bytes;
using Engine::Crypto;

namespace {

// Reads two digits at a time, so "6bc1" gives 0x6b and 0xc1. An odd last digit is dropped, and a
// pair that is not hex gives 0 without an error.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        unsigned v = 0;
        std::sscanf(std::string(hex.substr(i, 2)).c_str(), "%2x", &v);
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

// Copies the bytes into a vector that owns them, so the HMAC case table does not depend on a view.
Bytes B(std::string_view text) {
    const auto bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

std::string ToHex(Engine::ByteView bytes) {
    std::string out;
    // Two digits and the terminating zero.
    char buffer[3];
    for (const auto b : bytes) {
        // Writes lower-case digits, so expected values have to be lower case too.
        std::snprintf(buffer, sizeof buffer, "%02x", b);
        out += buffer;
    }
    return out;
}

template <size_t N>
std::array<std::uint8_t, N> Array(std::string_view hex) {
    const Bytes bytes = FromHex(hex);
    std::array<std::uint8_t, N> out{};
    // The copy is not bounded by N: the hex text may give at most N bytes, and fewer leave zeros
    // at the end.
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

// NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt; the last block is the PKCS#7 padding block.
const auto kNistKey = Array<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const auto kNistIv = Array<16>("000102030405060708090a0b0c0d0e0f");
const Bytes kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string kNistCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
// The plain text is 64 bytes, exactly four blocks, so PKCS#7 adds a fifth one of sixteen bytes of
// 0x10. This is that block encrypted.
const std::string kPaddingBlock = "3f461796d6b0d6b2e0c2a72b4d80e644";

TEST(CryptoTest, AesCbcMatchesTheNistVectorsBothWays) {
    const auto cipher = Crypto::Aes256CbcEncrypt(kNistPlain, kNistKey, kNistIv);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(ToHex(*cipher), kNistCipher + kPaddingBlock);

    const auto plain = Crypto::Aes256CbcDecrypt(FromHex(kNistCipher + kPaddingBlock), kNistKey, kNistIv);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, kNistPlain);
}

TEST(CryptoTest, AesCbcPadsEveryLength) {
    for (const size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const Bytes plain(length, 'x');
        const auto cipher = Crypto::Aes256CbcEncrypt(plain, kNistKey, kNistIv);
        ASSERT_TRUE(cipher.has_value());
        // Padding adds 1 to 16 bytes, so a full block is added when the length is already a
        // multiple of 16: 15 gives 16, 16 gives 32 and 100 gives 112.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Crypto::Aes256CbcDecrypt(*cipher, kNistKey, kNistIv), plain) << length;
    }
}

TEST(CryptoTest, AesCbcDecryptRejectsBadInput) {
    const Bytes good = FromHex(kNistCipher + kPaddingBlock);
    // A wrong key is noticed only through the padding of the garbled last block, which could by
    // chance look valid. The case holds for this fixed key and need not hold for another one.
    auto otherKey = kNistKey;
    otherKey[0] ^= 1;
    // "no padding block" decrypts to text that ends in 0x37 0x10. The last byte alone looks like a
    // padding length of 16, so the check has to compare all the padding bytes.
    struct Case {
        const char* name;
        Bytes cipher;
        Engine::AesKey key;
    } cases[] = {
        {"empty", {}, kNistKey},
        {"not whole blocks", Bytes(good.begin(), good.end() - 1), kNistKey},
        {"no padding block", FromHex(kNistCipher), kNistKey},
        {"wrong key", good, otherKey},
    };
    for (const auto& c : cases) EXPECT_FALSE(Crypto::Aes256CbcDecrypt(c.cipher, c.key, kNistIv)) << c.name;
}

TEST(CryptoTest, Sha1MatchesFips180Vectors) {
    EXPECT_EQ(ToHex(Crypto::Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 characters, the end marker and the 8-byte length need 65 bytes, one more than a
    // block, so the hash has to run over a second block.
    EXPECT_EQ(ToHex(Crypto::Sha1(AsBytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"))),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(ToHex(Crypto::Sha1(AsBytes(""))), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(CryptoTest, HmacSha1MatchesRfc2202Vectors) {
    struct Case {
        Bytes key, data;
        const char* digest;
    } cases[] = {
        {Bytes(20, 0x0b), B("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00"},
        {B("Jefe"), B("what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {Bytes(20, 0xaa), Bytes(50, 0xdd), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {Bytes(80, 0xaa), B("Test Using Larger Than Block-Size Key - Hash Key First"),
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
    };
    // HmacSha1 takes the data first and the key second, the reverse of the order in the table. Its
    // 20-byte digest makes seven Base64 groups, the last one short, hence the 28 characters
    // checked below.
    for (const auto& c : cases) EXPECT_EQ(ToHex(Crypto::HmacSha1(c.data, c.key)), c.digest);
    // A signature is 28 Base64 characters.
    EXPECT_EQ(Crypto::Base64Encode(Crypto::HmacSha1(AsBytes("{}"), AsBytes("key"))).size(), 28u);
}

TEST(CryptoTest, Base64MatchesRfc4648Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(AsBytes(plain)), encoded);
        const auto decoded = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(Engine::AsText(*decoded), plain);
    }
    // Holds each byte value once, the zero byte included. 256 leaves a remainder of 1 when divided
    // by 3, so the encoded text ends in "==".
    const Bytes all = [] {
        Bytes b;
        for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i));
        return b;
    }();
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
}

TEST(CryptoTest, Base64DecodeRejectsAnythingElse) {
    // The decoder is strict: it refuses a missing or misplaced "=", two encoded texts joined
    // together, white space and the "-" and "_" of the URL alphabet.
    for (const char* text : {"Zg", "Zm9", "Zm9v!AAA", "Zm=v", "Z===", "====", "Zg==Zg==", "Zm9v\n", " Zm9v",
                             "Zg-_", "{\"progressData\":{}}"})
        EXPECT_FALSE(Crypto::Base64Decode(text).has_value()) << text;
}

TEST(CryptoTest, ConstantTimeEquals) {
    EXPECT_TRUE(Crypto::ConstantTimeEquals(AsBytes("signature"), AsBytes("signature")));
    EXPECT_TRUE(Crypto::ConstantTimeEquals(AsBytes(""), AsBytes("")));
    // The texts differ only in their last byte, so a comparison that stopped early would miss it;
    // the next pair differs only in length.
    EXPECT_FALSE(Crypto::ConstantTimeEquals(AsBytes("signature"), AsBytes("signaturf")));
    EXPECT_FALSE(Crypto::ConstantTimeEquals(AsBytes("signature"), AsBytes("signatur")));
}

// The key has 32 bytes but a SHA-1 digest only 20, so the last 12 are the start of the second
// hash.
TEST(CryptoTest, SaveKeyDerivationIsExtendedPbkdf1Sha1) {
    // Expected values computed apart from this code: T(100) of the SHA-1 chain, then SHA-1("1" + T(99)).
    EXPECT_EQ(ToHex(Crypto::DerivePbkdf1Sha1Key("abcdefgh12345678")),
              "daa46f10f30a7a0f49161299a05d94e8a44bb1df5445bedc61346ac9e412f7e9");
    EXPECT_EQ(ToHex(Crypto::DerivePbkdf1Sha1Key("")),
              "f22745c7b597df83087c63bdcd4437a7da1384505a6ed45e4e84db55dcc0aee7");

    // The first 20 bytes are plain PBKDF1: 100 rounds of SHA-1.
    auto t = Crypto::Sha1(AsBytes("pass"));
    // Starts at 1 because the line above is already the first round: 1 + 99 = 100.
    for (int i = 1; i < 100; ++i) t = Crypto::Sha1(t);
    const auto key = Crypto::DerivePbkdf1Sha1Key("pass");
    // Compares only the 20 bytes of `t`; the rest of the key is left out.
    EXPECT_TRUE(std::equal(t.begin(), t.end(), key.begin()));
}

TEST(CryptoTest, TextRoundTripThroughCipherAndBase64) {
    const auto key = Crypto::DerivePbkdf1Sha1Key("abcdefgh12345678");
    // Goes through hex only to get a std::array: 16 characters become 32 digits and then 16 bytes.
    const auto iv = Array<16>(ToHex(AsBytes("0123456789abcdef")));
    // The name is not ASCII, so the text has more bytes than characters, and the round trip must
    // keep each of them.
    const std::string text = "{\"userData\":{\"langCode\":\"ru\",\"name\":\"Ёжик\"}}";

    const std::string stored = Crypto::Base64Encode(*Crypto::Aes256CbcEncrypt(AsBytes(text), key, iv));
    EXPECT_EQ(stored.size() % 4, 0u);
    const auto cipher = Crypto::Base64Decode(stored);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Engine::AsText(*Crypto::Aes256CbcDecrypt(*cipher, key, iv)), text);

    // Valid Base64 of garbage is refused by the length or the padding check.
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(*Crypto::Base64Decode("Z2FyYmFnZQ=="), key, iv));
}

}  // namespace
