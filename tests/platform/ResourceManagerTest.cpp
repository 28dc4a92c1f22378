/*
 * Drives resource lookup, locking, purging and streaming against real files and archives in a
 * temporary folder. A test typically registers folders and archive names in global tables, writes
 * content with Put and Archive, and then calls Start, because the manager opens its archives
 * during the application's Init. Payloads name the place they were written to, so the text that
 * comes back tells which source won. The tables and service hooks belong to the process and not to
 * a test, so the fixture clears them afterwards.
 */
#include "zellib/platform/ResourceManager.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/VApplication.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {
// Owns the temporary folder and the application, which does not exist until a test calls Start.
class ResourceTest : public ::testing::Test {
protected:
    // Clears what would otherwise reach the next test. The hooks matter most: tests install
    // lambdas that capture their own locals by reference, and those are gone once the test body
    // ends.
    void TearDown() override {
        app.reset();
        ChangeSystemServices([](SystemServices& s) {
            s.bytesInUse = nullptr;
            s.serviceSound = nullptr;
        });
        ClearResourceFolders();
        FreePrfFolders();
        ClearPrfNames();
    }

    // Binary mode keeps the bytes as given, so sizes checked later equal the text's length. The
    // stream is a temporary and is closed before the path is returned.
    std::filesystem::path Put(const std::string& rel, const std::string& text) {
        auto p = dir / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    // Packs all items under one type. A failing ASSERT leaves only this helper, not the calling
    // test, which then goes on without a complete archive.
    void Archive(const std::string& rel, std::initializer_list<std::pair<int, std::string>> items,
                 uint32_t type = kResTEX) {
        auto p = dir / rel;
        std::filesystem::create_directories(p.parent_path());
        PRF prf;
        ASSERT_TRUE(prf.Create(p.c_str()));
        for (auto& [number, text] : items)
            ASSERT_TRUE(prf.AddData(text.data(), uint32_t(text.size()), type, number, ""));
    }

    // Starts the application, whose manager finds the archives the tables name.
    void Start(const std::string& settings = "", bool noDisc = false) {
        // Written anew on each call, so one test can Start twice with different settings. Archive
        // folders and names must be registered before this; loose folders may also be added later.
        Put("settings.ini", "[Settings]\n" + settings);
        app = std::make_unique<VApplication>();
        app->OpenSettings((dir / "settings.ini").c_str());
        app->m_bNoDisc = noDisc;
        ASSERT_TRUE(app->Init());
    }

    static std::string Text(Resource* r) {
        if (!r || !r->GetData()) return "<none>";
        return std::string(static_cast<char*>(r->GetData()), r->GetSize());
    }
    // Copies the text before releasing, so the caller holds no lock and the resource stays cached
    // but open to purging.
    std::string Load(uint32_t type, int number) {
        Resource* r = app->m_poResourceManager->Get(type, number);
        std::string s = Text(r);
        app->m_poResourceManager->Release(r);
        return s;
    }
    std::string Folder(const std::string& rel) { return (dir / rel).string(); }

    zeltest::TempDir dir;
    std::unique_ptr<VApplication> app;
};
} // namespace

// Folders are searched in the order they were added, each one's optional subfolder before the next
// folder, and archives come last.
TEST_F(ResourceTest, LooseFilesInFolderOrderWithOptionalSubfolders) {
    Put("one/10.TEX", "one");
    Put("two/10.TEX", "two");
    Put("two/11.TEX", "two-11");
    Put("one/optional/12.TEX", "opt-12");
    Put("two/12.TEX",
        "two-12"); // a plain file of a later folder loses to the optional subfolder of an earlier one
    Put("one/13.CDS", "lips"); // the type's trailing blank is dropped from the extension
    AddResourceFolder(Folder("one").c_str());
    AddResourceFolder((Folder("two") + "/").c_str()); // a doubled separator collapses
    AddResourceFolder("");                            // ignored
    AddPrfFolder(Folder("prf").c_str());
    AddResourcePackageName("main.prf");
    Archive("prf/main.prf", {{10, "archived"}, {14, "archived-14"}});
    Start();
    EXPECT_EQ(Load(kResTEX, 10), "one"); // loose beats every archive
    EXPECT_EQ(Load(kResTEX, 11), "two-11");
    EXPECT_EQ(Load(kResTEX, 12), "opt-12");
    EXPECT_EQ(Load(kResCDS, 13), "lips");
    EXPECT_EQ(Load(kResTEX, 14), "archived-14");
}

TEST_F(ResourceTest, NoDiscFlagHidesOptionalSubfolders) {
    Put("one/optional/12.TEX", "opt-12");
    AddResourceFolder(Folder("one").c_str());
    // The same optional file is found in the test above; here only the flag hides it.
    Start("", /*noDisc=*/true);
    EXPECT_EQ(Load(kResTEX, 12), "<none>");
}

TEST_F(ResourceTest, NamedResourcesAndLookInPrfsOnly) {
    Put("one/faces.INI", "[x]");
    Put("one/20.TEX", "loose");
    AddResourceFolder(Folder("one").c_str());
    AddPrfFolder(Folder("prf").c_str());
    AddResourcePackageName("main.prf");
    Archive("prf/main.prf", {{20, "archived"}});
    {
        // The braces end r's scope with the manager it came from, so it can't be used after the
        // reset.
        Start();
        Resource* r = app->m_poResourceManager->GetByName(kResINI, "faces");
        EXPECT_EQ(Text(r), "[x]");
        EXPECT_EQ(app->m_poResourceManager->GetByName(kResINI, "faces"), r); // cached by name
        EXPECT_EQ(app->m_poResourceManager->GetLockCount(r), 2);
        // Without this reset, Start would construct the second application while the first still
        // lived, as the assignment destroys the old one last.
        app.reset();
    }
    Start("LookInPrfsOnly=1\n");
    EXPECT_TRUE(app->m_bLookInPrfsOnly);
    EXPECT_EQ(Load(kResTEX, 20), "archived");
    zeltest::LogCapture log;
    EXPECT_EQ(Text(app->m_poResourceManager->GetByName(kResINI, "faces")), "<none>");
    // Log text prints all four characters of the type, so INI's trailing blank gives the double
    // space, although file extensions drop it.
    EXPECT_TRUE(log.Contains("Cannot Find Resource faces.INI  while looking in Prfs only!"));
}

TEST_F(ResourceTest, LaterArchivesWinAndTheDiscComesFirst) {
    AddPrfFolder(Folder("a").c_str());
    AddPrfFolder(Folder("b").c_str());
    AddResourcePackageName("main.prf");
    AddResourcePackageName("extra.prf");
    // Archives are found as a/main, a/extra, b/main, disc/main and searched from the last to the
    // first. Number 3 is in a/main and b/main, so b-main wins; number 4 is in three of them and
    // the disc wins.
    Archive("a/main.prf", {{1, "a-main"}, {2, "a-main"}, {3, "a-main"}, {4, "a-main"}});
    Archive("a/extra.prf", {{2, "a-extra"}});
    Archive("b/main.prf", {{3, "b-main"}, {4, "b-main"}});
    Archive("disc/main.prf", {{4, "disc"}});
    zeltest::LogCapture log;
    Put("settings.ini", "[Settings]\n");
    app = std::make_unique<VApplication>();
    app->OpenSettings((dir / "settings.ini").c_str());
    // The drive letter and disc root must be set between construction and Init, which opens the
    // archives. Start has no parameter for them, so its steps are spelled out here.
    app->m_cCDDrive = 'd';
    app->m_sDiscRoot = Folder("disc");
    ASSERT_TRUE(app->Init());
    // Neither b nor disc has an extra.prf; absent files are passed over and not counted.
    EXPECT_EQ(app->m_poResourceManager->GetArchives()->Size(), 4);
    EXPECT_EQ(log.Count("Found "), 4);
    EXPECT_EQ(Load(kResTEX, 1), "a-main");
    EXPECT_EQ(Load(kResTEX, 2), "a-extra"); // the later archive name of the same folder
    EXPECT_EQ(Load(kResTEX, 3), "b-main");  // the later folder
    EXPECT_EQ(Load(kResTEX, 4), "disc");    // the disc's root, found last
}

TEST_F(ResourceTest, ListPrfsFoundOffAndDamagedArchivesAreSkipped) {
    AddPrfFolder(Folder("a").c_str());
    AddResourcePackageName("main.prf");
    Put("a/main.prf", "not an archive at all, just text");
    // Capturing begins before Start because archives are opened and reported during Init. Start
    // also asserts that Init succeeds, so a damaged archive does not stop the application.
    zeltest::LogCapture log;
    Start("ListPrfsFound=0\n");
    EXPECT_FALSE(log.Contains("Found "));
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_EQ(Load(kResTEX, 1), "<none>");
}

TEST_F(ResourceTest, LockCountsMissingResourcesAndFree) {
    Put("one/5.TEX", "five");
    AddResourceFolder(Folder("one").c_str());
    Start();
    ResourceManager* rm = app->m_poResourceManager;
    // Every Get adds a lock, also on a cache hit: two calls give 2, and the third release below
    // finds 0 and leaves it there.
    Resource* a = rm->Get(kResTEX, 5);
    EXPECT_EQ(rm->Get(kResTEX, 5), a);
    EXPECT_EQ(rm->GetLockCount(a), 2);
    rm->Release(a);
    rm->Release(a);
    rm->Release(a); // never below 0
    EXPECT_EQ(rm->GetLockCount(a), 0);
    EXPECT_EQ(rm->Get(kResTEX, 5), a); // still cached
    // Undoes the Get just above, so that the check after Preload below can expect a lock count of
    // 0.
    rm->Release(a);

    zeltest::LogCapture log;
    Resource* missing = rm->Get(kResTEX, 6);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetData(), nullptr);
    EXPECT_EQ(rm->Get(kResTEX, 6), missing); // cached empty, not searched again
    // One message for two Gets shows that the second was answered by the cached empty resource.
    EXPECT_EQ(log.Count("Resource 6.TEX  failed to load!\r\n"), 1);
    // A missing compressed sound is normal and not reported.
    rm->Get(kResCMP, 6);
    EXPECT_FALSE(log.Contains("6.CMP"));

    // Constructed directly and not through Get, so it is in no cache. Its own load fails and may
    // log, hence the Clear before the release is checked.
    Resource stranger(kResTEX, 99);
    log.Clear();
    rm->Release(&stranger);
    EXPECT_TRUE(log.Contains("Freeing an invalid resource!\n"));

    int before = rm->GetCacheSize();
    rm->Free(missing); // whatever its lock
    EXPECT_EQ(rm->GetCacheSize(), before - 1);
    rm->Free(&stranger); // not cached: nothing
    EXPECT_EQ(rm->GetCacheSize(), before - 1);

    // Resource 5 is already cached, and Preload leaves no lock behind on it.
    rm->Preload(kResTEX, 5);
    EXPECT_EQ(rm->GetLockCount(a), 0);
    // Type strings may be lower case and shorter than four characters; five characters can't be a
    // type and give null.
    EXPECT_EQ(rm->GetByTypeString("tex", 5), a);
    EXPECT_EQ(rm->GetByTypeString("texts", 5), nullptr);
}

TEST_F(ResourceTest, PurgeFreesOnlyUnlockedWhileAboveTheLevel) {
    Start();
    ResourceManager* rm = app->m_poResourceManager;
    // No files exist for these numbers. The empty resources that Get caches count, lock and purge
    // like loaded ones, so the test needs no content.
    Resource* r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = rm->Get(kResTEX, 100 + i);
    rm->Purge(0);
    EXPECT_EQ(rm->GetCacheSize(), 4); // every one locked
    rm->Release(r[0]);
    rm->Release(r[2]);
    rm->Purge(0);
    EXPECT_EQ(rm->GetCacheSize(), 2);
    EXPECT_EQ(rm->GetLockCount(r[1]), 1);
    EXPECT_EQ(rm->GetLockCount(r[3]), 1);
    rm->Release(r[1]);
    rm->Release(r[3]);
    rm->Purge(0);
    EXPECT_EQ(rm->GetCacheSize(), 0);

    // With the allocator's count: each purged resource brings it down by 100.
    for (int i = 0; i < 4; ++i)
        rm->Preload(kResTEX, 200 + i);
    rm->AddResource(nullptr); // ignored
    EXPECT_EQ(rm->GetCacheSize(), 4);
    // The fake count follows the cache size, so Purge has to ask again after each resource it
    // frees. A count read only once would stay at 1000, above 850, and all four would go.
    ChangeSystemServices(
        [&](SystemServices& s) { s.bytesInUse = [&] { return 1000 - 100 * (4 - rm->GetCacheSize()); }; });
    zeltest::LogCapture log;
    rm->Purge(850); // 1000 -> 900 -> 800: two go
    EXPECT_EQ(rm->GetCacheSize(), 2);
    EXPECT_EQ(log.Count("Purging a resource.\n"), 2);
    rm->Purge(900); // already at or below: nothing
    EXPECT_EQ(rm->GetCacheSize(), 2);
}

TEST_F(ResourceTest, PurgeMemoryVisitsEveryManagerAndUsesTheBudget) {
    Start();
    // Constructing a manager enters it in the application's list, hence the size of 2. Being a
    // local, it is destroyed before TearDown resets the application.
    ResourceManager second("sub");
    EXPECT_EQ(app->m_poResourceManagers->Size(), 2);
    for (ResourceManager* rm : {app->m_poResourceManager, &second})
        rm->Preload(kResTEX, 1);
    // A level of -1 makes PurgeMemory use this budget: 400 in use is within 500 and frees nothing,
    // while 600 is over it.
    app->m_iResourceCacheBudget = 500;
    int64_t inUse = 400;
    ChangeSystemServices([&](SystemServices& s) { s.bytesInUse = [&] { return inUse; }; });
    app->PurgeMemory(-1); // at or below the budget: no manager purges
    EXPECT_EQ(app->m_poResourceManager->GetCacheSize() + second.GetCacheSize(), 2);
    inUse = 600;
    app->PurgeMemory(-1); // the count never drops here, so both managers purge
    EXPECT_EQ(app->m_poResourceManager->GetCacheSize() + second.GetCacheSize(), 0);
    // The last purge emptied both caches, so they are filled again, unlocked, for the next check.
    for (ResourceManager* rm : {app->m_poResourceManager, &second})
        rm->Preload(kResTEX, 1);
    ChangeSystemServices([](SystemServices& s) { s.bytesInUse = nullptr; });
    app->PurgeMemory(0); // no count at all: level 0 still frees everything unlocked
    EXPECT_EQ(app->m_poResourceManager->GetCacheSize() + second.GetCacheSize(), 0);
}

TEST_F(ResourceTest, ManagerWithASubfolderName) {
    Put("one/faces/30.TEX", "sub-30");
    Put("one/faces/optional/31.TEX", "sub-opt-31");
    Put("one/30.TEX", "main-30");
    AddResourceFolder(Folder("one").c_str());
    AddPrfFolder(Folder("a").c_str());
    AddResourcePackageName("main.prf");
    Archive("a/main.prf", {{32, "main-32"}});
    // The file's name is the manager's name without an extension. A named manager opens this and
    // not the names in the package table, so it has one archive and 32 gives "faces-32".
    Archive("a/faces", {{32, "faces-32"}});
    Start();
    ResourceManager faces("faces");
    EXPECT_STREQ(faces.GetPath(), "faces");
    EXPECT_EQ(faces.GetArchives()->Size(), 1);
    // Does what the fixture's Load does, but on this manager; Load asks the application's own.
    auto load = [&](int n) {
        Resource* r = faces.Get(kResTEX, n);
        std::string s = Text(r);
        faces.Release(r);
        return s;
    };
    EXPECT_EQ(load(30), "sub-30");
    EXPECT_EQ(load(31), "sub-opt-31");
    EXPECT_EQ(load(32), "faces-32");
    EXPECT_EQ(Load(kResTEX, 30), "main-30");
}

TEST_F(ResourceTest, ListResourcesLogsEachLoad) {
    Put("one/40.TEX", "x");
    AddResourceFolder(Folder("one").c_str());
    AddPrfFolder(Folder("a").c_str());
    AddResourcePackageName("main.prf");
    Archive("a/main.prf", {{41, "y"}});
    Start("ListResources=1\n");
    int serviced = 0;
    // Set after Start, so nothing that startup does is counted.
    ChangeSystemServices([&](SystemServices& s) { s.serviceSound = [&] { ++serviced; }; });
    zeltest::LogCapture log;
    Load(kResTEX, 40);
    Load(kResTEX, 41);
    Load(kResTEX, 42);
    std::string all = log.All();
    EXPECT_NE(all.find("Resource " + Folder("one") + "/40.TEX loaded.  \r\n"), std::string::npos) << all;
    // The failed loose search logs no line break, so the archive's answer continues on the same
    // line.
    EXPECT_NE(all.find("Resource 41.TEX  not found!  Resource 41.TEX  loaded from " + Folder("a") +
                       "/main.prf\r\n"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Resource 42.TEX  not found!  Resource 42.TEX  not found in .prf!\r\n"),
              std::string::npos);
    // With ListResources on, 42 is reported by the line above in place of the usual failure
    // message.
    EXPECT_FALSE(log.Contains("failed to load"));
    EXPECT_EQ(serviced, 4); // before each search, and after the archive that lacked 42
}

TEST_F(ResourceTest, StreamedResourcesShareTheArchiveFile) {
    Put("one/50.SONG", "loose-song");
    AddResourceFolder(Folder("one").c_str());
    AddPrfFolder(Folder("a").c_str());
    AddResourcePackageName("main.prf");
    Archive("a/main.prf", {{51, "archived-song"}}, kResSONG);
    Start();
    // A streamed resource is opened but not read: GetData stays null, and the caller reads
    // GetStreamSize bytes from GetFile, starting at GetStreamOffset. A loose file starts at 0.
    Resource loose(kResSONG, 50, nullptr, Resource::kStreamed);
    ASSERT_NE(loose.GetFile(), nullptr);
    EXPECT_EQ(loose.GetStreamOffset(), 0u);
    EXPECT_EQ(loose.GetStreamSize(), 10u);
    EXPECT_EQ(loose.GetData(), nullptr);
    Resource packed(kResSONG, 51, nullptr, Resource::kStreamed);
    ASSERT_NE(packed.GetFile(), nullptr);
    EXPECT_EQ(packed.GetStreamSize(), 13u);
    char buf[13];
    // The offset counts from the start of the archive file. Seek before reading, since a shared
    // file's position may be anywhere.
    fseek(packed.GetFile(), long(packed.GetStreamOffset()), SEEK_SET);
    ASSERT_EQ(fread(buf, 1, 13, packed.GetFile()), 13u);
    EXPECT_EQ(std::string(buf, 13), "archived-song");
}

TEST_F(ResourceTest, ResourceEdgeCases) {
    Start();
    // Names longer than the field are refused as missing, never cut.
    Put("one/" + std::string(200, 'n') + ".TEX", "x");
    // Added after Start and still searched, because loose folders are looked up at load time,
    // unlike archives.
    AddResourceFolder(Folder("one").c_str());
    zeltest::LogCapture log;
    // 260 characters are too many and leave the name empty; the 200 used below fit.
    Resource longName(kResTEX, (std::string(260, 'n')).c_str());
    EXPECT_EQ(longName.GetData(), nullptr);
    EXPECT_STREQ(longName.GetName(), "");
    EXPECT_TRUE(log.Contains("Resource name too long"));
    Resource okName(kResTEX, std::string(200, 'n').c_str());
    EXPECT_EQ(Text(&okName), "x");

    // A type string of more than four characters gives type 0, while a short lower-case one is
    // raised and padded to the constant.
    Resource badType("TOOLONG", 5);
    EXPECT_EQ(badType.GetType(), 0u);
    Resource lower("ini", 5);
    EXPECT_EQ(lower.GetType(), kResINI);

    Resource made(kResTEX, 7, "abc", 3, nullptr);
    EXPECT_EQ(Text(&made), "abc");
    EXPECT_EQ(made.GetManager(), app->m_poResourceManager);

    // Extra data: five slots, copies are owned arrays.
    int value = 42;
    // Slots run from 0 to 4, so 5 is refused, and so is a copy of size 0.
    EXPECT_FALSE(made.SetExtraData(5, &value, false, 0, false, false));
    EXPECT_FALSE(made.SetExtraData(0, &value, true, 0, true, false));
    EXPECT_TRUE(made.SetExtraData(0, &value, true, sizeof value, true, false));
    EXPECT_NE(made.GetExtraData(0), &value);
    EXPECT_EQ(*static_cast<int*>(made.GetExtraData(0)), 42);
    // Stored without a copy and without ownership. That matters here, as value is a local and must
    // not be deleted by the resource.
    EXPECT_TRUE(made.SetExtraData(0, &value, false, 0, false, false)); // frees the owned copy first
    EXPECT_EQ(made.GetExtraData(0), &value);
    // The lambda captures nothing, so its counter has to be static, and it is set to 0 for
    // repeated runs in one process.
    static int deleted;
    deleted = 0;
    EXPECT_TRUE(made.SetExtraData(4, new int(5), false, 0, true, false, [](void* p) {
        delete static_cast<int*>(p);
        ++deleted;
    }));
    EXPECT_EQ(made.GetExtraData(-1), nullptr);
    // Overwriting a slot, even with null, runs the old value's deleter, here once.
    made.SetExtraData(4, nullptr, false, 0, false, false);
    EXPECT_EQ(deleted, 1);

    // A folder of a resource's name is no resource.
    std::filesystem::create_directories(dir / "one" / "8.TEX");
    Resource folder(kResTEX, 8);
    EXPECT_EQ(folder.GetData(), nullptr);
}

TEST_F(ResourceTest, FullTablesAssert) {
    zeltest::LogCapture log;
    // Fills the table exactly, indexes 0 to 199. The folders need not exist, as adding one only
    // records its name.
    for (int i = 0; i < 200; ++i)
        AddResourceFolder(("f" + std::to_string(i)).c_str());
    EXPECT_FALSE(log.Contains("Assert:"));
    AddResourceFolder("one too many");
    EXPECT_TRUE(log.Contains("Assert: false"));
    EXPECT_STREQ(GetResourceFolder(199), "f199");
    // The refused entry was not stored, so index 200 has nothing.
    EXPECT_EQ(GetResourceFolder(200), nullptr);
    // The package table holds 100 names, and equal names take a slot each. The 101st raises the
    // second assert, after the one from the folder table.
    for (int i = 0; i < 101; ++i)
        AddResourcePackageName("p");
    EXPECT_EQ(log.Count("Assert: false"), 2);
}
