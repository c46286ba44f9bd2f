// The save file read: Base64, the cipher, JSON and the save model. An odd first byte makes the rest the plain
// text of a save, enciphered here so that inputs reach the JSON reader and the save model; an even one makes
// it the file as stored. A save that reads writes a file that reads back the same.

#include "FuzzSupport.h"
#include "core/player_data/LocalStorage.h"
#include "core/player_data/StringCipher.h"
#include "core/settings/Constants.h"
#include "engine/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    if (size == 0) return 0;
    const std::string_view passPhrase = *Constants::PP();
    const std::string_view rest = Fuzz::AsText(data + 1, size - 1);

    const Engine::ByteView bytes(data + 1, size - 1);
    const auto decoded = Engine::Crypto::Base64Decode(Engine::Crypto::Base64Encode(bytes));
    FUZZ_CHECK(decoded && std::equal(decoded->begin(), decoded->end(), bytes.begin(), bytes.end()));

    std::string fileText(rest);
    if (data[0] & 1) {
        const auto enciphered = StringCipher::Encrypt(rest, passPhrase);
        FUZZ_CHECK(enciphered && StringCipher::Decrypt(*enciphered, passPhrase) == rest);
        fileText = *enciphered;
    }
    std::string failure;
    const auto save = LocalStorage::ReadSave(fileText, &failure);
    FUZZ_CHECK(!save == !failure.empty());
    if (!save) return 0;
    const std::string text = save->ToString();
    const auto again = LocalStorage::ReadSave(*StringCipher::Encrypt(text, passPhrase));
    FUZZ_CHECK(again && again->ToString() == text);
    return 0;
}
