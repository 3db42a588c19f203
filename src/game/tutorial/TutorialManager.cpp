/*
 * Plays a tutorial from start to end: StartTutorial opens the window and turns the data set's
 * records into steps, OnFrame runs those one after another, and OnCompleteTutorial undoes their
 * effects and reports back. The window doubles as the running flag, since IsProgressing asks
 * whether it is open. Finishing and skipping share one ending and differ only in the flag that the
 * callback and the log get.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/tutorial/TutorialCommandFactory.h"
#include "kit/common/Extension.h"
#include "kit/ui/UIManager.h"

namespace Game::Tutorial {

ENGINE_DESCRIBE(Game::Tutorial::ITutorialCommandData) {}

ENGINE_DESCRIBE(Game::Tutorial::TutorialDataSet, Engine::Asset) {
    ENGINE_FIELDS(DataList);
}

ENGINE_DESCRIBE(Game::Tutorial::TutorialManager, Engine::Component) {}

bool TutorialManager::StartTutorial(const Row<TutorialDataTableRecord>& tutorialData, EndCallback endCallback,
                                    Mox::UI::eUILayer /*eUILayer*/, bool forceStart) {
    if (!tutorialData || tutorialData->Code.empty()) {
        Engine::Log::Error("tutorialDataSet == null");
        return false;
    }
    if (!forceStart && !tutorialData->Repeatable &&
        ClientInfoManager::Instance().TutorialInfo().IsComplete(tutorialData->Index))
        return false;
    const auto dataSet = TutorialDataSet::Get(tutorialData->Code);
    if (!dataSet || IsProgressing())
        return false;

    // Clears what a tutorial whose window closed before it completed may have left, such as its
    // steps and its callback.
    SetIdle();
    TutorialWindow = UIManagerExtension::AddWithOpenData<UITutorialWindow>(
        OutgamePrefabPath::Instance()->UITutorialWindow, UITutorialWindow::OpenData{this});
    if (!TutorialWindow) {
        Engine::Log::Error("tutorial window is null");
        return false;
    }
    CurrentTutorialIndex = tutorialData->Index;
    _onComplete = std::move(endCallback);
    TutorialWindow->SetSkipButton(tutorialData->CanSkip);
    CreateCommands(*dataSet);
    return true;
}

void TutorialManager::CreateCommands(const TutorialDataSet& dataSet) {
    for (const auto& record : dataSet.DataList) {
        // A record that yields no step is left out, and the tutorial runs on with the rest.
        if (auto execute = TutorialCommandFactory::Instance().CreateExecute(record)) {
            execute->SetContext(*TutorialWindow);
            TutorialCommandList.push_back(std::move(execute));
        }
    }
}

void TutorialManager::OnFrame() {
    if (!IsProgressing())
        return;
    // Also ends a tutorial without steps. Three steps that end at once take a frame each, and the
    // fourth frame finds index 3 and completes.
    if (CurrentCommandIndex >= TutorialCommandList.size())
        return OnCompleteTutorial(false);

    if (!CurrentCommand) {
        CurrentCommand = TutorialCommandList[CurrentCommandIndex].get();
        CurrentCommand->Start();
    }
    CurrentCommand->Update();
    if (CurrentCommand->IsEnd()) {
        std::exchange(CurrentCommand, nullptr)->End();
        ++CurrentCommandIndex;
    }
}

void TutorialManager::OnSkip() {
    if (IsProgressing())
        OnCompleteTutorial(true);
}

void TutorialManager::OnCompleteTutorial(bool isSkip) {
    const std::string message =
        fmt::format("Complete Tutorial ({0}) isSKip ({1})", CurrentTutorialIndex, isSkip ? "True" : "False");
    Engine::Log::Info("{}", Extension::SetColorTag(message, Engine::Color::White()));

    // Steps act on the window in Reset, so this comes before it is removed.
    for (const auto& command : TutorialCommandList)
        command->Reset();
    TutorialWindow->Remove();
    // It may start the next tutorial.
    const EndCallback onComplete = std::move(_onComplete);
    // Cleared before the callback runs: IsProgressing is false by then, and a tutorial started in
    // the callback is not wiped afterwards.
    SetIdle();
    if (onComplete)
        onComplete(isSkip);
}

void TutorialManager::SetIdle() {
    TutorialWindow = nullptr;
    TutorialCommandList.clear();
    CurrentCommand = nullptr;
    CurrentCommandIndex = 0;
    CurrentTutorialIndex = 0;
    _onComplete = nullptr;
}

}
