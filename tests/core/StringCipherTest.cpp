#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <string>

#include "core/player_data/StringCipher.h"
#include "engine/Application.h"
#include "engine/Bytes.h"
#include "engine/Crypto.h"
#include "support/EngineTest.h"

namespace {

using Engine::AsBytes;

constexpr const char* kPassPhrase = "testpassphrase01";  // the fixture's pass phrase
constexpr const char* kInitVector = "testinitvector01";  // the fixture's vector
const std::string kText =
    "{\"userData\":{\"langCode\":\"ru\",\"userInputs\":[{\"key\":\"name\",\"name\":\"Ёжик\"}]}}";

// Built-in resources from a folder of the fixtures: "cipher" holds build settings, the folder above none.
class StringCipherTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/tests/fixtures/core/" +
                                              ResourcesFolder());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Application::SetResourcesPath({});
    }
    virtual std::string ResourcesFolder() const { return "cipher"; }
};

class StringCipherWithoutBuildSettingsTest : public StringCipherTest {
protected:
    std::string ResourcesFolder() const override { return ""; }
};

// Plain PBKDF1 with SHA-1 as OpenSSL has it: the first digest block of EVP_BytesToKey without salt.
std::array<unsigned char, 20> OpenSslPbkdf1(const std::string& passPhrase, int iterations) {
    std::array<unsigned char, 32> key{};  // the cipher's key length; the first 20 bytes are the first block
    EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(), nullptr,
                   reinterpret_cast<const unsigned char*>(passPhrase.data()),
                   static_cast<int>(passPhrase.size()), iterations, key.data(), nullptr);
    std::array<unsigned char, 20> block{};
    std::copy_n(key.begin(), block.size(), block.begin());
    return block;
}

// Expected texts computed apart from this code (Python's hashlib for the key, the openssl command for AES).
TEST_F(StringCipherTest, EncryptAndDecryptMatchKnownAnswers) {
    const struct {
        std::string plain;
        const char* stored;
    } cases[] = {
        {"", "2OFMrW330PMPlJtu/CAPng=="},
        {kText,
         "CUpr4JMBOZZ40lCBkKY3zZpkRWpW/MD/F0mDvyAUcFjN3Gj4/lbNu1z5Mqw1spZG1ZQYlhqiqBPknQE/8HncmutgZ0H/"
         "mLuK4cmCydC99mg="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(StringCipher::Encrypt(c.plain, kPassPhrase), c.stored);
        EXPECT_EQ(StringCipher::Decrypt(c.stored, kPassPhrase), c.plain);
    }
}

// Key bytes 0-19 are PBKDF1-SHA-1 with 100 iterations; bytes 20-31 are SHA-1 over "1" and the 99th digest.
TEST_F(StringCipherTest, KeyIsPbkdf1Sha1ExtendedTo32Bytes) {
    for (const std::string passPhrase : {"testpassphrase01", "another pass 02", ""}) {
        SCOPED_TRACE(passPhrase);
        const auto t100 = OpenSslPbkdf1(passPhrase, 100);
        const auto t99 = OpenSslPbkdf1(passPhrase, 99);
        std::array<unsigned char, 21> block{'1'};
        std::copy(t99.begin(), t99.end(), block.begin() + 1);
        std::array<unsigned char, SHA_DIGEST_LENGTH> extension{};
        SHA1(block.data(), block.size(), extension.data());

        Engine::AesKey key{};
        std::copy(t100.begin(), t100.end(), key.begin());
        std::copy(extension.begin(), extension.begin() + 12, key.begin() + 20);
        Engine::AesIv iv{};
        std::copy_n(kInitVector, iv.size(), iv.begin());

        const auto stored = StringCipher::Encrypt(kText, passPhrase);
        ASSERT_TRUE(stored);
        const auto cipher = Engine::Crypto::Base64Decode(*stored);
        ASSERT_TRUE(cipher);
        const auto plain = Engine::Crypto::Aes256CbcDecrypt(*cipher, key, iv);
        ASSERT_TRUE(plain);
        EXPECT_EQ(Engine::AsText(*plain), kText);
    }
}

TEST_F(StringCipherTest, DecryptRefusesWhatItCannotRead) {
    const std::string otherKey = *StringCipher::Encrypt(kText, "otherpassphrase2");
    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"plain JSON", kText},
        {"Base64 of garbage", Engine::Crypto::Base64Encode(AsBytes("sixteen byte blk"))},
        {"Base64 with a line break", "2OFMrW330PMP\nlJtu/CAPng=="},
        {"another pass phrase", otherKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(StringCipher::Decrypt(c.stored, kPassPhrase));
    }
}

TEST_F(StringCipherTest, HmacIsBase64OfHmacSha1) {
    // RFC 2202, test case 2.
    EXPECT_EQ(StringCipher::ComputeHmac(AsBytes("what do ya want for nothing?"), AsBytes("Jefe")),
              "7/zfauXrL6LSdBbV8YTfnCWafHk=");
}

// Without the build settings there is no vector: nothing is enciphered or read, rather than using a key of
// the code's own.
TEST_F(StringCipherWithoutBuildSettingsTest, NeitherEnciphersNorReads) {
    EXPECT_FALSE(StringCipher::Encrypt(kText, kPassPhrase));
    EXPECT_FALSE(StringCipher::Decrypt("2OFMrW330PMPlJtu/CAPng==", kPassPhrase));
    EXPECT_TRUE(log->ContainsSubstring("BuildSettings is missing"));
}

}  // namespace
