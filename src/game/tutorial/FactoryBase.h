#pragma once

#include "engine/core/TypeOf.h"
#include "kit/common/Singleton.h"

#include <memory>
#include <unordered_map>

namespace Game {

// Pairs each described kind of record with the class that runs it.
template <class Tsingletone, class Tdata, class Texecute>
class FactoryBase : public Mox::Common::Singleton<Tsingletone> {
public:
    using Creator = std::unique_ptr<Texecute> (*)();

    template <std::derived_from<Tdata> T>
    void Regist(Creator creator) {
        _creators[T::StaticType().ShortName()] = creator;
    }

    // Null for a record that is null or of a kind that is not registered.
    std::unique_ptr<Texecute> CreateExecute(const std::shared_ptr<const Tdata>& data) const {
        const auto found = data ? _creators.find(data->GetType().ShortName()) : _creators.end();
        if (found == _creators.end())
            return nullptr;
        std::unique_ptr<Texecute> execute = found->second();
        OnCreate(data, *execute);
        return execute;
    }

protected:
    virtual ~FactoryBase() = default;
    virtual void OnCreate(const std::shared_ptr<const Tdata>& data, Texecute& execute) const = 0;

private:
    std::unordered_map<std::string_view, Creator> _creators;
};

}
