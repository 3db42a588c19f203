#pragma once

#include "game/play/commands/CommandData.h"
#include "kit/common/Singleton.h"

#include <unordered_map>

namespace Game::Command {

// Pairs each kind of command record with the class that runs it.
class CommandFactory final : public Mox::Common::Singleton<CommandFactory> {
public:
    template <class TData, std::derived_from<CommandExecute<TData>> TExecute>
    void Regist() {
        _CommandExecute[TData::StaticType().ShortName()] = []() -> std::unique_ptr<CommandExecuteBase> {
            return std::make_unique<TExecute>();
        };
    }

    // Null for a record that is null or of a kind that is not registered.
    std::unique_ptr<CommandExecuteBase> CreateExecute(const std::shared_ptr<const ICommandData>& commandData) const;

private:
    friend Singleton;
    CommandFactory();

    std::unordered_map<std::string_view, std::unique_ptr<CommandExecuteBase> (*)()> _CommandExecute;
};

}
