#pragma once

#include "engine/reactive/Disposable.h"

#include <string>

namespace Ostrel {

class ICompositeDisposable {
public:
    virtual ~ICompositeDisposable() = default;

    virtual void Add(Engine::Disposable item) = 0;
    virtual bool Remove(const Engine::Disposable& item) = 0;
    virtual void Clear() = 0;
};

// Data that the server fills and the game observes. It owns the subscriptions that are added to it.
class Model : public ICompositeDisposable {
public:
    Model();

    const std::string& Guid() const { return _guid; }
    bool IsDisposed() const { return _isDisposed; }

    void Add(Engine::Disposable item) override;
    bool Remove(const Engine::Disposable& item) override { return _owned.Remove(item); }
    void Clear() override { _owned.Clear(); }
    void Dispose();

protected:
    virtual void OnDispose() { _owned.Dispose(); }

private:
    std::string _guid;
    Engine::DisposableGroup _owned;
    bool _isDisposed = false;
};

// Both let the disposable live as long as its owner.
namespace ReactiveHelper {
Engine::Disposable AddTo(Engine::Disposable disposable, ICompositeDisposable& container);
}

namespace ModelExtensions {
using ReactiveHelper::AddTo;
}

}
