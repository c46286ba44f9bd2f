/*
 * Covers bundles fetched over HTTP, kept in an on-disk cache and read back as typed assets, and
 * built-in resources looked up by path. A bundle test writes a zip below a temporary content
 * folder, serves it from a local server and steps the engine until the request is done; a version
 * already in the cache is answered without any step. Tests that load or replace a cached version
 * again first unload the bundle they took from it. The resource tests need no server: they point
 * the engine at a folder of their own and reset that path afterwards.
 */
#include "engine/AssetBundle.h"

#include <zip.h>

#include <chrono>
#include <fstream>
#include <map>

#include "devserver/DevServer.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"
#include "support/NetworkSteps.h"
#include "support/SilentServer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Engine::AssetBundle;
using Engine::AssetBundleRequest;
using Engine::TextAsset;

namespace {

// TypeName matches the "$type" that SettingsJson writes. count starts at 0, so the 3 that
// TypedGetters reads can only come from the file.
struct SampleSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "SampleSettings";
    std::string title;
    int count = 0;
    ENGINE_JSON_FIELDS(title, count)
};

// No test file is written with this type. It is asked for where the data is a SampleSettings, to
// show that a mismatch gives null and not a wrongly cast object.
struct OtherSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "OtherSettings";
    int level = 0;
    ENGINE_JSON_FIELDS(level)
};

using Files = std::map<std::string, std::string>;

// Full paths double as zip entry names and as keys for LoadAsset; LoadAssetByName takes just the
// last part, for example "quests" or "quests.xml".
const std::string kSettingsPath = "Assets/SettingsBundles/Samples/SampleSettings.asset";
const std::string kXmlPath = "Assets/SettingsBundles/quests.xml";
const std::string kXml = "<quests><quest id=\"1\"/></quests>\n";

// The title is pasted in without escaping, so a quote or backslash in it would break the JSON. The
// fixed count of 3 is what TypedGetters expects.
std::string SettingsJson(const std::string& title) {
    return R"({"$type": "SampleSettings", "title": ")" + title + R"(", "count": 3})";
}

// Creates missing parent folders and replaces an existing file. The stream is a temporary, so it
// is flushed and closed before the function returns, and a reader can open the file straight away.
void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void WriteZip(const fs::path& file, const Files& files) {
    fs::create_directories(file.parent_path());
    int code = 0;
    // ZIP_TRUNCATE drops the entries of an archive already at this path, so only those in `files`
    // end up in it.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    // The last argument 0 leaves ownership of the bytes with the caller. libzip reads them only in
    // zip_close, so `files` must stay alive and unchanged until then; the loop therefore binds by
    // reference and makes no copies.
    for (const auto& [path, bytes] : files)
        zip_file_add(archive, path.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // The archive reaches the disk here. ASSERT macros return from the function they stand in, so
    // this helper has to return void, and a failure ends the helper but not the test that called
    // it.
    ASSERT_EQ(zip_close(archive), 0);
}

// Gives a placeholder text for a missing bundle or asset, so a failed load shows up as a readable
// mismatch in EXPECT_EQ and not as a null dereference.
std::string TitleOf(const std::shared_ptr<AssetBundle>& bundle) {
    if (!bundle) return "<no bundle>";
    const auto settings = bundle->LoadAsset<SampleSettings>(kSettingsPath);
    return settings ? settings->title : "<no settings>";
}

// A content server on loopback and a data folder of its own per test.
class AssetBundleTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // its server; TearDown still runs.
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        Engine::Application::Reset();  // closes the connections kept for reuse, which would hold up Stop()
        server.Stop();
        EngineTest::TearDown();
    }

    // The folders below "content" mirror the address that Url builds, so the two must change
    // together. Version 2 lies in content/v2-bundles/android/gv2/v2/settings.bundle.
    fs::path BundleFile(int version) const {
        return temp / "content" / "v2-bundles" / "android" / "gv2" / ("v" + std::to_string(version)) /
               "settings.bundle";
    }
    // BaseUrl() is joined without a separator, so it has to end with a slash.
    std::string Url(int version) const {
        return server.BaseUrl() + "v2-bundles/android/gv2/v" + std::to_string(version) + "/settings.bundle";
    }
    // Puts bundle "settings" at `version` on the server; returns its address.
    std::string Publish(int version, const std::string& title, Files extra = {}) {
        // The standard entries are set last and win over an extra with the same path. `extra` is
        // taken by value, so the caller's map stays as it was.
        extra[kSettingsPath] = SettingsJson(title);
        extra[kXmlPath] = kXml;
        WriteZip(BundleFile(version), extra);
        return Url(version);
    }
    std::shared_ptr<AssetBundleRequest> Load(const std::string& url, int version,
                                             std::int64_t expectedSize = 0) {
        // The request is returned even if it failed or never finished, so callers check Error() or
        // Bundle() themselves. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value.
        auto request = AssetBundle::LoadFromCacheOrDownload(url, version, expectedSize);
        EXPECT_TRUE(TestSupport::StepUntilNetwork([&] { return request->IsDone(); }));
        return request;
    }
    // The cache has one folder per bundle file name, with files named after the version inside it,
    // such as settings.bundle/1.bundle.
    fs::path CachedFolder() const { return AssetBundle::CacheFolder() / "settings.bundle"; }

    // Must be declared before `server`, whose initializer uses it; members are destroyed in
    // reverse order, so the folder also outlives the server.
    TestSupport::TempDir temp;
    DevServer server{temp / "content"};
};

TEST_F(AssetBundleTest, DownloadedOnceThenServedFromTheCache) {
    const auto url = Publish(1, "first");
    EXPECT_FALSE(AssetBundle::IsCached(url, 1));
    const auto request = Load(url, 1);
    ASSERT_EQ(request->Error(), "");
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->Bundle()->Name(), "settings");
    EXPECT_EQ(TitleOf(request->Bundle()), "first");
    EXPECT_TRUE(AssetBundle::IsCached(url, 1));
    // An unloaded bundle gives no more assets, so the title read through `again` below has to come
    // from a bundle opened anew.
    request->Bundle()->Unload(false);

    // From an address where nothing answers, only the cache can serve it, and it does so at once.
    const auto again = AssetBundle::LoadFromCacheOrDownload(
        "http://127.0.0.1:1/v2-bundles/android/gv2/v1/settings.bundle", 1);
    // No engine step has run since the call, so the request was finished when it was returned. The
    // host also differs from the one that served the download, so the cached copy is found without
    // regard to it.
    ASSERT_TRUE(again->IsDone());
    EXPECT_EQ(again->Error(), "");
    EXPECT_EQ(TitleOf(again->Bundle()), "first");
}

TEST_F(AssetBundleTest, NewVersionReplacesTheCachedCopy) {
    const auto first = Publish(1, "first");
    Load(first, 1)->Bundle()->Unload(false);
    const auto second = Publish(2, "second");
    // Version 1 is in the cache under the same file name, yet does not count as version 2: the
    // version has to match exactly.
    EXPECT_FALSE(AssetBundle::IsCached(second, 2));
    const auto request = Load(second, 2);
    EXPECT_EQ(TitleOf(request->Bundle()), "second");
    EXPECT_TRUE(AssetBundle::IsCached(second, 2));
    // Storing version 2 removed version 1.
    EXPECT_FALSE(AssetBundle::IsCached(first, 1));
}

TEST_F(AssetBundleTest, FailedDownloadKeepsTheCachedCopy) {
    const auto first = Publish(1, "first");
    Load(first, 1)->Bundle()->Unload(false);
    // The "wrong size" case expects one byte more than this. Version 3 must not come out at
    // exactly that size, which a change of its title could cause; the load would then succeed.
    const auto good = fs::file_size(BundleFile(1));

    // Each case has a version of its own, so nothing published for one case can be served to
    // another.
    struct Case {
        const char* name;
        int version;
        std::function<void()> prepare;  // puts the new version on the server, or not
        bool truncate;
        std::int64_t expectedSize;
        std::string error;  // a part of the request's error
    };
    const Case cases[] = {
        {"cut short", 2, [&] { Publish(2, "second"); }, true, 0, "transfer closed"},
        {"wrong size", 3, [&] { Publish(3, "third"); }, false, static_cast<std::int64_t>(good) + 1,
         "expected"},
        {"not a bundle", 4, [&] { WriteFile(BundleFile(4), "<html>gateway</html>"); }, false, 0,
         "not a readable bundle"},
        {"not on the server", 5, [] {}, false, 0, "HTTP/1.1 404 Not Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Set in each round, so the truncation of the first case is switched off again for the
        // ones after it.
        server.SetTruncateBundles(c.truncate);
        const auto request = Load(Url(c.version), c.version, c.expectedSize);
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        EXPECT_EQ(request->Bundle(), nullptr);
        EXPECT_FALSE(AssetBundle::IsCached(Url(c.version), c.version));

        std::vector<std::string> cached;
        for (const auto& entry : fs::directory_iterator(CachedFolder()))
            cached.push_back(entry.path().filename());
        // Comparing the whole listing also catches a partial or temporary file left beside the
        // good copy. With one entry expected, the unspecified order of directory_iterator does not
        // matter.
        EXPECT_EQ(cached, std::vector<std::string>{"1.bundle"});
        const auto old = AssetBundle::LoadFromCacheOrDownload(first, 1);
        ASSERT_TRUE(old->IsDone());
        EXPECT_EQ(TitleOf(old->Bundle()), "first");
        old->Bundle()->Unload(false);
    }
}

TEST_F(AssetBundleTest, AbortEndsAStalledDownloadAndKeepsTheCache) {
    const auto first = Publish(1, "first");
    Load(first, 1)->Bundle()->Unload(false);
    TestSupport::SilentServer silent;
    // The address ends in the same file name as the cached bundle, so this request concerns the
    // same cache folder and could harm the good copy.
    const auto request = AssetBundle::LoadFromCacheOrDownload(silent.BaseUrl() + "settings.bundle", 2);
    TestSupport::Step(1.0f / 60, 3);
    // Fatal, because an abort after the request had ended would test nothing.
    ASSERT_FALSE(request->IsDone());
    request->Abort();
    // No step runs between Abort() and these checks, so the request has to end inside the call.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(request->Bundle(), nullptr);
    request->Abort();  // a second abort changes nothing
    EXPECT_EQ(request->Error(), "Request aborted");
    const auto old = AssetBundle::LoadFromCacheOrDownload(first, 1);
    ASSERT_TRUE(old->IsDone());
    EXPECT_EQ(TitleOf(old->Bundle()), "first");
}

TEST_F(AssetBundleTest, CorruptCachedFileIsReportedAndDownloadedAgain) {
    const auto url = Publish(1, "first");
    Load(url, 1)->Bundle()->Unload(false);
    // The bytes start with the signature of a zip entry but have no directory behind it, so
    // looking at the first four bytes alone would not find the damage.
    WriteFile(CachedFolder() / "1.bundle", "PK\x03\x04 garbage");

    EXPECT_FALSE(AssetBundle::IsCached(url, 1));
    // Nothing but IsCached has touched the file since it was spoiled, so the message comes from
    // that call.
    EXPECT_TRUE(log->ContainsSubstring("is unreadable"));
    const auto request = Load(url, 1);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(TitleOf(request->Bundle()), "first");
}

// A zip archive with one deflated entry "a.txt" whose headers claim 2^62 bytes (a zip64 size) for two bytes
// of data that inflate to nothing.
std::string ZipClaimingAHugeEntry() {
    std::string zip;
    // Appends the low `bytes` bytes of the value, lowest first, as zip headers need. The shift
    // binds tighter than the mask: put(0x0102, 2) appends 02, then 01.
    const auto put = [&zip](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) zip += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    // The explicit length keeps the zero byte; without it `data` would end after 0x03.
    const std::string name = "a.txt", data("\x03\x00", 2);
    // Writes both kinds of header, since they share most fields in the same order; the central one
    // has one more version field and a longer tail. The CRC of 0 is the right one for empty
    // content.
    const auto header = [&](bool central) {
        put(central ? 0x02014b50 : 0x04034b50, 4);
        put(45, 2);
        if (central) put(45, 2);
        put(0, 2), put(8, 2), put(0, 4), put(0, 4);  // flags, deflate, time and date, CRC
        put(data.size(), 4), put(0xFFFFFFFF, 4);     // sizes; the real one is in the zip64 field
        // The 12 is the length of the extra field after the name: 2 bytes of id, 2 of length and 8
        // of value.
        put(name.size(), 2), put(12, 2);
        // The last of these zeros is the offset of the local header, which is 0 because the entry
        // opens the archive.
        if (central) put(0, 2), put(0, 2), put(0, 2), put(0, 4), put(0, 4);
        zip += name;
        put(1, 2), put(8, 2), put(std::uint64_t{1} << 62, 8);
    };
    header(false);
    zip += data;
    // The local header takes 30 + 5 + 12 = 47 bytes and the data 2, so the directory starts at 49.
    // The end record has to give this offset and the directory's size, or the archive would not
    // open and the false size would never be reached.
    const size_t central = zip.size();
    header(true);
    const size_t centralSize = zip.size() - central;
    put(0x06054b50, 4), put(0, 4), put(1, 2), put(1, 2), put(centralSize, 4), put(central, 4), put(0, 2);
    return zip;
}

TEST_F(AssetBundleTest, EntryWithAFalseSizeIsRefusedWithoutAllocatingIt) {
    // Placed straight into the cache with nothing published, so only this file can answer the
    // request.
    WriteFile(CachedFolder() / "1.bundle", ZipClaimingAHugeEntry());
    const auto request = AssetBundle::LoadFromCacheOrDownload(Url(1), 1);
    ASSERT_TRUE(request->IsDone()) << ::testing::PrintToString(log->Messages());
    // The bundle itself opens, because its directory is well formed; the false size comes to light
    // only when the entry is read.
    ASSERT_NE(request->Bundle(), nullptr) << request->Error();
    EXPECT_EQ(request->Bundle()->LoadAsset<TextAsset>("a.txt"), nullptr);
    EXPECT_TRUE(log->ContainsSubstring("Cannot read a.txt from bundle settings: its size is not"))
        << ::testing::PrintToString(log->Messages());
}

TEST_F(AssetBundleTest, TypedGetters) {
    const auto url = Publish(1, "typed",
                             {{"Assets/SettingsBundles/Broken/NotJson.asset", "{\"$type\": "},
                              {"Assets/SettingsBundles/Broken/NoType.asset", R"({"title": "x"})"},
                              {"Assets/SettingsBundles/Broken/Unknown.asset", R"({"$type": "Nothing"})"},
                              {"Assets/SettingsBundles/Broken/BadField.asset",
                               R"({"$type": "SampleSettings", "count": "three"})"}});
    const auto bundle = Load(url, 1)->Bundle();
    // Four entries are broken, yet the bundle loads: an entry is parsed when it is asked for.
    ASSERT_NE(bundle, nullptr);

    const auto settings = bundle->LoadAsset<SampleSettings>(kSettingsPath);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title, "typed");
    EXPECT_EQ(settings->count, 3);
    EXPECT_EQ(settings->Name(), "SampleSettings");
    // These compare pointers: a request through the base type, or by name, gives the very object
    // loaded before and not a second copy.
    EXPECT_EQ(bundle->LoadAsset<Engine::SettingsAsset>(kSettingsPath), settings);
    EXPECT_EQ(bundle->LoadAssetByName<SampleSettings>("SampleSettings"), settings);
    EXPECT_EQ(bundle->LoadAsset<OtherSettings>(kSettingsPath), nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>(kSettingsPath), nullptr);
    EXPECT_EQ(bundle->LoadAsset<SampleSettings>("Assets/SettingsBundles/Missing.asset"), nullptr);

    const auto xml = bundle->LoadAsset<TextAsset>(kXmlPath);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(xml->Text(), kXml);
    EXPECT_EQ(bundle->LoadAssetByName<TextAsset>("quests"), xml);
    EXPECT_EQ(bundle->LoadAssetByName<TextAsset>("quests.xml"), xml);
    // Names are case-sensitive.
    EXPECT_EQ(bundle->LoadAssetByName<TextAsset>("Quests"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<SampleSettings>(kXmlPath), nullptr);
    // A missing path or a wrong type is a quiet null. Only content that cannot be read is
    // reported, as the loop below checks.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    const std::pair<const char*, const char*> broken[] = {
        {"NotJson", "is not a JSON object"},
        {"NoType", "has no \"$type\""},
        {"Unknown", "has the unknown type Nothing"},
        {"BadField", "cannot be read as SampleSettings"},
    };
    for (const auto& [name, error] : broken) {
        SCOPED_TRACE(name);
        // Emptied in each round, so a message from an earlier entry cannot satisfy the check for
        // this one.
        log->Clear();
        EXPECT_EQ(bundle->LoadAsset<SampleSettings>(std::string("Assets/SettingsBundles/Broken/") + name +
                                                    ".asset"),
                  nullptr);
        EXPECT_TRUE(log->ContainsSubstring(error)) << ::testing::PrintToString(log->Messages());
    }
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysTakenAssetsAndGuardsTheCache) {
    const auto url = Publish(1, "first");
    const auto bundle = Load(url, 1)->Bundle();
    const auto kept = bundle->LoadAsset<SampleSettings>(kSettingsPath);
    // A loaded bundle blocks ClearCache, which then returns false and leaves the file in place.
    EXPECT_FALSE(AssetBundle::ClearCache()) << "in use";
    EXPECT_TRUE(AssetBundle::IsCached(url, 1));

    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_EQ(kept->title, "first");
    EXPECT_EQ(bundle->LoadAsset<SampleSettings>(kSettingsPath), nullptr);
    EXPECT_TRUE(log->ContainsSubstring("unloaded bundle settings"));

    // Load() is not needed here: version 1 is cached, so the bundle is there as soon as the call
    // returns.
    const auto again = AssetBundle::LoadFromCacheOrDownload(url, 1)->Bundle();
    const auto taken = again->LoadAsset<SampleSettings>(kSettingsPath);
    // `taken` keeps the memory alive, so IsDestroyed() can still be asked after the unload, while
    // the Ref turns false once its object is destroyed.
    const Engine::Ref<SampleSettings> handle(taken.get());
    again->Unload(true);
    EXPECT_TRUE(taken->IsDestroyed());
    EXPECT_FALSE(handle);

    // Works now that both bundles are unloaded.
    EXPECT_TRUE(AssetBundle::ClearCache());
    EXPECT_FALSE(AssetBundle::IsCached(url, 1));
}

TEST_F(AssetBundleTest, UnloadUnusedAssetsFreesOnlyWhatNobodyHolds) {
    const auto bundle = Load(Publish(1, "first"), 1)->Bundle();
    auto held = bundle->LoadAsset<SampleSettings>(kSettingsPath);
    Engine::Resources::UnloadUnusedAssets();
    EXPECT_EQ(bundle->LoadAsset<SampleSettings>(kSettingsPath), held) << "a held asset stays";

    // A Ref does not count as a holder, and neither does the bundle's own record of the asset, so
    // resetting `held` leaves the asset unused.
    const Engine::Ref<SampleSettings> weak(held.get());
    held.reset();
    Engine::Resources::UnloadUnusedAssets();
    EXPECT_FALSE(weak) << "an asset nobody holds is freed";
    // The bundle is still loaded, so a freed asset can be read from it again.
    const auto fresh = bundle->LoadAsset<SampleSettings>(kSettingsPath);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->title, "first");
}

TEST_F(AssetBundleTest, AddressWithoutAFileNameFailsAtOnce) {
    // The last part of each address cannot name a cache folder: it is empty, "..", or holds an
    // encoded slash ("a%2Fb.bundle" decodes to "a/b.bundle"). The requests must end without a
    // step, so before any download.
    for (const std::string& url : {server.BaseUrl() + "v2-bundles/", server.BaseUrl() + "v2-bundles/..",
                                   server.BaseUrl() + "v2-bundles/a%2Fb.bundle"}) {
        SCOPED_TRACE(url);
        const auto request = AssetBundle::LoadFromCacheOrDownload(url, 1);
        EXPECT_TRUE(request->IsDone());
        EXPECT_NE(request->Error(), "");
    }
}

class ResourcesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteFile(temp / "resources" / "SampleSettings.asset", SettingsJson("built-in"));
        WriteFile(temp / "resources" / "Languages" / "en_UI.xml", kXml);
        // Lies beside the resources folder, so the probe for "../outside" aims at a file that does
        // exist.
        WriteFile(temp / "outside.txt", "outside");
        Engine::Application::SetResourcesPath(temp / "resources");
    }
    void TearDown() override {
        // The path is shared by the whole process and would otherwise still name this test's
        // folder after `temp` has removed it.
        Engine::Application::SetResourcesPath({});
        EngineTest::TearDown();
    }

    TestSupport::TempDir temp;
};

TEST_F(ResourcesTest, LoadsByPathAndType) {
    const auto settings = Engine::Resources::Load<SampleSettings>("SampleSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title, "built-in");
    const auto text = Engine::Resources::Load<TextAsset>("Languages/en_UI");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), kXml);
    EXPECT_EQ(text->Name(), "en_UI");

    // As with bundles, a wrong type or a missing path gives null without an error in the log.
    EXPECT_EQ(Engine::Resources::Load<OtherSettings>("SampleSettings"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<TextAsset>("SampleSettings"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<SampleSettings>("Languages/en_UI"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<SampleSettings>("Missing"), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(ResourcesTest, ExistenceProbe) {
    // Paths are relative and have no extension, and a folder does not count.
    // "Languages/../SampleSettings" would lead to a real file inside the resources, yet is refused
    // for its "..".
    const std::pair<const char*, bool> cases[] = {
        {"SampleSettings", true},
        {"Languages/en_UI", true},
        {"Languages/fr_UI", false},
        {"Languages", false},
        {"../outside", false},
        {"Languages/../SampleSettings", false},
        {"", false},
        {"/SampleSettings", false},
    };
    for (const auto& [path, exists] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Engine::Resources::Exists(path), exists);
        // The files are of two types and a load with the wrong one gives null, so both are tried
        // before the result is compared with Exists.
        EXPECT_EQ(Engine::Resources::Load<TextAsset>(path) != nullptr ||
                      Engine::Resources::Load<SampleSettings>(path) != nullptr,
                  exists);
    }
}

TEST_F(ResourcesTest, SeesFilesAddedAndRemovedAfterALookup) {
    // An old folder, so that its listing is kept between lookups.
    const fs::path folder = temp / "resources" / "Languages";
    // Writing or removing a file moves the folder's modification time, by which a kept listing can
    // be known to be out of date.
    fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_FALSE(Engine::Resources::Exists("Languages/fr_UI"));
    EXPECT_TRUE(Engine::Resources::Exists("Languages/en_UI"));

    WriteFile(folder / "fr_UI.xml", kXml);
    EXPECT_NE(Engine::Resources::Load<TextAsset>("Languages/fr_UI"), nullptr);
    // Makes the folder look old once more, with a time that differs from the first one, so the
    // next lookups may keep a listing again before en_UI.xml is removed.
    fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::minutes(30));
    EXPECT_TRUE(Engine::Resources::Exists("Languages/fr_UI"));
    fs::remove(folder / "en_UI.xml");
    EXPECT_FALSE(Engine::Resources::Exists("Languages/en_UI"));
    EXPECT_EQ(Engine::Resources::Load<TextAsset>("Languages/en_UI"), nullptr);
}

}  // namespace
