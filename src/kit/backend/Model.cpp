#include "kit/backend/Model.h"

#include "kit/backend/Helpers.h"

#include <utility>

namespace Ostrel {

Model::Model() : _guid(NewGuid()) {}

void Model::Add(Engine::Disposable item) {
    if (_isDisposed)
        item.Dispose();
    else
        _owned.Add(std::move(item));
}

void Model::Dispose() {
    if (!std::exchange(_isDisposed, true))
        OnDispose();
}

Engine::Disposable ReactiveHelper::AddTo(Engine::Disposable disposable, ICompositeDisposable& container) {
    container.Add(disposable);
    return disposable;
}

}
