#pragma once

#include "engine/async/Task.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Ostrel {

// Who this device is, as the back end knows it.
class Device {
public:
    // What all the back ends share: the platform's identifier and model, and no vibration.
    class IDevice {
    public:
        virtual ~IDevice() = default;

        virtual int Platform() const = 0;
        virtual std::string Id() const;
        virtual std::string Model() const;
        virtual Engine::Task<std::string> GetUniqueDeviceId() const;
        virtual void Vibrate(std::span<const std::int64_t> /*pattern*/) const {}
        virtual void CancelVibration() const {}
    };

    class AndroidDevice final : public IDevice {
    public:
        int Platform() const override { return 2; }
        Engine::Task<std::string> GetUniqueDeviceId() const override;
        void Vibrate(std::span<const std::int64_t> pattern) const override;
        void CancelVibration() const override;
    };

    class AppleDevice final : public IDevice {
    public:
        static std::string GetAppleDevice() { return {}; }

        int Platform() const override { return 1; }
        std::string Id() const override { return {}; }
        std::string Model() const override;
    };

    class EditorDevice final : public IDevice {
    public:
        int Platform() const override { return -2; }
    };

    class StandaloneDevice final : public IDevice {
    public:
        int Platform() const override { return -1; }
    };

    static int Platform() { return Current().Platform(); }
    static std::string Id() { return Current().Id(); }
    static std::string Model() { return Current().Model(); }
    static bool IsReachable();
    // Milliseconds off and on in turn.
    static void Vibrate(std::span<const std::int64_t> pattern) { Current().Vibrate(pattern); }
    static void CancelVibration() { Current().CancelVibration(); }

private:
    static const IDevice& Current();
};

}
