/*
 * Ties each step record type to a function that makes a fresh object to run it, so every run of a
 * tutorial gets steps of its own and no state carries over between runs.
 */
#include "game/tutorial/TutorialCommandFactory.h"

#include "game/tutorial/UITutorialWindow.h"
#include "game/tutorial/commands/Commands.h"

namespace Game::Tutorial {
namespace {

template <class T>
std::unique_ptr<TutorialCommandExecuteBase> Create() {
    return std::make_unique<T>();
}

}

TutorialCommandFactory::TutorialCommandFactory() {
    Regist<SetGameLock>(Create<SetGameLockExecute>);
    Regist<Focus>(Create<FocusExecute>);
    Regist<ClearFocus>(Create<ClearFocusExecute>);
    Regist<SendFunnel>(Create<SendFunnelExecute>);
    Regist<WaitForSeconds>(Create<WaitForSecondsExecute>);
    Regist<InputDelegate>(Create<InputDelegateExecute>);
    Regist<UIGuidePopup>(Create<UIGuidePopupExecute>);
}

}
