#include "engine/platform/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/tutorial/UITutorialWindow.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIPopupHelper.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace testing;
namespace fs = std::filesystem;

// A desktop's data folder under a home folder of its own, with a saved game that cannot be read.
struct DesktopHome {
    DesktopHome() {
        fs::create_directories(Data);
        std::ofstream(Data + "/save.db") << std::string(5000, 'x');
        setenv("HOME", Home.c_str(), 1);
    }
    ~DesktopHome() { setenv("HOME", _oldHome.c_str(), 1); }

    Engine::TemporaryFolder Root;
    std::string Home = Root.Path() + "/home/someone";
    std::string Data = Home + "/.local/share/brimlet";

private:
    std::string _oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
};

class DamagedSave : public DesktopHome, public Testing::GameTest, public WithParamInterface<Engine::Language> {
protected:
    DamagedSave() : GameTest({.DataFolderPath = Data, .SystemLanguage = GetParam()}) {}
    ~DamagedSave() override = default;

    static Engine::Ref<UIMessageBoxOk> Box() {
        return Mox::UI::UIManager::Instance()->GetUIBase<UIMessageBoxOk>(Mox::UI::eUILayer::SYSTEM);
    }
};

// The box that tells of it holds the terms beneath it until it is answered, and its message keeps the box's type,
// the path broken after its slashes and the home folder written ~.
TEST_P(DamagedSave, TheBoxHoldsTheTermsAndKeepsItsType) {
    Launch();
    WaitFor<UITermsAgree>();
    RunSeconds(1);
    ASSERT_TRUE(Box());
    Engine::Label& message = *Box()->MessageText;
    EXPECT_THAT(message.Text(), HasSubstr(" ~/.local/share/brimlet/save.db.damaged-1"));
    EXPECT_EQ(message.Layout().FontSize(), message.FontSize());
    EXPECT_FALSE(message.Layout().Overflows());

    // A tap on "I agree" lands on the box's dimming, which answers it as the back key does.
    Engine::Node& agree = *Find<UITermsAgree>()->GetNode().FindPath("Frame/Content/Agree");
    Tap(agree);
    ASSERT_TRUE(RunUntil([] { return !Box(); }, 5));
    EXPECT_TRUE(Find<UITermsAgree>());
    RunSeconds(0.5);
    Tap(agree);
    ASSERT_TRUE(RunUntil([] { return Find<Game::Tutorial::UITutorialWindow>() != nullptr; }, 60));
    EXPECT_FALSE(Box());
}

// Another install's key reads none of it: that box's longer message, which is told of the file itself, keeps the type
// too.
TEST_P(DamagedSave, TheLongerMessageOfAForeignKeyKeepsTheTypeToo) {
    StartInLobby();
    const auto box = UIPopupHelper::GetMessageBox_Ok();
    box->SetMessageLocalizeKey("save_unreadable_desc", Engine::DataFolder::ShownPath(Data + "/save.db"));
    RunSeconds(1);
    Engine::Label& message = *box->MessageText;
    EXPECT_THAT(message.Text(), HasSubstr(" ~/.local/share/brimlet/save.db"));
    EXPECT_EQ(message.Layout().FontSize(), message.FontSize());
    EXPECT_FALSE(message.Layout().Overflows());
}

INSTANTIATE_TEST_SUITE_P(Languages, DamagedSave, Values(Engine::Language::English, Engine::Language::Korean));

}
