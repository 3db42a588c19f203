/*
 * Saves preferences and files through a headless platform, closes it, harms what lies on disk and
 * checks what the next start reads and reports. The fixture keeps one temporary folder across
 * restarts and gathers log messages, so a test can tell both what survived and what was complained
 * about. Values that fail their check are set aside rather than lost, and a damaged or missing
 * save must still let the game start. The last test kills a writing process at different moments
 * and expects one complete frame each time.
 */
#include "engine/async/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Database.h"
#include "engine/platform/SimulatedFaults.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Engine {
namespace {

using namespace testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

class SavedData : public Test {
protected:
    Platform& Reopen() {
        // Closes the old platform before the same folder is opened again, so later values come
        // from disk and not from memory. References taken from the old platform are invalid
        // afterwards.
        platform.reset();
        return platform.emplace(HeadlessOptions{.DataFolderPath = folder.Path()});
    }

    void SaveOneOfEach() {
        Reopen().PlainPreferences().Set("sound", true);
        platform->CheckedPreferences().Set("coins", 10);
        platform->CheckedPreferences().Set("hearts", 5);
        platform->SecretPreferences().Set("login", "swordfish");
        platform->CommitSavedData();
        // Leaves the stores closed, so a test can edit or damage the files directly.
        platform.reset();
    }

    std::string PathOf(const char* name) const { return folder.Path() + '/' + name; }

    // Declared before the platform, so the folder outlives it and the platform can still close its
    // files there.
    TemporaryFolder folder;
    std::optional<HeadlessPlatform> platform;
    std::vector<std::string> errors;
    // Keeps the text of every message it is given. Tests that cause trouble repeatedly clear the
    // list between rounds.
    LogListener listener{[this](const LogMessage& message) { errors.push_back(message.Text); }};
};

TEST_F(SavedData, EveryTypeSurvivesARestartInEveryStore) {
    // The text holds a zero byte, a byte that is not valid UTF-8 and a quote, so it survives only
    // if it is stored by length and never pasted into a statement. "007" must stay text and not
    // turn into 7.
    const Preferences::Values values{{"bool", true}, {"int", INT32_MIN},    {"long", INT64_MAX}, {"float", 0.1f},
                                     {"empty", ""s}, {"text", "a\0\xff'"s}, {"digits", "007"s}};
    for (const auto store :
         {&Platform::PlainPreferences, &Platform::CheckedPreferences, &Platform::SecretPreferences}) {
        Preferences& before = (Reopen().*store)();
        // The stores share one folder, so this also shows that values saved through one do not
        // appear in another.
        EXPECT_THAT(before.All(), IsEmpty());
        for (const auto& [key, value] : values)
            before.Set(key, value);
        before.Set("deleted", 1);
        platform->CommitSavedData();
        // The key is already on disk, so the second save has to remove it there and not only in
        // memory.
        before.DeleteKey("deleted");
        EXPECT_TRUE(before.Save());
        before.Set("never committed", 1);

        const Preferences& after = (Reopen().*store)();
        EXPECT_EQ(after.All(), values);
        // "int" was stored as a 32-bit value. Asking for it as 64-bit gives the fallback, as types
        // are not converted.
        EXPECT_EQ(after.Get<int64_t>("int", 7), 7);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SavedData, SecretsAreUnreadableAndFilesAreTheOwnersAlone) {
    SaveOneOfEach();
    DataFolder files(folder.Path());
    for (const std::string& name : files.List("")) {
        EXPECT_THAT(*files.Read(name), Not(HasSubstr("swordfish")));
        // Masking out the owner's bits leaves those of the group and of others, and none may be
        // set.
        EXPECT_EQ(fs::status(files.PathOf(name)).permissions() & ~fs::perms::owner_all, fs::perms::none) << name;
    }
}

TEST_F(SavedData, EditedValuesAreSetAsideAndTheRestIsKept) {
    SaveOneOfEach();
    {
        Database database(PathOf("save.db"));
        // Three ways to cheat: a changed value, a renamed key, and a row copied under a new key
        // together with its check value. The copy fails only because the check covers the key as
        // well as the value.
        database.Run("UPDATE preferences SET value = '9999' WHERE key = 'coins'");
        database.Run("UPDATE preferences SET key = 'other' WHERE key = 'login'");
        database.Run("INSERT INTO preferences SELECT section, 'gems', type, value, check_value FROM preferences "
                     "WHERE key = 'hearts'");
    }
    EXPECT_THAT(Reopen().CheckedPreferences().All(), ElementsAre(Pair("hearts", 5)));
    EXPECT_THAT(platform->SecretPreferences().All(), IsEmpty());
    // Every secret is gone, but the rest of the game is there, so there is nothing to tell the player.
    EXPECT_EQ(platform->GetSavedGameHealth().SetAsidePath, "");
    // The second start must add no messages: rows already set aside are not reported again, so
    // three remain.
    Reopen();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("coins"), HasSubstr("gems"), HasSubstr("other")));
    EXPECT_EQ(platform->GetSavedGameHealth().SetAsidePath, "");

    // The platform is closed first, so the database is read directly without it. The edited value
    // is kept there as it was found.
    platform.reset();
    std::string kept;
    Database(PathOf("save.db")).Run("SELECT value FROM set_aside WHERE key = 'coins'", {}, [&](auto row) {
        kept = row[0];
    });
    EXPECT_EQ(kept, "9999");
}

TEST(SavedDataPaths, AreShownWithTheHomeFolderWrittenAsATilde) {
    // The variable belongs to the whole process, so it is remembered here and put back at the end
    // for the tests that follow.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The folder must match up to a slash: a longer name that merely starts the same is left
    // alone, and so is the home folder itself.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann/.local/share/brimlet/save.db", "~/.local/share/brimlet/save.db"},
        {"/home/anna/save.db", "/home/anna/save.db"},
        {"/home/ann", "/home/ann"},
        {"/tmp/brimlet/save.db", "/tmp/brimlet/save.db"},
    };
    for (const char* set : {"/home/ann", "/home/ann/"}) {
        setenv("HOME", set, 1);
        for (const auto& [path, shown] : cases)
            EXPECT_EQ(DataFolder::ShownPath(path), shown) << set << " " << path;
    }
    // With an empty home folder, every absolute path would seem to lie inside it; none may be
    // shortened.
    setenv("HOME", "", 1);
    EXPECT_EQ(DataFolder::ShownPath("/save.db"), "/save.db");
    setenv("HOME", home.c_str(), 1);
}

TEST_F(SavedData, ADamagedStoreIsSetAsideAndTheGameStarts) {
    // The file is replaced by other text, cut short, or overwritten with 64 bytes at offset 4096.
    // The last leaves the beginning intact, so looking at the start of the file is not enough to
    // find it.
    const std::function<void(std::string)> damages[] = {
        [](std::string path) { std::ofstream(path) << std::string(5000, 'x'); },
        [](std::string path) { fs::resize_file(path, 5000); },
        [](std::string path) { std::fstream(path).seekp(4096) << std::string(64, '\xff'); },
    };
    // The number rises with each round because the copies set aside earlier stay in the folder,
    // and a new one must not replace them.
    for (int number = 1; const auto& damage : damages) {
        SaveOneOfEach();
        damage(PathOf("save.db"));
        // Read after the damage and before the restart, to prove below that the copy set aside is
        // the damaged file byte for byte.
        const auto damaged = DataFolder(folder.Path()).Read("save.db");
        errors.clear();

        EXPECT_THAT(Reopen().CheckedPreferences().All(), IsEmpty());
        const std::string aside = "save.db.damaged-" + std::to_string(number++);
        EXPECT_THAT(errors, ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(platform->GetSavedGameHealth().SetAsidePath, PathOf(aside.c_str()));
        EXPECT_FALSE(platform->GetSavedGameHealth().IsKeptInside);
        EXPECT_TRUE(platform->GetDataFolder().Read(aside) == damaged);
        // The store that takes the place of the damaged one has to be usable at once.
        EXPECT_TRUE(platform->CheckedPreferences().Save());
    }
}

TEST_F(SavedData, AKeyThatReadsNoneOfTheSavedGameIsToldAsADamagedSave) {
    // The key is missing, too short, or of a plausible length but wrong. In each case no saved
    // value passes its check.
    const std::function<void(DataFolder&)> damages[] = {
        [](DataFolder& files) { files.Remove("install.key"); },
        [](DataFolder& files) { files.Replace("install.key", "short"); },
        [](DataFolder& files) { files.Replace("install.key", std::string(32, 'k')); },
    };
    for (const auto& damage : damages) {
        SaveOneOfEach();
        {
            DataFolder files(folder.Path());
            damage(files);
        }
        EXPECT_THAT(Reopen().CheckedPreferences().All(), IsEmpty());
        // Here the database itself is sound, so no copy is made: the reported path is the save
        // file, and IsKeptInside says that the old values are still in it.
        EXPECT_EQ(platform->GetSavedGameHealth().SetAsidePath, PathOf("save.db"));
        EXPECT_TRUE(platform->GetSavedGameHealth().IsKeptInside);
        platform->CheckedPreferences().Set("coins", 3);
        EXPECT_TRUE(platform->CheckedPreferences().Save());
        // Once reported, the loss is not told again at the next start.
        EXPECT_EQ(Reopen().GetSavedGameHealth().SetAsidePath, "");
    }
}

// The key is there once a game has been saved beside it, so a first start tells nothing.
TEST_F(SavedData, ASaveGoneOrEmptiedBesideItsKeyIsToldAsALostGame) {
    // A fresh folder has no save either, but nothing was lost.
    EXPECT_FALSE(Reopen().GetSavedGameHealth().IsMissing);
    const std::function<void(std::string)> losses[] = {
        [](std::string path) { fs::remove(path), fs::remove(path + "-wal"); },
        [](std::string path) { fs::resize_file(path, 0); },
    };
    for (const auto& lose : losses) {
        SaveOneOfEach();
        lose(PathOf("save.db"));
        errors.clear();
        EXPECT_THAT(Reopen().CheckedPreferences().All(), IsEmpty());
        EXPECT_TRUE(platform->GetSavedGameHealth().IsMissing);
        EXPECT_EQ(platform->GetSavedGameHealth().SetAsidePath, "");
        EXPECT_THAT(errors, ElementsAre(HasSubstr("gone or empty")));
        // The start before has already set up a new store, so this one finds nothing missing.
        EXPECT_FALSE(Reopen().GetSavedGameHealth().IsMissing);
    }
}

TEST_F(SavedData, AFullDiskIsReportedOnceAndLosesNothing) {
    DataFolder& files = Reopen().GetDataFolder();
    files.Replace("logs/a.txt", "one");
    files.SimulateFreeBytes(0);
    // Both calls must fail without touching the file; the "one, three" read at the end shows that
    // neither "two" was written.
    EXPECT_THROW(files.Replace("logs/a.txt", "two"), PlatformError);
    EXPECT_THROW(files.Append("logs/a.txt", "two"), PlatformError);
    // The value stays in memory while the disk is full. The commit and the save both fail, but
    // only one message is logged.
    platform->CheckedPreferences().Set("coins", 1);
    platform->CommitSavedData();
    EXPECT_FALSE(platform->CheckedPreferences().Save());
    EXPECT_THAT(errors, SizeIs(1));
    EXPECT_THAT(platform->GetSavedGameHealth().WriteError, HasSubstr("No space left"));
    EXPECT_TRUE(platform->GetSavedGameHealth().IsDiskFull);

    files.SimulateFreeBytes(std::nullopt);
    // With space again, this writes the value left over from the failed attempts and clears the
    // error.
    platform->CommitSavedData();
    EXPECT_EQ(platform->GetSavedGameHealth().WriteError, "");
    // A full path is accepted as well as a relative one, as long as it lies inside the folder.
    files.Append(files.Path() + "/logs/a.txt", ", three");
    EXPECT_EQ(files.Read("logs/a.txt"), "one, three");
    EXPECT_EQ(Reopen().CheckedPreferences().Get("coins", 0), 1);
}

TEST_F(SavedData, AFailedWriteIsADiskFullOnlyWhenTheFreeSpaceWasRead) {
    // Needed by the Service call below. The platform is a member of the fixture and would outlive
    // this local, hence the reset at the end of the test.
    const Runtime runtime;
    Reopen().CheckedPreferences().Set("coins", 1);
    Service<SimulatedFaults>().Writes.FailAt(1, true);
    // The system can no longer tell how much room the folder has.
    fs::remove_all(folder.Path());
    EXPECT_FALSE(platform->CheckedPreferences().Save());
    EXPECT_THAT(platform->GetSavedGameHealth().WriteError, Not(IsEmpty()));
    // The write failed, but without a reading of the free space it must not be blamed on a full
    // disk.
    EXPECT_FALSE(platform->GetSavedGameHealth().IsDiskFull);
    platform.reset();
}

TEST_F(SavedData, NamesCannotLeaveTheFolder) {
    DataFolder files(PathOf("game"));
    // "a/../../game2/b" ends in a neighbouring folder whose name starts with "game", so comparing
    // the beginning of the path without a separator would let it through.
    for (const char* name : {"", ".", "../outside", "a/../../game2/b", "/etc/passwd"})
        EXPECT_THROW(files.Remove(name), PlatformError) << name;
}

// Each frame writes its number to many keys of every store, and then to a file.
[[noreturn]] void WriteFramesForever(Platform& platform, int committed) {
    // Continues from the saved frame, so numbers keep rising from round to round and an old state
    // cannot pass for a new one.
    for (int32_t frame = platform.PlainPreferences().Get("0", 0) + 1;; ++frame) {
        for (int key = 0; key < 20; ++key)
            for (Preferences* store :
                 {&platform.PlainPreferences(), &platform.CheckedPreferences(), &platform.SecretPreferences()})
                store->Set(std::to_string(key), frame);
        // The large value makes each commit longer, which gives the kill a better chance to land
        // inside one.
        platform.PlainPreferences().Set("ballast", std::string(50'000, static_cast<char>(frame)));
        platform.CommitSavedData();
        // Sent only after the commit, so a number the parent has received is one that must be on
        // disk.
        std::ignore = write(committed, &frame, sizeof frame);
        if (frame % 4 == 0)
            platform.GetDataFolder().Replace("file", std::string(50'000, static_cast<char>(frame)));
    }
}

TEST_F(SavedData, AKillAtAnyMomentLeavesOneWholeFrame) {
    for (int round = 0; round < 30; ++round) {
        // The store is closed before the fork, so the child opens its own and inherits no open
        // database.
        platform.reset();
        std::array<int, 2> committed{};
        ASSERT_EQ(pipe(committed.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            WriteFramesForever(Reopen(), committed[1]);
        // The parent's copy of the writing end must go, or the reading loop below would never see
        // the end of the pipe.
        close(committed[1]);

        // Some kills land while the store opens, the others while it writes.
        int32_t lastCommitted = 0;
        // In two of three rounds the first commit is awaited, so the kill comes during writing. In
        // the others it can come while the store is still being opened.
        if (round % 3 != 0)
            std::ignore = read(committed[0], &lastCommitted, sizeof lastCommitted);
        // The delay grows from 0 to 29 * 777 = 22533 microseconds, which spreads the kills over
        // different moments.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 777));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The child is dead by now, so this drains what it had sent and keeps the last number.
        while (read(committed[0], &lastCommitted, sizeof lastCommitted) > 0) {
        }
        close(committed[0]);

        const int32_t frame = Reopen().PlainPreferences().Get("0", 0);
        // The saved frame may be newer than the last number received, as the kill can fall between
        // the commit and the message, but never older.
        EXPECT_GE(frame, lastCommitted);
        for (int key = 0; key < 20; ++key) {
            // All keys of all three stores must show the same frame, so a commit covers the stores
            // together or not at all.
            EXPECT_EQ(platform->CheckedPreferences().Get(std::to_string(key), 0), frame);
            EXPECT_EQ(platform->SecretPreferences().Get(std::to_string(key), 0), frame);
        }
        // The file may not exist yet, and its frame may differ from that of the stores. It must
        // only be whole: 50,000 equal bytes, with no mix of two writes.
        if (const auto file = platform->GetDataFolder().Read("file"))
            EXPECT_TRUE(*file == std::string(50'000, file->at(0)));
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Engine
