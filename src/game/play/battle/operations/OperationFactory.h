#pragma once

#include "game/play/battle/operations/OperationExecute.h"
#include "kit/common/Singleton.h"

#include <unordered_map>

namespace Game::Battle::Operation {

// Pairs each kind of operation record with the class that runs it.
class OperationFactory final : public Mox::Common::Singleton<OperationFactory> {
public:
    template <class TData, std::derived_from<OperationExecute<TData>> TExecute>
    void Regist() {
        _CommandExecute[TData::StaticType().ShortName()] = []() -> std::shared_ptr<OperationExecuteBase> {
            return std::make_shared<TExecute>();
        };
    }

    // Null for a record that is null or of a kind that is not registered.
    std::shared_ptr<OperationExecuteBase> CreateExecute(const std::shared_ptr<const IOperationData>& commandData) const;

private:
    friend Singleton;
    OperationFactory();

    std::unordered_map<std::string_view, std::shared_ptr<OperationExecuteBase> (*)()> _CommandExecute;
};

}
