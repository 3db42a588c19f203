/*
 * Plays command sets over time. The manager's Create turns a set's records into runnable commands
 * and hands them, with the context, to a CommandExecutor on a new child node. The manager's
 * OnUpdate then steps the executors, which run their commands in order, wait out the delay and
 * mark themselves expired. The manager releases an expired executor on a later pass, which
 * finalizes its commands and gives the context back.
 */
#include "game/play/commands/CommandExecutor.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/play/commands/CommandFactory.h"

namespace Game::Command {

ENGINE_DESCRIBE(Game::Command::CommandExecutor, Engine::Component) {}
ENGINE_DESCRIBE(Game::Command::CommandExecutorManager, Engine::Component) {}

void CommandExecutor::Init(std::vector<std::unique_ptr<CommandExecuteBase>> commandExecuteList,
                           std::shared_ptr<CommandContext> context, float expireDelay) {
    _commandExecuteList = std::move(commandExecuteList);
    _context = std::move(context);
    _expireDelay = expireDelay;
    // PreLoad can use the record, which the factory has already set, but Context is still null at
    // that point.
    for (const auto& command : _commandExecuteList) {
        command->PreLoad();
        command->SetContext(_context);
    }
}

// Takes one step per call, so the next command starts an update after the last one ended. With a
// delay of 2 and steps of 0.5, four updates use up the delay, the fifth sets _isExpired, and the
// manager releases the executor on its next pass.
void CommandExecutor::OnUpdate(float deltaTime) {
    if (_isEnd) {
        if (_expireDelay <= 0)
            _isExpired = true;
        else
            _expireDelay -= deltaTime;
    } else if (_currentCommandIndex >= _commandExecuteList.size()) {
        _isEnd = true;
    } else if (RunCurrentCommand(deltaTime)) {
        _currentCommand = nullptr;
        ++_currentCommandIndex;
    }
}

// A broken command is skipped: a later one may be what lands the shot.
bool CommandExecutor::RunCurrentCommand(float deltaTime) {
    try {
        if (!_currentCommand) {
            _currentCommand = _commandExecuteList[_currentCommandIndex].get();
            _currentCommand->OnStart();
        }
        _currentCommand->OnUpdate(deltaTime);
        // Asked after OnUpdate, so even an instant command gets one update. A command that throws
        // never reaches OnEnd, but OnFinalize still comes at release.
        if (!_currentCommand->IsEnd())
            return false;
        _currentCommand->OnEnd();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(),
                               fmt::format("command {} of {}", _currentCommandIndex, GetNode().Name()));
    }
    return true;
}

void CommandExecutor::OnRelease() {
    // Runs for commands that never started too, so OnFinalize must cope with members that were
    // never filled. It comes before the context's Release, which empties the entries and may pass
    // the context to another request.
    for (const auto& command : _commandExecuteList)
        Engine::Guarded([&] { command->OnFinalize(); });
    _context->Release();
    GetNode().Destroy();
}

ExecutorHandle CommandExecutorManager::Create(const std::shared_ptr<const CommandDataSet>& commandDataSetting,
                                              std::shared_ptr<CommandContext> commandInfo) {
    // The context was handed over, so it must be released on this path as well. It must not be
    // null.
    if (!commandDataSetting || commandDataSetting->Commands.empty()) {
        commandInfo->Release();
        return {};
    }

    const std::string& address = commandDataSetting->Address();
    std::vector<std::unique_ptr<CommandExecuteBase>> commands;
    for (const auto& data : commandDataSetting->Commands) {
        if (auto command = CommandFactory::Instance().CreateExecute(data))
            commands.push_back(std::move(command));
        else
            Engine::Log::Error("[CommandExecutorManager] {} lists a command that cannot be run.", address);
    }

    // The node is named after the last part of the address: "fx/shot/Fire" gives "Fire". Without a
    // slash, rfind's npos plus 1 wraps to 0 and the whole address is used.
    auto& executor = Engine::Node::Create(address.substr(address.rfind('/') + 1), &GetNode()).Add<CommandExecutor>();
    executor.Init(std::move(commands), std::move(commandInfo), commandDataSetting->ExpireDelay);
    _created.emplace_back(executor);
    return ExecutorHandle(executor);
}

void CommandExecutorManager::OnUpdate(float deltaTime) {
    // New executors join only here, so a command that calls Create during the loop below does not
    // grow the list being walked.
    _update.insert(_update.end(), _created.begin(), _created.end());
    _created.clear();

    for (auto& executor : _update) {
        // Expiry is tested before the step, so an executor ended through its handle runs nothing
        // more. The exchange leaves a null behind, which erase_if removes along with executors
        // whose node is already gone.
        if (executor && executor->IsExpired())
            _expired.push_back(std::exchange(executor, nullptr));
        else if (executor)
            executor->OnUpdate(deltaTime);
    }
    std::erase_if(_update, [](const auto& executor) { return !executor; });
    for (const auto& executor : _expired)
        executor->OnRelease();
    _expired.clear();
}

// Those created since the last update have not run yet, but hold their contexts all the same.
void CommandExecutorManager::OnDestroy() {
    SceneSingletonMono::OnDestroy();
    for (auto* executors : {&_update, &_created}) {
        // Each list is swapped for an empty one first, so the loop walks a copy that nothing else
        // can change.
        for (const auto& executor : std::exchange(*executors, {})) {
            if (executor)
                executor->OnRelease();
        }
    }
}

float CommandExecutorManager::GetDeltaTime() const {
    return _timeFunc ? _timeFunc() : Engine::Time::Delta();
}

}
