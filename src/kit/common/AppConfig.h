/*
 * Holds the facts about a build in a single shared asset. The static readers go through
 * Instance(), while the setters work on the object they are called on, so a change shows in the
 * readers only when that object is the instance.
 */
#pragma once

#include "kit/common/AssetSingleton.h"
#include "kit/common/VantelZone.h"

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(BuildType, Dev, Qa, Live)

// What this build is. Reading it throws when the built-in resource "AppConfig" is missing.
class AppConfig final : public AssetSingleton<AppConfig> {
public:
    ENGINE_OBJECT(AppConfig);

    // The texts are returned as copies, so a caller's copy does not change when a setter runs
    // later.
    static std::string GameCode() { return Instance()->gameCode; }
    // The leading colons are needed: inside the class, the plain name BuildType means this method
    // and hides the enum.
    static ::BuildType BuildType() { return Instance()->buildType; }
    static std::string BuildTarget() { return Instance()->buildTarget; }
    static Ostrel::VANTEL_ZONE ZoneType() { return Instance()->zoneType; }
    static std::string AppVersion() { return Instance()->appVersion; }
    static std::string Revision() { return Instance()->revision; }
    static std::string BuildNumber() { return Instance()->buildNumber; }

    void SetGameCode(std::string value) { gameCode = std::move(value); }
    void SetBuildType(::BuildType value) { buildType = value; }
    void SetBuildTarget(std::string value) { buildTarget = std::move(value); }
    void SetZoneType(Ostrel::VANTEL_ZONE value) { zoneType = value; }
    void SetAppVersion(std::string value) { appVersion = std::move(value); }
    void SetRevision(std::string value) { revision = std::move(value); }
    void SetBuildNumber(std::string value) { buildNumber = std::move(value); }

private:
    void OnInitialize() override {}

    std::string gameCode;
    ::BuildType buildType = ::BuildType::Dev;
    std::string buildTarget;
    // Starts as the zone whose value is zero, until a zone is loaded or set.
    Ostrel::VANTEL_ZONE zoneType{};
    std::string appVersion;
    std::string revision;
    std::string buildNumber;
};
