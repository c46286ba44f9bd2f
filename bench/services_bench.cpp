/*
 * Times the text work behind saving, away from any file: key derivation, AES and Base64 in both
 * directions on SampleText, and dumping and parsing JSON on SampleDocument. Inputs are made before
 * the timed loop, and each benchmark reports the bytes of plain text or JSON it handled, so the
 * results read as bytes per second.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Crypto.h"
#include "engine/Json.h"

namespace {

constexpr size_t kSize = 100 * 1024;

// About 100 KB of save-like JSON text.
std::string SampleText() {
    std::string text = "{\"log\":[";
    // The 64 bytes held back leave room for the last record: with a four-digit id it takes 43
    // bytes in UTF-8, so the text ends below kSize and the resize only pads.
    for (int i = 0; text.size() < kSize - 64; ++i)
        text += "{\"id\":" + std::to_string(i) + ",\"name\":\"Ёжик " + std::to_string(i) + "\",\"v\":0.5},";
    // Turns the last record's comma into the bracket that closes the list; the spaces added below
    // are legal JSON whitespace.
    text.back() = ']';
    text += '}';
    text.resize(kSize, ' ');
    return text;
}

// A document of about 100 KB of compact text: records of strings, integers, floats, booleans and lists.
Engine::Json SampleDocument() {
    Engine::Json root = Engine::Json::object();
    Engine::Json& items = root["items"] = Engine::Json::array();
    int i = 0;
    // The size check dumps the whole document, so records go in 50 at a time to keep the dumps
    // few; the result may pass kSize by less than one batch.
    while (Engine::DumpJson(root).size() < kSize) {
        for (int k = 0; k < 50; ++k, ++i) {
            Engine::Json item = Engine::Json::object();
            item["ProductKey"] = "product_" + std::to_string(i);
            item["PurchaseCount"] = i % 7;
            item["LastPurchaseUnixTime"] = 1700000000 + i;
            item["Gross"] = Engine::Text::WidenFloat(static_cast<float>(i) * 0.37f);
            item["IsAvailable"] = i % 2 == 0;
            item["Skins"] = {1, 2, i};
            items.push_back(std::move(item));
        }
    }
    return root;
}

const Engine::AesIv kIv = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
constexpr const char* kPassPhrase = "bejmi1kvzs6nhhrgn";

// The save path: derive the key, encrypt, Base64.
void BM_EncryptText(benchmark::State& state) {
    const std::string text = SampleText();
    for (auto _ : state) {
        const auto key = Engine::Crypto::DerivePbkdf1Sha1Key(kPassPhrase);
        const auto cipher = Engine::Crypto::Aes256CbcEncrypt(Engine::AsBytes(text), key, kIv);
        std::string stored = Engine::Crypto::Base64Encode(*cipher);
        benchmark::DoNotOptimize(stored);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EncryptText);

// The load path: Base64, derive the key, decrypt.
void BM_DecipherText(benchmark::State& state) {
    const std::string text = SampleText();
    const auto key = Engine::Crypto::DerivePbkdf1Sha1Key(kPassPhrase);
    const std::string stored =
        Engine::Crypto::Base64Encode(*Engine::Crypto::Aes256CbcEncrypt(Engine::AsBytes(text), key, kIv));
    for (auto _ : state) {
        const auto cipher = Engine::Crypto::Base64Decode(stored);
        // The key is derived again here because loading pays for it too; the key above only
        // prepares the stored text.
        const auto plain =
            Engine::Crypto::Aes256CbcDecrypt(*cipher, Engine::Crypto::DerivePbkdf1Sha1Key(kPassPhrase), kIv);
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecipherText);

void BM_JsonDump(benchmark::State& state) {
    const Engine::Json document = SampleDocument();
    size_t size = 0;
    for (auto _ : state) {
        std::string text = Engine::DumpJson(document);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_JsonDump);

void BM_JsonParse(benchmark::State& state) {
    // The sample document is a temporary, gone before timing starts; only its text is parsed.
    const std::string text = Engine::DumpJson(SampleDocument());
    for (auto _ : state) {
        auto document = Engine::ParseJson(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParse);

}  // namespace
