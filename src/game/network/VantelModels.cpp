/*
 * Reads the user and the configuration from JSON, each key into the member of the same name, and
 * gives access to the current user model.
 */
#include "game/network/VantelModels.h"

#include "engine/async/Runtime.h"

namespace Network {

using JsonHelper::ReadValue;

void UserModel::ParseFromJson(const JsonNode& node) {
    ReadValue(node, "accountidx", accountidx);
    ReadValue(node, "useridx", useridx);
}

VantelAccount::VantelAccount() {
    Declare(Ostrel::ModelAttribute{"user"}, UserModel());
}

// The pointer may be null, so test it before use, as SendActionLog does.
std::shared_ptr<UserModel>& VantelAccount::UserModel() {
    return Engine::Service<std::shared_ptr<Network::UserModel>>();
}

void VantelConfig::ParseFromJson(const JsonNode& node) {
    VantelConfigBase::ParseFromJson(node);
    ReadValue(node, "bundle_url", bundle_url);
    ReadValue(node, "appUpdate_url", appUpdate_url);
    ReadValue(node, "update_url_android", update_url_android);
    ReadValue(node, "update_url_ios", update_url_ios);
}

}
