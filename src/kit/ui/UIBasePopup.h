#pragma once

#include "engine/async/Task.h"
#include "kit/ui/UIBase.h"
#include "kit/ui/UITextLink.h"

namespace Engine {
class SequenceController;
}

// A UI over a dimmed background, whose taps count as its back key. Overrides of OnEnter and OnExit call these first.
// It takes no press, on its controls or its background, until its opening animation has ended, nor one that began
// before it opened, nor one that comes within a double tap's time (0.35 s) of the release of the tap that opened it, so
// neither a tap nor a double tap aimed at what opened it lands on it. Taps it refused in between do not move that
// release, so a third tap is measured from it too. A finger that was down as it opened by itself opened nothing. While
// the close animation plays it is still open and still takes taps.
class UIBasePopup : public Mox::UI::UIBase {
public:
    ENGINE_OBJECT(UIBasePopup);

    bool IsPopup() const override { return true; }
    bool IsBackButton() const override { return true; }
    void OnEnter() override;
    void OnExit() override;
    bool TakesPress(const Engine::UiEvent& press) const override;

    // Closes after the close animation.
    void Remove() override;
    // The callback runs at the exit, in place of any given before.
    void Remove(std::function<void()> onRemove);

    bool IsOpened() const { return *_isOpened; }
    // Ends once this opening has closed, also when the instance has been reopened or destroyed since.
    Engine::Task<> Await() const;

    template <class T>
    bool TryGetParam(std::string_view name, T& result) const {
        result = GetParam<T>(name);
        return FindParam<T>(name) != nullptr;
    }

    // For every UITextLink below.
    void AddTextLinkCallback(std::function<void(eTextLinkType)> onClicked);
    void RemoveTextLinkCallback();

    Engine::Ref<Engine::SequenceController> OpenAnimation;
    Engine::Ref<Engine::SequenceController> CloseAnimation;

private:
    void HandleTransparentInput() { OnBackButton(); }

    // Each opening has its own.
    std::shared_ptr<bool> _isOpened = std::make_shared<bool>(false);
    std::int64_t _openedFrame = 0;
    // The press that it was hearing as it opened, by the frame in which that came down.
    std::optional<std::int64_t> _openingTap;
    std::function<void()> _removeCallback;
    Engine::Connection _backgroundTap;
};

// A popup that closes with an answer.
template <class TResult>
class UIResultPopup : public UIBasePopup {
public:
    void OnEnter() override {
        UIBasePopup::OnEnter();
        _result = std::make_shared<TResult>(*_result);
        InitResult();
    }

    void SetResult(TResult result) { *_result = result; }
    TResult Result() const { return *_result; }
    Engine::Task<TResult> GetResultAsync() const { return ResultAfter(Await(), _result); }
    auto operator co_await() const { return Await().operator co_await(); }

protected:
    virtual void InitResult() {}

private:
    static Engine::Task<TResult> ResultAfter(Engine::Task<> closed, std::shared_ptr<TResult> result) {
        co_await closed;
        co_return *result;
    }

    // Each opening has its own.
    std::shared_ptr<TResult> _result = std::make_shared<TResult>();
};
