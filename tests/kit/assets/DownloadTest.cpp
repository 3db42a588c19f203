/*
 * Tests how changed bundles are fetched, cached, retried and loaded, using a real HTTP server on
 * its own thread. The fixture installs the older content, starts the server with the newer build
 * and switches to its catalog, so a test begins with the new catalog in force and the changed
 * bundles still to be fetched. Tests steer the server through its atomic fault and stall flags.
 * They then compare the order of requests, the number of cached files, the text that loads and the
 * logged errors.
 */
#include "engine/content/ContentFiles.h"
#include "engine/content/TextAsset.h"
#include "kit/assets/AssetService.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

#include <httplib.h>

using namespace Engine;
using namespace Ostrel;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::SizeIs;
using Handle = DownloadHandlePtr;

namespace {

// What goes wrong with a bundle; the catalog is served normally throughout. FullDisk leaves the
// server's answer intact and is simulated in the client's data folder instead.
enum class Fault { None, NotFound, CutConnection, WrongBytes, TooLong, Outsized, FullDisk };

constexpr std::int64_t OutsizedBytes = std::int64_t{100} << 20;

// Serves a package on loopback, and notes which bundles were asked for.
class BundleServer {
public:
    explicit BundleServer(Package package) : _package(std::move(package)) {
        _server.Get("/v2/catalog.json", [this](const auto&, auto& response) { response.body = _package.CatalogText; });
        // Answers only once the stall is lifted, so the client's own time-out has to end the wait.
        _server.Get("/v2/silent/catalog.json", [this](const auto&, auto& response) {
            while (Stalled)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            response.body = _package.CatalogText;
        });
        // The first match is the file name that keys the package's bundles, the second the name
        // before the last underscore: "a_12.bundle" is looked up whole and noted as "a".
        _server.Get(R"(/v2/((\w+)_\w+\.bundle))",
                    [this](const auto& request, auto& response) { Serve(request, response); });
        // An idle connection would hold up the server's end.
        _server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, because the system picks the port and the
        // address must be known by the time the constructor returns.
        Url = fmt::format("http://127.0.0.1:{}/v2", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~BundleServer() {
        // Stalled handlers loop until this is cleared. If it stayed set, the server could not
        // finish and joining its thread would hang.
        Stalled = false;
        _server.stop();
    }

    std::vector<std::string> Requests() {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

    std::string Url;
    std::atomic<Fault> Failure = Fault::None;
    // Holds back the second half of each bundle.
    std::atomic<bool> Stalled = false;
    std::atomic<std::int64_t> Served = 0;

private:
    // The lock guards the request list and the fault is read once, so a change of fault during an
    // answer does not mix two kinds. The content provider runs after this method has returned. It
    // therefore owns a copy of the bytes and takes no lock, which lets a test call Requests()
    // while a transfer is stalled.
    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request.matches[2]);
        const Fault fault = Failure;
        std::string bytes = _package.Bundles.at(request.matches[1]);
        if (fault == Fault::NotFound)
            response.status = 404;
        // The length stays right, so the damage can be noticed only from the content.
        if (fault == Fault::WrongBytes)
            ++bytes[bytes.size() / 2];
        if (fault == Fault::TooLong)
            bytes += bytes;
        if (fault == Fault::Outsized)
            return ServeOutsized(response);
        response.set_content_provider(bytes.size(), "application/zip", [=, this](auto, auto, httplib::DataSink& sink) {
            const std::size_t half = bytes.size() / 2;
            sink.write(bytes.data(), half);
            while (Stalled)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Returning false breaks off the connection with half of the announced length sent.
            return fault != Fault::CutConnection && sink.write(bytes.data() + half, bytes.size() - half);
        });
    }

    // Made up as it goes, with no length beforehand.
    void ServeOutsized(httplib::Response& response) {
        response.set_chunked_content_provider("application/zip", [this](std::size_t offset, httplib::DataSink& sink) {
            static const std::string chunk(std::size_t{64} << 10, 'x');
            if (static_cast<std::int64_t>(offset) >= OutsizedBytes) {
                sink.done();
                return true;
            }
            // Counted before the write, so a chunk that the closed connection refuses is included.
            // The full answer would take 1600 chunks of 64 KiB.
            Served += std::ssize(chunk);
            return sink.write(chunk.data(), chunk.size());
        });
    }

    Package _package;
    std::mutex _mutex;
    std::vector<std::string> _requests;
    httplib::Server _server;
    // Declared last so that it is destroyed, and thereby joined, before the server, mutex and list
    // that it uses.
    std::jthread _thread;
};

// The package ships version 1 of four bundles. The server has version 2 of all but "same".
class Downloads : public Testing::EngineTest {
protected:
    Downloads() {
        for (const char* name : {"a", "b", "c", "same"})
            content.AddText(name, "old", name);
        // Installing between the two rounds fixes "old" as the shipped text. The second round
        // replaces three of the texts, and the build made from it goes to the server.
        content.Install();
        for (const char* name : {"a", "b", "c"})
            content.AddText(name, "new", name);
        server.emplace(content.Build());

        Await(AssetService::Initialize());
        EXPECT_TRUE(Await(AssetService::UpdateNewRemoteCatalogAsync(server->Url, "catalog.json")));
    }

    static std::string Text(const char* key) {
        const auto asset = AssetService::LoadAsset<TextAsset>(key);
        return asset ? asset->Text : "none";
    }

    int CachedFiles() {
        // Before the first download there may be no such folder. The error code then leaves an
        // empty range, and the count is 0 instead of an exception.
        std::error_code missing;
        const std::filesystem::recursive_directory_iterator files(GetPlatform().GetDataFolder().PathOf("bundles"),
                                                                  missing);
        return static_cast<int>(std::ranges::count_if(files, [](const auto& file) { return file.is_regular_file(); }));
    }

    Testing::TestContent content;
    std::optional<BundleServer> server;
    Testing::LogCapture log;
};

class FailingDownloads : public Downloads, public testing::WithParamInterface<Fault> {
protected:
    // Fault::None puts both sides right again, since an empty value lifts the limit on free space.
    void SetFault(Fault fault) {
        server->Failure = fault;
        GetPlatform().GetDataFolder().SimulateFreeBytes(fault == Fault::FullDisk ? std::optional(10) : std::nullopt);
    }
};

} // namespace

TEST_F(Downloads, ASilentServerHoldsTheCatalogOnlyUntilItsTimeOut) {
    Content::Get().CatalogTimeoutSeconds = 0.3;
    server->Stalled = true;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Await(AssetService::UpdateNewRemoteCatalogAsync(server->Url + "/silent", "catalog.json")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(Text("a"), "old");
    EXPECT_THAT(log.Errors, Contains(HasSubstr("silent")));
}

TEST_F(Downloads, ChangedBundlesComeOneAtATimeAndAreTheOnesThatLoad) {
    const Handle all = AssetService::GetAllAssetDownloadHandle();
    EXPECT_EQ(all->GetBundleNames().size(), 3u);
    EXPECT_EQ(all->PercentComplete(), 0);
    all->StartDownloadAsync();
    // The second start must change nothing: further down, each of the three bundles has been
    // requested once.
    all->StartDownloadAsync();
    ASSERT_TRUE(RunUntil([&] { return CachedFiles() == 1; }));
    EXPECT_FLOAT_EQ(all->PercentComplete(), 1.0f / 3);
    // The second bundle may already have been asked for, but the third has to wait its turn.
    EXPECT_LE(server->Requests().size(), 2u);

    Await(all->Task());
    EXPECT_EQ(all->DownloadedSize(), all->TotalSize());
    EXPECT_EQ(Text("b"), "new");
    EXPECT_EQ(Text("same"), "old");
    EXPECT_THAT(server->Requests(), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(AssetService::GetAllAssetDownloadHandle()->IsDone());
    EXPECT_FALSE(AssetService::GetDownloadHandle("a")->CancellationTokenSource());
    EXPECT_THAT(log.Errors, ElementsAre());
}

TEST_F(Downloads, ProgressCountsBytesAndABlockingLoadJoinsTheTransfer) {
    server->Stalled = true;
    const Handle handle = AssetService::GetDownloadHandle("a");
    const LoadHandle transfer = Content::Get().LoadAsync<TextAsset>("a");
    // Polls the transfer without running frames. The server holds back after half the bytes, and
    // both sides round down, so for 301 bytes each stops at 150 and the loop ends.
    while (transfer.DownloadedBytes() < handle->TotalSize() / 2)
        GetPlatform().GetHttp().Poll();
    EXPECT_NEAR(transfer.PercentComplete(), 0.5f, 0.01f);
    EXPECT_EQ(CachedFiles(), 0);

    // The stall has to end first, as the blocking load waits for the rest of this same transfer.
    server->Stalled = false;
    EXPECT_EQ(Text("a"), "new");
    EXPECT_THAT(server->Requests(), ElementsAre("a"));
}

TEST_F(Downloads, EmergenciesGoFirstAndDuplicatesCountAsDone) {
    const Handle all = AssetService::GetAllAssetDownloadHandle();
    const Handle duplicate = AssetService::GetDownloadHandle("a");
    all->StartDownloadAsync();
    duplicate->StartDownloadAsync();
    // "a" is already in the first handle's queue, so the duplicate has nothing left to do and
    // counts no bytes of its own.
    EXPECT_TRUE(duplicate->IsDone());
    EXPECT_EQ(duplicate->DownloadedSize(), 0);

    const CancellationSource impatience;
    const Task<> wait = all->Task(impatience.Token());
    impatience.Cancel();
    // Cancelling the token ended that one wait, as a success, and not the download. No request has
    // gone out yet, so "c" can still move ahead of "a" and "b".
    EXPECT_EQ(Await(AssetService::LoadAssetAsync<TextAsset>("c").Task())->Text, "new");
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    Await(all->Task());
    EXPECT_THAT(server->Requests(), ElementsAre("c", "a", "b"));
}

TEST_F(Downloads, ADeclinedLoadGivesNothingAndAnErrorDoesNotEndTheAsking) {
    std::vector<std::size_t> asked;
    AssetService::OnLoadIncompleteDownloadedAssetAsync = [&](std::vector<Handle> handles, CancellationToken) {
        asked.push_back(handles.size());
        // The first question covers both loads of the same frame, and its exception declines both.
        // The second question, for "c" alone, is agreed to. The blocking load of "a" afterwards
        // asks nothing, hence 2 and 1.
        return asked.size() == 1 ? throw std::runtime_error("no popup") : Task<bool>::Completed(true);
    };
    const auto a = AssetService::LoadAssetAsync<TextAsset>("a").Task();
    EXPECT_FALSE(Await(AssetService::LoadAssetAsync<TextAsset>("b").Task()));
    EXPECT_FALSE(Await(a));
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("no popup")));

    EXPECT_TRUE(Await(AssetService::LoadAssetAsync<TextAsset>("c").Task()));
    EXPECT_EQ(Text("a"), "new");
    EXPECT_THAT(asked, ElementsAre(2, 1));
    EXPECT_THAT(server->Requests(), ElementsAre("c", "a"));
}

TEST_F(Downloads, AFailedSwitchGoesBackToThePackage) {
    EXPECT_FALSE(Await(AssetService::UpdateNewRemoteCatalogAsync("HTTP://elsewhere", "catalog.json")));
    // This failure leaves the server's catalog in force, as "a" still counts as not downloaded.
    // The next one falls back to the package, yet the remote path and the cached catalog survive
    // it.
    EXPECT_FALSE(AssetService::GetDownloadHandle("a")->IsDone());

    EXPECT_FALSE(Await(AssetService::UpdateNewRemoteCatalogAsync(server->Url + "/gone", "catalog.json")));
    EXPECT_THAT(log.Errors, Contains("Catalog update failed. URL: " + server->Url + "/gone/catalog.json"));
    EXPECT_EQ(AssetService::GetRemotePath(), server->Url);
    EXPECT_EQ(Text("a"), "old");

    EXPECT_TRUE(Await(AssetService::LoadCachedRemoteCatalogAsync("catalog.json")));
    EXPECT_THAT(AssetService::GetCurrentCatalogBundleList().localBundles,
                Contains(content.Build().Bundles.begin()->first));
}

TEST_F(Downloads, TheCacheIsClearedByVersionAndDropsWhatHasRotted) {
    AssetService::GetAllAssetDownloadHandle()->StartDownloadWaitForCompletion();
    const BundleOptions current = *Content::Get().Locate("a").front()->Dependencies.front()->Bundle;
    BundleCache cache = Content::Get().Bundles().Cache();
    // A fourth file, of a version that the catalog does not name, so clearing by catalog must
    // bring the count back to 3.
    cache.Store({"a", ContentHash("older"), 5}, "older");
    AssetService::RemoveCachedBundlesNotInCurrentCatalog();
    EXPECT_EQ(CachedFiles(), 3);

    // The size is right and the content wrong. The load that meets the file fails and discards it,
    // and the next one downloads the bundle afresh.
    WriteContentFile(cache.FileOf(current), std::string(current.Size, 'x'));
    EXPECT_FALSE(Content::Get().Load<TextAsset>("a"));
    EXPECT_EQ(Text("a"), "new");

    cache.Store({"a", ContentHash("older"), 5}, "older");
    AssetService::RemoveCachedBundlesInCurrentCatalog();
    EXPECT_EQ(CachedFiles(), 1);
    AssetService::RemoveAllCachedBundles();
    EXPECT_EQ(CachedFiles(), 0);
}

TEST_F(Downloads, QuittingEndsTheRetries) {
    server->Failure = Fault::NotFound;
    AssetService::GetAllAssetDownloadHandle()->StartDownloadAsync();
    ASSERT_TRUE(RunUntil([&] { return server->Requests().size() >= 3; }));
    Runtime::Quitting().Emit();
    // Lets a request that is already under way arrive before the count is taken.
    RunFrames(10);
    const auto requests = server->Requests();
    RunSeconds(1);
    EXPECT_EQ(server->Requests(), requests);
}

TEST_F(Downloads, AMissingBundleIsAskedForEverLessOftenButForEver) {
    server->Failure = Fault::NotFound;
    const Handle all = AssetService::GetAllAssetDownloadHandle();
    all->StartDownloadAsync();
    RunSeconds(120);
    // The pauses grow, so two minutes see at most twelve requests. They are all for "a", because
    // the queue does not pass a bundle that fails.
    EXPECT_THAT(server->Requests(), AllOf(SizeIs(Le(12U)), SizeIs(Ge(5U)), Each("a")));

    server->Failure = Fault::None;
    RunSeconds(61);
    EXPECT_TRUE(all->IsDone());
    EXPECT_EQ(Text("a"), "new");
}

TEST_F(Downloads, AnAnswerLongerThanItsBundleIsNotReadToItsEnd) {
    server->Failure = Fault::Outsized;
    EXPECT_EQ(Text("a"), "none");
    EXPECT_THAT(log.Errors, ElementsAre(AllOf(HasSubstr(server->Url + "/a_"), HasSubstr("larger than"))));
    // The bundle is a few bytes; the rest is what the sockets took before the end.
    EXPECT_LT(server->Served, OutsizedBytes / 4);
}

TEST_P(FailingDownloads, AreRetriedBehindTheHookAndLeaveTheCacheSound) {
    SetFault(GetParam());
    const Handle all = AssetService::GetAllAssetDownloadHandle();
    std::vector<std::string> retried;
    const CompletionSource<> secondRetry;
    AssetService::OnDownloadRetry.Add(this, [&](std::string bundleName) {
        retried.push_back(std::move(bundleName));
        // The first retry goes ahead at once. The second waits for the test, which holds the
        // download after exactly two failures while the sizes and the cache are checked.
        return retried.size() < 2 ? Task<>() : secondRetry.GetTask();
    });
    all->StartDownloadAsync();
    RunSeconds(1);
    ASSERT_TRUE(RunUntil([&] { return retried.size() == 2; }));
    EXPECT_THAT(retried, testing::Each(all->GetBundleNames().front()));
    EXPECT_EQ(all->DownloadedSize(), 0);
    EXPECT_EQ(CachedFiles(), 0);

    // The fault must be gone before the retry is let through, or the third request would fail as
    // well.
    SetFault(Fault::None);
    secondRetry.Complete();
    Await(all->Task());
    EXPECT_THAT(server->Requests(), ElementsAre("a", "a", "a", "b", "c"));
    EXPECT_EQ(Text("a"), "new");
    EXPECT_THAT(log.Errors, ElementsAre());
}

TEST_P(FailingDownloads, FailABlockingLoad) {
    SetFault(GetParam());
    // A blocking load does not retry: it gives up with a single error that names the bundle's
    // address.
    EXPECT_EQ(Text("a"), "none");
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr(server->Url + "/a_")));
    EXPECT_EQ(CachedFiles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingDownloads,
                         testing::Values(Fault::NotFound, Fault::CutConnection, Fault::WrongBytes, Fault::TooLong,
                                         Fault::Outsized, Fault::FullDisk));
