#pragma once

#include "game/data/tables/Records.h"
#include "game/tutorial/TutorialCommand.h"
#include "game/tutorial/UITutorialWindow.h"
#include "kit/common/SingletonMono.h"

namespace Game::Tutorial {

// Runs one tutorial at a time, at most one step a frame. A tutorial that its scene takes with it reports no end.
class TutorialManager final : public Mox::Common::SceneSingletonMono<TutorialManager>,
                              public UITutorialWindow::IListener {
public:
    ENGINE_OBJECT(TutorialManager);

    using EndCallback = std::function<void(bool isSkip)>;

    // The window always opens in the base layer. Only `forceStart` runs a tutorial that is done and not repeatable.
    bool StartTutorial(const Row<TutorialDataTableRecord>& tutorialData, EndCallback endCallback,
                       Mox::UI::eUILayer eUILayer, bool forceStart);
    bool IsProgressing() const { return TutorialWindow && TutorialWindow->IsOpened(); }
    void OnSkip() override;

private:
    void OnFrame() override;
    void CreateCommands(const TutorialDataSet& dataSet);
    void OnCompleteTutorial(bool isSkip);
    void SetIdle();

    Engine::Ref<UITutorialWindow> TutorialWindow;
    std::vector<std::unique_ptr<TutorialCommandExecuteBase>> TutorialCommandList;
    int CurrentTutorialIndex = 0;
    std::size_t CurrentCommandIndex = 0;
    TutorialCommandExecuteBase* CurrentCommand = nullptr;
    EndCallback _onComplete;
};

}
