#pragma once

#include "game/play/settings/SettingSO.h"

namespace Game::Command {

class CommandContext;

// The record of one command, as a designer writes it.
class ICommandData : public Engine::Object {
public:
    ENGINE_OBJECT(ICommandData);

protected:
    ICommandData() = default;
};

// A visual, such as a shot or a death: commands that run one after another.
class CommandDataSet final : public DataSetSO<CommandDataSet> {
public:
    ENGINE_OBJECT(CommandDataSet);

    // How long what the commands created stays after the last has ended.
    float ExpireDelay = 2;
    std::vector<std::shared_ptr<ICommandData>> Commands;
};

// One run of one command. OnStart and the first OnUpdate come in the same frame.
class CommandExecuteBase {
public:
    virtual ~CommandExecuteBase() = default;

    virtual void SetContext(std::shared_ptr<CommandContext> cache) = 0;
    virtual void SetData(std::shared_ptr<const ICommandData> data) = 0;
    // Before the context is known.
    virtual void PreLoad() {}
    virtual void OnStart() = 0;
    virtual bool IsEnd() const = 0;
    virtual void OnUpdate(float /*delta*/) {}
    // Not for a command that is cut short.
    virtual void OnEnd() {}
    // When the whole set is released, whether or not this command ran.
    virtual void OnFinalize() {}
};

template <class T>
class CommandExecute : public CommandExecuteBase {
public:
    void SetContext(std::shared_ptr<CommandContext> cache) final { Context = std::move(cache); }
    void SetData(std::shared_ptr<const ICommandData> data) final { Data = std::dynamic_pointer_cast<const T>(data); }

protected:
    std::shared_ptr<const T> Data;
    std::shared_ptr<CommandContext> Context;
};

// A command that does all its work as it starts.
template <class T>
class InstantExecute : public CommandExecute<T> {
public:
    bool IsEnd() const final { return true; }
};

// A command that lasts. Its timer is tested before it grows, so no time at all still takes one update.
template <class T>
class TimedExecute : public CommandExecute<T> {
public:
    bool IsEnd() const final { return _end; }

    void OnUpdate(float delta) final {
        if (_timer < Delay)
            _timer += delta;
        else
            _end = true;
    }

protected:
    float Delay = 0;

private:
    float _timer = 0;
    bool _end = false;
};

}
