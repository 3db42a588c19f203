#pragma once

#include "game/play/commands/CommandContext.h"
#include "game/play/commands/CommandData.h"

namespace Game::Command {

class IExecutor {
public:
    virtual ~IExecutor() = default;
    virtual void SetExpire() = 0;
};

// Runs the commands of one request in turn, waits out the expire delay, and is then released by the manager.
class CommandExecutor final : public Engine::Component {
public:
    ENGINE_OBJECT(CommandExecutor);

    void Init(std::vector<std::unique_ptr<CommandExecuteBase>> commandExecuteList,
              std::shared_ptr<CommandContext> context, float expireDelay);
    void OnUpdate(float deltaTime);
    void SetExpire() { _isExpired = true; }
    bool IsExpired() const { return _isExpired; }
    void OnRelease();

private:
    // True once the command has ended.
    bool RunCurrentCommand(float deltaTime);

    std::vector<std::unique_ptr<CommandExecuteBase>> _commandExecuteList;
    std::size_t _currentCommandIndex = 0;
    CommandExecuteBase* _currentCommand = nullptr;
    bool _isExpired = false;
    bool _isEnd = false;
    std::shared_ptr<CommandContext> _context;
    float _expireDelay = 0;
};

// Lets a requester end its visual early. It keeps nothing alive.
class ExecutorHandle final : public IExecutor {
public:
    ExecutorHandle() = default;
    explicit ExecutorHandle(CommandExecutor& executor) : _reference(executor) {}

    void SetExpire() override {
        if (_reference)
            _reference->SetExpire();
    }

private:
    Engine::Ref<CommandExecutor> _reference;
};

class CommandExecutorManager final : public Mox::Common::SceneSingletonMono<CommandExecutorManager> {
public:
    ENGINE_OBJECT(CommandExecutorManager);

    // Takes over the context. The set runs from the next update; one that is null or empty does nothing.
    ExecutorHandle Create(const std::shared_ptr<const CommandDataSet>& commandDataSetting,
                          std::shared_ptr<CommandContext> commandInfo);
    // Without one, commands run on the engine's scaled time.
    void SetTimer(std::function<float()> timeFunc) { _timeFunc = std::move(timeFunc); }
    void OnUpdate(float deltaTime);

private:
    void OnFrame() override { OnUpdate(GetDeltaTime()); }
    void OnDestroy() override;
    float GetDeltaTime() const;

    std::vector<Engine::Ref<CommandExecutor>> _created;
    std::vector<Engine::Ref<CommandExecutor>> _update;
    std::vector<Engine::Ref<CommandExecutor>> _expired;
    std::function<float()> _timeFunc;
};

}
