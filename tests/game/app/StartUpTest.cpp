/*
 * Runs the whole game from launch to lobby or stage and checks the order of states along the way.
 * A listener records the name of every state entered, and most tests compare that list with what
 * the player, the title and the server show. StartUp covers the plain start, offline, with a
 * broken server or with a forced stage; Patching adds a scripted server that offers a newer
 * bundle, and UpdateGate one that demands a newer client. Time is driven by the test, so the order
 * of waits and taps matters.
 */
#include "engine/content/TextAsset.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/app/title/UIStoragespaceNotice.h"
#include "game/app/title/UITitleWindow.h"
#include "game/data/settings/SceneRegistry.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIMessageBox.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"
#include "support/TestContent.h"

namespace {

using namespace testing;
using Engine::Json;
using Ostrel::AssetService;
using Script = Testing::ScriptedServer;

// Keeps the name of each state entered, without its prefix: "AppState_Lobby" is recorded as
// "Lobby".
struct Announcements final : Engine::Object, IAppStateChangeListener {
    void OnChange(const AppState_Base& /*current*/, const AppState_Base& next) override {
        States.emplace_back(next.Name().substr(std::string_view("AppState_").size()));
    }
    std::vector<std::string> States;
};

class StartUp : public Testing::GameTest {
protected:
    // The listener joins after the launch but before the test runs a frame, so that Initialize is
    // the first state it hears.
    void Launch(const Launch::Options& options = {}) {
        GameTest::Launch(options);
        Heard.States.clear();
        AppStateUpdater::Instance()->AddAppStateChangeListener(Heard);
    }

    // Each row's first member is its key.
    void ReplaceTable(const std::string& table, const Json& rows) {
        // Builds the table in its stored form, with the keys and the rows as two parallel lists.
        // The row for Is_Force_Play thus adds the key "Is_Force_Play".
        Json asset{{"$type", table}, {"_values", rows}};
        for (const Json& row : rows)
            asset["_keys"].push_back(row.front());
        _tables.emplace_back().AddSettings("tables/" + table, asset.dump()).Mount();
    }

    // Starts the game with a forced stage and returns once the first state after the preload is
    // known.
    void ForceStage(int stage) {
        ReplaceTable("ConstantDataTable", {{{"Key", "Is_Force_Play"}, {"Value", "true"}},
                                           {{"Key", "Force_Play_Stage"}, {"Value", std::to_string(stage)}}});
        // Both stages have a reward row, so that 4040 is missing from the stage table alone.
        ReplaceTable("StageRewardDataTable", Json::array({{{"Index", 2}}, {{"Index", 4040}}}));
        // With the terms already agreed to, nothing on the title waits for a tap.
        Player().UserInfo().SetTermsAgreeVersion(1);
        Launch({.Offline = true});
        // Initialize, Patch, Login and PreloadResource come first; the fifth is Game or Lobby and
        // tells whether the stage was forced.
        ASSERT_TRUE(RunUntil([&] { return Heard.States.size() == 5; }));
    }

    Announcements Heard;

private:
    // A deque, since adding a table leaves the earlier ones, which are mounted, where they are in
    // memory.
    std::deque<Testing::TestContent> _tables;
};

// Walks through a first start: the title alone, then the terms, their links, the agreement and the
// lobby.
TEST_F(StartUp, TheTitleFollowsTheStatesAndWaitsForTheTerms) {
    SkipForcedStage();
    Launch();
    UITitleWindow& title = WaitFor<UITitleWindow>();
    const float gaugeAtFirst = title.LoadingGauge->Value();
    RunSeconds(0.9);
    // The title has the screen to itself for this long before any state is announced.
    EXPECT_THAT(Heard.States, IsEmpty());

    UITermsAgree& terms = WaitFor<UITermsAgree>();
    RunSeconds(0.5);
    // Neither the back key nor a tap beside the window may close the terms or count as agreement.
    HitKey(Engine::Key::Back);
    Tap(glm::vec2(4, 900));
    RunSeconds(0.5);
    EXPECT_TRUE(terms.IsOpened());
    EXPECT_EQ(Player().UserInfo().TermsAgreeVersion(), 0);
    EXPECT_EQ(title.LoadingText->Text(), "Opening the castle gate...");
    EXPECT_FLOAT_EQ(title.LoadingGauge->Value(), gaugeAtFirst + 0.9f);

    // The second tap falls within the opener's delay.
    const auto tapLink = [&](const char* row) {
        // Tap works in screen coordinates, so the text's rectangle is converted through its
        // canvas. The tap goes 80 to the left of the centre, where the link lies.
        Engine::Node& text = *terms.GetNode().FindNamed(row)->FindPath("Text");
        const Engine::Rect rect = text.FindAbove<Engine::Canvas>()->ScreenRect(Engine::UiRect::Of(text));
        Tap(rect.Center() - glm::vec2(80, 0));
    };
    tapLink("Terms");
    tapLink("Privacy");
    RunSeconds(1.1);
    // The delay has passed by now, so this tap opens the page. The list holds two addresses for
    // three taps.
    tapLink("Privacy");
    EXPECT_THAT(GetPlatform().GetDevice().OpenedUrls,
                ElementsAre(EndsWith("/pages/terms"), EndsWith("/pages/privacy")));

    Tap(*terms.GetNode().FindNamed("Agree"));
    WaitFor<LobbyScene>();
    RunFrames(2);
    EXPECT_THAT(Heard.States, ElementsAre("Initialize", "Patch", "Login", "PreloadResource", "Lobby"));
    // Inactive objects are searched too, so a title that is merely hidden would fail here.
    EXPECT_EQ(Engine::Service<Engine::World>().Find<UITitleWindow>(Engine::Inactive::Include), nullptr);
    EXPECT_EQ(Player().UserInfo().TermsAgreeVersion(), 1);
    EXPECT_NE(Player().UserInfo().UserIdx(), 0);
    EXPECT_THAT(Logged.Errors, IsEmpty());

    // Starting the machine again in the lobby must not throw the player back to the title.
    AppStateUpdater::Instance()->Start();
    EXPECT_TRUE(IsIn<AppState_Lobby>());
}

// Whatever the window's shape, the title's picture reaches every edge of the screen, with no band of bare background.
TEST_F(StartUp, TheTitlesPictureFillsScreensOfEveryShape) {
    Launch({.Offline = true});
    WaitFor<UITitleWindow>();
    EXPECT_THAT(BareEdges({{400, 1000}, {600, 2000}, {1080, 2520}, {960, 540}, {540, 960}}), IsEmpty());
}

TEST_F(StartUp, InputsActOnlyInTheirOwnStates) {
    Launch({.Offline = true});
    WaitFor<UITermsAgree>();
    const auto machine = AppStateUpdater::Instance();
    // Both are ignored while the terms are still open.
    machine->EnterGame();
    machine->ExitGame();
    SkipTutorials();
    ReachLobby();
    // There is no game to leave in the lobby, so the count stays at the five states of the start.
    machine->ExitGame();
    EXPECT_THAT(Heard.States, SizeIs(5));
    Heard.States.clear();

    EnterStage(2);
    // Entering a stage from within a stage is allowed and announces Game a second time.
    EnterStage(2);
    machine->ExitGame();
    ReachLobby();
    machine->ApplicationQuit();
    WaitForState<AppState_Quit>();
    // Nothing gets out of the quit state, neither a second quit nor a new game.
    machine->ApplicationQuit();
    machine->EnterGame();
    RunFrames();
    // The quit takes effect with the second frame and not the first.
    EXPECT_FALSE(GetApplication().HasQuit());
    RunFrames();
    EXPECT_TRUE(GetApplication().HasQuit());
    EXPECT_THAT(Heard.States, ElementsAre("Game", "Game", "Lobby", "Quit"));
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

// A network's sign-in page in place of the routing reply must lead to play without a login: the
// user index stays 0, and the starting items are there.
TEST_F(StartUp, AServerThatAnswersHtmlDoesNotHoldTheTitle) {
    Script portal;
    portal.Always(Script::RoutingPath, Script::Respond("<html>Sign in to this network</html>"));
    StartInLobby({.ServerUrl = portal.Url()});
    EXPECT_EQ(Player().UserInfo().UserIdx(), 0);
    EXPECT_EQ(Player().InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_1), 3);
}

TEST_F(StartUp, NorDoesHtmlInPlaceOfTheLogin) {
    Script server;
    // Both ways to log in get the page, so neither can succeed in place of the other.
    for (const char* path : {"account/create_guest", "account/login"})
        server.Always(path, Script::Respond("<html>Bad gateway</html>"));
    StartInLobby({.ServerUrl = server.Url()});
    EXPECT_EQ(Player().UserInfo().UserIdx(), 0);
}

TEST_F(StartUp, LogsInWhenTheNetworkReturns) {
    Script server;
    Launch({.ServerUrl = server.Url()});
    // Set before the states run, so that not a single request leaves the game on its way to the
    // lobby.
    GetPlatform().SetReachability(Engine::Reachability::None);
    ReachLobby();
    EXPECT_THAT(server.Paths(), IsEmpty());

    GetPlatform().SetReachability(Engine::Reachability::Carrier);
    RunSeconds(3);
    EXPECT_EQ(Player().UserInfo().UserIdx(), Script::UserIdx);
    // Exactly one login: the return of the network must not start several side by side.
    EXPECT_THAT(server.Requests("account/login"), SizeIs(1));
}

TEST_F(StartUp, TheForcedPlayIsOfTheForcedStage) {
    ForceStage(2);
    EXPECT_EQ(Heard.States.back(), "Game");
    EXPECT_EQ(Game::GameContext::Instance().Stage.StageIndex, 2);
}

TEST_F(StartUp, AClearedStageIsNotForced) {
    Player().SetDefaultInfo();
    // On top of the defaults, so that the player has a full set of data with this one stage
    // cleared.
    Player().StageInfo().SetStageClear(2, true);
    ForceStage(2);
    EXPECT_EQ(Heard.States.back(), "Lobby");
}

TEST_F(StartUp, NorIsOneThatTheStageTableLacks) {
    ForceStage(4040);
    EXPECT_EQ(Heard.States.back(), "Lobby");
}

TEST_F(StartUp, AFailedSceneLoadIsReportedAndDoesNotBarTheNext) {
    Launch({.Offline = true});
    SkipTutorials();
    ReachLobby();
    // A reference into the shared registry, so the broken key is what the game itself will read;
    // the real one is kept to be put back.
    Engine::AssetRef& scene = SceneRegistry::Instance()->GameScene;
    const std::string real = std::exchange(scene.Key, "scenes/Nowhere");
    AppStateUpdater::Instance()->EnterGame();
    RunSeconds(0.2);
    EXPECT_THAT(Logged.Errors, Contains(HasSubstr("LobbyScene could not load the next scene")));

    scene.Key = real;
    // Works only if the failed attempt has left the lobby able to load again.
    EnterStage(2);
    EXPECT_EQ(Find<LobbyScene>(), nullptr);
}

// The server has bundle version 3, whose catalog adds one text to the game's own content.
class Patching : public StartUp {
protected:
    // Prepares the server before the game starts: a catalog, the one bundle it names, and server
    // info that points to them.
    Patching() {
        const Engine::Package package = Testing::TestContent().AddText("news", "fresh").Build();
        // The path the client is expected to build itself from the bundle address, the client
        // version 1.0.0 and the bundle version 3.
        const std::string folder = "cdn/zqk/Live/Android/1.0.0.3/AssetBundles";
        const auto& [file, bytes] = *package.Bundles.begin();
        DownloadUrl = Server.Url() + "/" + folder;
        BundlePath = folder + "/" + file;
        BundleSize = std::ssize(bytes);
        Server.Always(folder + "/catalog_1.0.0.json", Script::Respond(package.CatalogText));
        Server.Always(BundlePath, Script::Respond(bytes));
        SetServerInfo(false, "");
    }

    // A later call replaces the answer given by the constructor, which is how UpdateGate turns the
    // demand on.
    void SetServerInfo(bool needUpdate, const std::string& updateUrl) {
        const Json info{
            {"content", {{"bundle_version", "3"}, {"need_update_client", needUpdate}}},
            {"system", {{"config", {{"bundle_url", Server.Url() + "/cdn"}, {"update_url_android", updateUrl}}}}}};
        Server.Always("account/server_info", Script::Respond(info.dump()));
    }

    // Mounts the game's own content through a link before the launch.
    void Start() {
        // Under another name, or the remote catalog's bundle would be taken for a mounted one too.
        const std::string shipped = _links.Path() + "/shipped";
        std::filesystem::create_directory_symlink(Engine::DefaultPackageFolder(), shipped);
        Engine::Content::Get().Mount(shipped);
        Launch({.ServerUrl = Server.Url()});
    }

    // The address of the last catalog whose download was completed, or an empty text if there is
    // none.
    std::string RememberedCatalog() {
        return GetPlatform().PlainPreferences().Get<std::string>(AppState_Patch::UPDATED_CATALOG_URL);
    }

    // The waits let the box finish opening before the tap, and go away or come back after it.
    void PressOk() {
        UIMessageBoxOk& box = WaitFor<UIMessageBoxOk>();
        RunSeconds(0.4);
        Tap(box.OkButton->GetNode());
        RunSeconds(0.5);
    }

    Script Server;
    std::string DownloadUrl;
    std::string BundlePath;
    std::int64_t BundleSize = 0;

private:
    Engine::TemporaryFolder _links;
};

TEST_F(Patching, DownloadsBeforeTheLoginAndRemembersTheCatalog) {
    Start();
    WaitForState<AppState_Login>();
    // What is remembered is the folder of the catalog, and that already holds when the login
    // begins.
    EXPECT_EQ(RememberedCatalog(), DownloadUrl);
    EXPECT_EQ(Network::VantelServiceManager::Instance()->BundleVersion(), "3");
    EXPECT_EQ(AssetService::LoadAsset<Engine::TextAsset>("news")->Text, "fresh");
    EXPECT_THAT(Server.Requests(BundlePath), SizeIs(1));
}

TEST_F(Patching, AFailedBundleStartsAnotherStayButNeverOnceTheStateIsLeft) {
    // Six failures are queued ahead of the lasting good answer, more than the patch state waits
    // for.
    for (int failures = 0; failures < 6; ++failures)
        Server.Once(BundlePath, Script::Respond("", 503));
    Start();
    WaitForState<AppState_Login>();
    // A failure enters the patch state again, but after some tries the game goes on without the
    // bundle and remembers no catalog.
    EXPECT_GE(std::ranges::count(Heard.States, "Patch"), 2);
    EXPECT_EQ(RememberedCatalog(), "");

    Heard.States.clear();
    ReachLobby();
    // The download goes on in the background and succeeds in the end. The list below shows that it
    // did not pull the player back into the patch state.
    EXPECT_TRUE(RunUntil([&] { return RememberedCatalog() == DownloadUrl; }, 600));
    EXPECT_THAT(Heard.States, ElementsAre("PreloadResource", "Lobby"));
    // A handler left here would react to later retries although its state is gone.
    EXPECT_TRUE(AssetService::OnDownloadRetry.IsEmpty());
}

// The login fails at first, so the connection is made once more after the patch.
TEST_F(Patching, ABundleThatIsGoneForGoodIsAskedForEverLessOftenAndTheBuiltInVersionIsReported) {
    Server.Always(BundlePath, Script::Respond("", 404));
    for (int attempt = 0; attempt < 3; ++attempt)
        Server.Once("game/sync", Script::Respond("", 500));
    Start();
    ReachLobby();
    RunSeconds(120);

    // More than one try, but few for over two minutes: the pauses between tries must grow.
    EXPECT_THAT(Server.Requests(BundlePath).size(), AllOf(Ge(2U), Le(12U)));
    EXPECT_EQ(AssetService::LoadAsset<Engine::TextAsset>("news"), nullptr);
    // Without the bundle the game must not claim version 3, neither in memory nor in the
    // preferences.
    EXPECT_EQ(Network::VantelServiceManager::Instance()->BundleVersion(), "1");
    EXPECT_EQ(GetPlatform().PlainPreferences().Get<std::string>("BundleVersion"), "1");
    std::vector<std::string> reported;
    for (const auto& request : Server.Requests()) {
        // Downloads and the routing are left out; the other requests carry the version in a
        // header, and log batches repeat it in each entry.
        if (!request.Path.starts_with("cdn/") && request.Path != Script::RoutingPath)
            reported.push_back(request.Header("BundleVersion"));
        if (request.Path == "log/client_actions") {
            const Json batch = request.Json();
            for (const Json& log : batch["logs"])
                reported.push_back(log.value("bundle_version", ""));
        }
    }
    // Makes sure that log entries were among those compared.
    EXPECT_THAT(Server.Requests("log/client_actions"), Not(IsEmpty()));
    EXPECT_THAT(reported, Each("1"));
}

TEST_F(Patching, WithoutRoomItQuitsAndDownloadsNothing) {
    Start();
    WaitForState<AppState_Patch>();
    // Free space equal to the bundle's size still counts as too little.
    GetPlatform().GetDataFolder().SimulateFreeBytes(BundleSize);
    UIStoragespaceNotice& notice = WaitFor<UIStoragespaceNotice>();
    EXPECT_EQ(notice.StorageSizeText->Text(), "0.00 MB");
    RunSeconds(0.4);
    // The room is back before the tap, yet the answer must still be to quit and not to download
    // after all.
    GetPlatform().GetDataFolder().SimulateFreeBytes(std::nullopt);

    Tap(*notice.GetNode().FindNamed("Quit"));
    EXPECT_TRUE(RunUntil([&] { return GetApplication().HasQuit(); }, 1));
    // A few more frames, in which a download that was only delayed would show up.
    RunFrames(10);
    EXPECT_THAT(Server.Requests(BundlePath), IsEmpty());
    EXPECT_THAT(Heard.States, ElementsAre("Initialize", "Patch"));
}

// A failed reading must be told apart from a reading of too little: the patch goes on as usual and
// shows no notice.
TEST_F(Patching, RoomThatCannotBeReadIsNoLackOfRoom) {
    GetPlatform().GetDataFolder().SimulateUnknownFreeBytes();
    Start();
    WaitForState<AppState_Login>();
    EXPECT_FALSE(Find<UIStoragespaceNotice>());
    EXPECT_THAT(Server.Requests(BundlePath), SizeIs(1));
    EXPECT_EQ(RememberedCatalog(), DownloadUrl);
}

// An address and how many pages two presses of OK should open.
class UpdateGate : public Patching, public WithParamInterface<std::pair<const char*, int>> {};

TEST_P(UpdateGate, ComesBackAfterEveryOkAndOpensOnlyPages) {
    const auto [url, opened] = GetParam();
    SetServerInfo(true, url);
    Start();
    PressOk();
    // The second press finds a box only if the first did not get rid of it for good.
    PressOk();
    EXPECT_NE(Find<UIMessageBoxOk>(), nullptr);
    EXPECT_TRUE(IsIn<AppState_Patch>());
    // The web page and the store address open once for each press, the file address not at all;
    // with no page opened, Each holds by itself and the size decides.
    EXPECT_THAT(GetPlatform().GetDevice().OpenedUrls, AllOf(SizeIs(opened), Each(url)));
    // A client that is too old must not get as far as the login.
    EXPECT_THAT(Server.Requests("account/login"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Addresses, UpdateGate,
                         Values(std::pair("https://store.test/brimlet", 2), std::pair("market://details?id=b", 2),
                                std::pair("file:///bin/sh", 0)));

}
