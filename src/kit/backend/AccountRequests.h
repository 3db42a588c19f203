#pragma once

#include "kit/backend/ApiRequest.h"

namespace Ostrel {

BOOST_DEFINE_ENUM_CLASS(AUTH_PLATFORM, GUEST, GOOGLE, APPLE, FACEBOOK, DEV)

struct CreateAuthResponse {
    ENGINE_RECORD(CreateAuthResponse);

    // The account's credential.
    std::string authid;
    std::int64_t accountidx = 0;
    std::string auth_platform;
    std::string email;
};

struct LoginResponse {
    ENGINE_RECORD(LoginResponse);

    std::string authid;
    std::int64_t accountidx = 0;
    std::string token;
    int server_group = 0;
    std::int64_t useridx = 0;
};

struct AccountDeleteResponse {
    ENGINE_RECORD(AccountDeleteResponse);

    bool deleted = false;
    Engine::DateTime deleted_request_date;
    Engine::DateTime deleted_start_date;
};

// Asks for nothing but what the server pushes with every answer.
struct Sync : VantelApiRequest {
    ENGINE_OBJECT(Sync);
    Answer<Sync> Request(int configRevision);

    int config_revision = 0;
};

struct CreateGuest : VantelApiRequest {
    ENGINE_OBJECT(CreateGuest);
    Answer<CreateGuest> Request(std::string advertisingId, std::string afId);

    std::string deviceid, device, create_guid, advertising_id, af_id;
};

struct Login : VantelApiRequest {
    ENGINE_OBJECT(Login);
    Answer<Login> Request(std::string authId, std::string advertisingId, std::string afId);

    std::string authid, deviceid, device, advertising_id, af_id;
};

struct TermsAgreement : VantelApiRequest {
    ENGINE_OBJECT(TermsAgreement);
    Answer<TermsAgreement> Request(int agreement);

    int version = 0;
};

struct AppTrackingAgreement : VantelApiRequest {
    ENGINE_OBJECT(AppTrackingAgreement);
    Answer<AppTrackingAgreement> Request(int att_agreement);

    int version = 0;
};

struct UpdatePlayState : VantelApiRequest {
    ENGINE_OBJECT(UpdatePlayState);
    Answer<UpdatePlayState> Request(bool isPlay, bool isTutorial);

    bool is_play = false;
    bool is_tutorial = false;
};

struct CreateDev : VantelApiRequest {
    ENGINE_OBJECT(CreateDev);
    Answer<CreateDev> Request(std::string devId, std::string devPassword, std::string advertisingId, std::string afId);

    std::string dev_id, password, deviceid, device, advertising_id, af_id;
};

struct CreatePlatform : VantelApiRequest {
    ENGINE_OBJECT(CreatePlatform);
    Answer<CreatePlatform> Request(AUTH_PLATFORM platform, std::string platformId, std::string platformToken,
                                   std::string advertisingId, std::string afId, std::string emailAddress);

    std::string auth_platform, platform_id, platform_token, deviceid, device, advertising_id, af_id, email;
};

struct LoginMapping : VantelApiRequest {
    ENGINE_OBJECT(LoginMapping);
    Answer<LoginMapping> Request(AUTH_PLATFORM platform, std::string platformId, std::string platformToken);

    std::string auth_platform, platform_id, platform_token;
};

struct ChangeNickname : VantelApiRequest {
    ENGINE_OBJECT(ChangeNickname);
    Answer<ChangeNickname> Request(std::string new_nickname);

    std::string nickname;
};

struct PushToken : VantelApiRequest {
    ENGINE_OBJECT(PushToken);
    Answer<PushToken> Request(std::string pushToken);

    std::string push_token;
};

struct AccountDelete : VantelApiRequest {
    ENGINE_OBJECT(AccountDelete);
    Answer<AccountDelete> Request(std::string reason);

    std::string message;
};

struct AccountDeleteCancel : VantelApiRequest {
    ENGINE_OBJECT(AccountDeleteCancel);
};

}
