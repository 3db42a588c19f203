/*
 * Carries the outcome of a plug-in call as a code plus an optional payload of whatever type the
 * plug-in has to offer. Callers read it through IResult and check ResultType before casting the
 * payload.
 */
#pragma once

#include <any>
#include <typeinfo>

namespace Plugins {

enum class ResultCode {
    Success,
    Failed,
    NotSupported,
    PluginError,
    NotInitialized,
    NotLoggedIn,
    InvalidParameter,
    Cancelled,
};

// How the start of a plug-in went.
class IResult {
public:
    virtual ~IResult() = default;

    virtual const std::any& PluginResult() const = 0;
    virtual Plugins::ResultCode ResultCode() const = 0;
    // The payload's type: void without one.
    virtual const std::type_info& ResultType() const = 0;
    virtual bool IsSuccess() const = 0;
};

class Result final : public IResult {
public:
    explicit Result(Plugins::ResultCode resultCode, std::any pluginResult = {})
        : _resultCode(resultCode), _pluginResult(std::move(pluginResult)) {}

    const std::any& PluginResult() const override { return _pluginResult; }
    Plugins::ResultCode ResultCode() const override { return _resultCode; }
    // An empty std::any reports typeid(void), so no separate flag for a missing payload is needed.
    const std::type_info& ResultType() const override { return _pluginResult.type(); }
    bool IsSuccess() const override { return _resultCode == Plugins::ResultCode::Success; }

    // The code and the payload change independently: setting one leaves the other as it was.
    void SetResultCode(Plugins::ResultCode resultCode) { _resultCode = resultCode; }
    void SetPluginResult(std::any pluginResult) { _pluginResult = std::move(pluginResult); }

private:
    Plugins::ResultCode _resultCode;
    std::any _pluginResult;
};

}
