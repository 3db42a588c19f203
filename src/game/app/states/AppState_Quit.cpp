/*
 * Waits one frame and then asks the platform to quit, as the state's single task.
 */
#include "game/app/states/AppState_Quit.h"

#include "engine/async/Wait.h"
#include "engine/platform/Platform.h"

void AppState_Quit::RegisterTasks() {
    AddTask(&AppState_Quit::ApplicationQuit);
}

Engine::Task<> AppState_Quit::ApplicationQuit() {
    co_await Engine::NextFrame();
    Engine::Service<Engine::Platform>().RequestQuit();
}
