#pragma once

#include "kit/backend/VantelRuntimeSetting.h"

#include <cstdint>
#include <string>

namespace Ostrel {

// What the client remembers between runs. Each service zone has its own set, its own guest account included.
class VantelPreferences {
public:
    enum VANTEL_AGREEMENT_STATE { NONE, REQUEST, COMPLETE };

    // One value under "<zone>.<name>". Without a zone, it is the one in force at the call.
    template <class T>
    struct Zoned {
        T Get(VANTEL_ZONE zone = CurrentZone()) const;
        void Set(const T& value, VANTEL_ZONE zone = CurrentZone()) const;

        const char* Name;
    };

    static constexpr Zoned<int> TermsAgreementState{"TermsAgreementState"};
    static constexpr Zoned<int> TermsAgreementVersion{"TermsAgreementVersion"};
    static constexpr Zoned<int> AppTrackingAgreementState{"AppTrackingAgreementState"};
    static constexpr Zoned<int> AppTrackingAgreementVersion{"AppTrackingAgreementVersion"};
    static constexpr Zoned<int> UpdatePlayStateRequestState{"UpdatePlayStateRequestState"};
    static constexpr Zoned<bool> UpdatePlayStateIsPlay{"UpdatePlayStateIsPlay"};
    static constexpr Zoned<bool> UpdatePlayStateIsTutorial{"UpdatePlayStateIsTutorial"};
    static constexpr Zoned<std::string> AppsflyerID{"AppsflyerID"};
    static constexpr Zoned<std::string> AdvertisingID{"AdvertisingID"};
    static constexpr Zoned<std::string> CreateGuestGUID{"CreateGuestGUID"};
    static constexpr Zoned<std::int64_t> LastLoggedInUserIdx{"LastLoggedInUserIdx"};

    // The guest's login record, kept in the secret store. One found in the plain store is moved there when read.
    static std::string GetLastAccountAuthInfo(VANTEL_ZONE zone = CurrentZone());
    static void SetLastAccountAuthInfo(const std::string& authInfo, VANTEL_ZONE zone = CurrentZone());
    static void RemoveLastAccountAuthInfo(VANTEL_ZONE zone = CurrentZone());

    // The launch counter, shared by all zones.
    static int GetSessions();
    static void SetSessions(int sessions);

    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static void SetLong(const std::string& key, std::int64_t value);
    static void RemoveKey(const std::string& key);

private:
    static VANTEL_ZONE CurrentZone();
};

}
