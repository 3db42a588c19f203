/*
 * Runs a state's tasks in order and then asks for the next state. OnEnter creates the cancellation
 * source, lets RegisterTasks fill the list and starts Run. A cancellation takes effect between
 * tasks, not inside one, and skips MoveToSuccessState.
 */
#include "game/app/AppState_Base.h"

#include "engine/async/Wait.h"
#include "game/app/AppStateUpdater.h"
#include "game/app/states/AppState_Initialize.h"
#include "game/app/states/AppState_Quit.h"
#include "kit/common/DebugLog.h"

void AppState_Base::OnEnter() {
    DebugLog::LogFormat("{0} Enter", Name());
    // Must come before RegisterTasks, because AddTask refuses tasks while there is no source.
    _cancellationTokenSource.emplace();
    RegisterTasks();
    Run(_cancellationTokenSource->Token()).Forget();
    // Cleared after RegisterTasks, so a value set there is lost. Permission to change to the same
    // class has to be given later in the stay.
    AllowChangeToSelf = false;
}

void AppState_Base::OnExit() {
    _cancellationTokenSource.reset();
}

void AppState_Base::OnApplicationQuit() {
    SetNextWithCancel(New<AppState_Quit>());
}

void AppState_Base::OnRestart() {
    SetNextWithCancel(New<AppState_Initialize>());
}

void AppState_Base::AddTask(DeferredTask task) {
    if (IsTaskValid())
        _tasks.AddTaskLast(std::move(task));
    else
        DebugLog::Log("# AddTask faild");
}

void AppState_Base::AddTaskFirst(DeferredTask task) {
    if (IsTaskValid())
        _tasks.AddTaskFirst(std::move(task));
}

void AppState_Base::CancelTasks() {
    if (!_cancellationTokenSource)
        return;
    _cancellationTokenSource->Cancel();
    DebugLog::Log("# CancelTasks");
}

void AppState_Base::SetNext(std::shared_ptr<AppState_Base> next) {
    _stateUpdater->ChangeState(*this, std::move(next));
}

void AppState_Base::SetNextWithCancel(std::shared_ptr<AppState_Base> next) {
    // Returns before cancelling, so a refused change leaves the task list running.
    if (next->Name() == Name() && !AllowChangeToSelf)
        return;
    CancelTasks();
    SetNext(std::move(next));
}

// It awaits the list even after a cancellation, because it is what keeps this state in memory for the task under way.
Engine::Task<> AppState_Base::Run(Engine::CancellationToken token) {
    // The holder discards a change that is requested inside its own switch.
    co_await Engine::NextFrame();
    co_await _tasks.RunTasks(token);
    // RunTasks also returns normally after a cancellation, so the token has to be asked again.
    if (!token.IsCancelled())
        MoveToSuccessState();
}

Engine::Task<> AppState_Base::AppStateTasks::RunTasks(Engine::CancellationToken token) {
    while (!_tasks.empty() && !token.IsCancelled()) {
        // Held in a local until the task ends, because a coroutine lambda reads its captures from
        // the callable itself.
        const DeferredTask current = std::move(_tasks.front());
        // Removed before the wait, so the running task can use AddTaskFirst to put a follow-up
        // next in line: while A runs with B waiting, adding X gives X, then B.
        _tasks.pop_front();
        co_await current();
    }
}
