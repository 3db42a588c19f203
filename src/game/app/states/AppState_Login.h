#pragma once

#include "game/app/AppState_Base.h"

// Logs in, or goes on with local data, and has the player agree to the terms.
class AppState_Login final : public AppState_Base {
public:
    using AppState_Base::AppState_Base;

    std::string_view Name() const override { return "AppState_Login"; }
    std::string_view LoadingTextLocalizeKey() const override { return "intro_login"; }

private:
    static constexpr int TermsVersion = 1;

    void RegisterTasks() override;
    void MoveToSuccessState() override;

    Engine::Task<> Login();
    Engine::Task<> TermsAgree();
    static Engine::Task<> ConnectWhenReachable();
};
