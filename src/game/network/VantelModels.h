/*
 * Gives the back-end kit this game's own account, configuration, system and request handler types.
 * VantelServiceManager::Initialize joins them: the config goes into the system, and the handler
 * takes the system and the account. The two models take their values from JSON through
 * ParseFromJson, while their getters return const references, so a reader can't set a value
 * through them.
 */
#pragma once

#include "kit/backend/DefaultApiHandler.h"

// This game's part of what the server pushes.
namespace Network {

class UserModel final : public Ostrel::Model, public IJsonParsable {
public:
    const Engine::ReactiveProperty<std::int64_t>& UserIdx() const { return useridx; }

    void ParseFromJson(const JsonNode& node) override;

private:
    // Unlike useridx, this has no getter, so other classes can't read it from here.
    Engine::ReactiveProperty<std::int64_t> accountidx;
    Engine::ReactiveProperty<std::int64_t> useridx;
};

class VantelAccount final : public Ostrel::VantelAccountBase {
public:
    VantelAccount();

    // Null until there is an account.
    static std::shared_ptr<Network::UserModel>& UserModel();
};

// VantelSystemBase::GetConfig<VantelConfig>() gives it.
class VantelConfig final : public Ostrel::VantelConfigBase {
public:
    using Text = Engine::ReactiveProperty<std::string>;

    const Text& Bundle_url() const { return bundle_url; }
    const Text& AppUpdate_url() const { return appUpdate_url; }
    const Text& Update_Url_Android() const { return update_url_android; }
    const Text& Update_Url_iOS() const { return update_url_ios; }

    void ParseFromJson(const JsonNode& node) override;

private:
    Text bundle_url;
    Text appUpdate_url;
    Text update_url_android;
    Text update_url_ios;
};

class VantelSystem final : public Ostrel::VantelSystemBase {
public:
    using VantelSystemBase::VantelSystemBase;
};

class VantelApiHandler final : public Ostrel::DefaultApiHandler {
public:
    using DefaultApiHandler::DefaultApiHandler;
};

}
