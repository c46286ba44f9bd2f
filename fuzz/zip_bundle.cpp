// A content bundle (a zip archive) as it lands in the download cache, opened and every entry read. Each path
// the bundle lists is one it contains, and an asset read twice is the same asset.

#include <fstream>

#include "FuzzSupport.h"
#include "engine/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    const std::string url = "http://127.0.0.1/fuzz.bundle";
    const auto file = Engine::AssetBundle::CacheFolder() / "fuzz.bundle" / "1.bundle";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!Engine::AssetBundle::IsCached(url, 1)) return 0;  // an unreadable file is removed
    const auto request = Engine::AssetBundle::LoadFromCacheOrDownload(url, 1);
    FUZZ_CHECK(request->IsDone() && request->Bundle());
    Engine::AssetBundle& bundle = *request->Bundle();
    for (const std::string& path : bundle.GetAllAssetNames()) {
        FUZZ_CHECK(bundle.Contains(path));
        const auto asset = bundle.LoadAsset<Engine::Asset>(path);
        FUZZ_CHECK(bundle.LoadAsset<Engine::Asset>(path) == asset);
    }
    bundle.Unload(true);
    return 0;
}
