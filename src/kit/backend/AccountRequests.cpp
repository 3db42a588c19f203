#include "kit/backend/AccountRequests.h"

#include "engine/core/Describe.h"
#include "kit/backend/Device.h"
#include "kit/backend/Helpers.h"
#include "kit/backend/VantelPreferences.h"

ENGINE_DESCRIBE(Ostrel::CreateAuthResponse) {
    ENGINE_FIELDS(authid, accountidx, auth_platform, email);
}

ENGINE_DESCRIBE(Ostrel::LoginResponse) {
    ENGINE_FIELDS(authid, accountidx, token, server_group, useridx);
}

ENGINE_DESCRIBE(Ostrel::AccountDeleteResponse) {
    ENGINE_FIELDS(deleted, deleted_request_date, deleted_start_date);
}

ENGINE_DESCRIBE(Ostrel::Sync, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("game/sync", /*silent=*/true, /*retry=*/true, /*ignoreCache=*/true));
    ENGINE_FIELDS(config_revision);
}

ENGINE_DESCRIBE(Ostrel::CreateGuest, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/create_guest"));
    ENGINE_FIELDS(deviceid, device, create_guid, advertising_id, af_id);
}

ENGINE_DESCRIBE(Ostrel::Login, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/login"));
    ENGINE_FIELDS(authid, deviceid, device, advertising_id, af_id);
}

ENGINE_DESCRIBE(Ostrel::TermsAgreement, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/terms_agreement"));
    ENGINE_FIELDS(version);
}

ENGINE_DESCRIBE(Ostrel::AppTrackingAgreement, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/att_agreement"));
    ENGINE_FIELDS(version);
}

ENGINE_DESCRIBE(Ostrel::UpdatePlayState, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("game/update_play_state"));
    ENGINE_FIELDS(is_play, is_tutorial);
}

ENGINE_DESCRIBE(Ostrel::CreateDev, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/create_dev"));
    ENGINE_FIELDS(dev_id, password, deviceid, device, advertising_id, af_id);
}

ENGINE_DESCRIBE(Ostrel::CreatePlatform, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/create_platform"));
    ENGINE_FIELDS(auth_platform, platform_id, platform_token, deviceid, device, advertising_id, af_id, email);
}

ENGINE_DESCRIBE(Ostrel::LoginMapping, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/login_mapping"));
    ENGINE_FIELDS(auth_platform, platform_id, platform_token);
}

ENGINE_DESCRIBE(Ostrel::ChangeNickname, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/change_nickname"));
    ENGINE_FIELDS(nickname);
}

ENGINE_DESCRIBE(Ostrel::PushToken, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/push_token"));
    ENGINE_FIELDS(push_token);
}

ENGINE_DESCRIBE(Ostrel::AccountDelete, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/delete"));
    ENGINE_FIELDS(message);
}

ENGINE_DESCRIBE(Ostrel::AccountDeleteCancel, Ostrel::DefaultApiRequest) {
    type.Mark(GameApiAttribute("account/delete_cancel"));
}

namespace Ostrel {

namespace {

// The same in every attempt, so that a lost answer does not make a second account.
std::string GuestGuid() {
    if (VantelPreferences::CreateGuestGUID.Get().empty())
        VantelPreferences::CreateGuestGUID.Set(NewGuid());
    return VantelPreferences::CreateGuestGUID.Get();
}

std::string PlatformId(AUTH_PLATFORM platform, std::string id) {
    return platform == AUTH_PLATFORM::APPLE ? "none" : std::move(id);
}

}

Answer<Sync> Sync::Request(int configRevision) {
    config_revision = configRevision;
    return VantelApiRequestExtensions::Request(this);
}

Answer<CreateGuest> CreateGuest::Request(std::string advertisingId, std::string afId) {
    create_guid = VantelRuntimeSetting::Current().UseCreateGuestGUID ? GuestGuid() : "";
    deviceid = Device::Id();
    device = Device::Model();
    advertising_id = std::move(advertisingId);
    af_id = std::move(afId);
    return VantelApiRequestExtensions::Request(this);
}

Answer<Login> Login::Request(std::string authId, std::string advertisingId, std::string afId) {
    authid = std::move(authId);
    deviceid = Device::Id();
    device = Device::Model();
    advertising_id = std::move(advertisingId);
    af_id = std::move(afId);
    return VantelApiRequestExtensions::Request(this);
}

Answer<TermsAgreement> TermsAgreement::Request(int agreement) {
    version = agreement;
    return VantelApiRequestExtensions::Request(this);
}

Answer<AppTrackingAgreement> AppTrackingAgreement::Request(int att_agreement) {
    version = att_agreement;
    return VantelApiRequestExtensions::Request(this);
}

Answer<UpdatePlayState> UpdatePlayState::Request(bool isPlay, bool isTutorial) {
    is_play = isPlay;
    is_tutorial = isTutorial;
    return VantelApiRequestExtensions::Request(this);
}

Answer<CreateDev> CreateDev::Request(std::string devId, std::string devPassword, std::string advertisingId,
                                     std::string afId) {
    dev_id = std::move(devId);
    password = std::move(devPassword);
    deviceid = Device::Id();
    device = Device::Model();
    advertising_id = std::move(advertisingId);
    af_id = std::move(afId);
    return VantelApiRequestExtensions::Request(this);
}

Answer<CreatePlatform> CreatePlatform::Request(AUTH_PLATFORM platform, std::string platformId,
                                               std::string platformToken, std::string advertisingId, std::string afId,
                                               std::string emailAddress) {
    auth_platform = Engine::EnumName(platform);
    platform_id = PlatformId(platform, std::move(platformId));
    platform_token = std::move(platformToken);
    deviceid = Device::Id();
    device = Device::Model();
    advertising_id = std::move(advertisingId);
    af_id = std::move(afId);
    email = std::move(emailAddress);
    return VantelApiRequestExtensions::Request(this);
}

Answer<LoginMapping> LoginMapping::Request(AUTH_PLATFORM platform, std::string platformId, std::string platformToken) {
    auth_platform = Engine::EnumName(platform);
    platform_id = PlatformId(platform, std::move(platformId));
    platform_token = std::move(platformToken);
    return VantelApiRequestExtensions::Request(this);
}

Answer<ChangeNickname> ChangeNickname::Request(std::string new_nickname) {
    nickname = std::move(new_nickname);
    return VantelApiRequestExtensions::Request(this);
}

Answer<PushToken> PushToken::Request(std::string pushToken) {
    push_token = std::move(pushToken);
    return VantelApiRequestExtensions::Request(this);
}

Answer<AccountDelete> AccountDelete::Request(std::string reason) {
    message = std::move(reason);
    return VantelApiRequestExtensions::Request(this);
}

}
