#pragma once

#include "engine/async/Cancellation.h"
#include "game/data/tables/Enums.h"

namespace OutGame::Event {

enum class EventType { Default };

class IEvent;

class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnComplete(IEvent& iEvent) = 0;
};

// Something that is due in the lobby. The handler of a described class X is the described class XHandler.
class IEvent : public Engine::Object {
public:
    virtual EventType Type() const = 0;
    // Refused while another of its class is queued or in progress.
    virtual bool IsUnique() const = 0;
    virtual IEvent& SetEventListener(Engine::Ref<IEventListener> listener) = 0;
    virtual void SetComplete() = 0;
    virtual bool IsComplete() const = 0;
    virtual const Engine::CancellationSource& CancelTokenSource() const = 0;
};

using EventPtr = std::shared_ptr<IEvent>;

class EventBase : public IEvent {
public:
    EventType Type() const override { return EventType::Default; }
    bool IsUnique() const override { return false; }
    IEvent& SetEventListener(Engine::Ref<IEventListener> listener) override;
    void SetComplete() override;
    bool IsComplete() const override { return _isComplete; }
    const Engine::CancellationSource& CancelTokenSource() const override { return _cancelTokenSource; }

private:
    Engine::Ref<IEventListener> _listener;
    bool _isComplete = false;
    Engine::CancellationSource _cancelTokenSource;
};

// The lobby's triggers, or else the day's reward.
class AttendanceReward final : public EventBase {
public:
    ENGINE_OBJECT(AttendanceReward);
};

// The interstitial that may follow a play.
class ReserveAdvertisement final : public EventBase {
public:
    ENGINE_OBJECT(ReserveAdvertisement);
    explicit ReserveAdvertisement(ADS_TYPE adsType) : AdsType(adsType) {}

    ADS_TYPE AdsType;
};

// The offer of the no-ads pass.
class ReserveNoAdsPopup final : public EventBase {
public:
    ENGINE_OBJECT(ReserveNoAdsPopup);
};

}
