/*
 * Starts a local TLS server with a self-signed certificate and checks that a request to it fails
 * during certificate verification, before its handler hears anything.
 */
#include "BackendTest.h"
#include "kit/backend/DefaultApiService.h"

#include <httplib.h>
#include <openssl/x509.h>

namespace Ostrel {
namespace {

using TlsTest = BackendTest;

TEST_F(TlsTest, NothingIsSentToAServerWithAnUntrustedCertificate) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // The certificate is valid from an hour ago until an hour from now, so its dates give no
    // reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    std::atomic<int> heard = 0;
    impostor.Post("/game/ping", [&](const httplib::Request&, httplib::Response&) { ++heard; });
    const int port = impostor.bind_to_any_port("127.0.0.1");
    // Declared after the server, so the thread is joined before the server is destroyed. That join
    // returns only once stop has been called.
    const std::jthread serving([&] { impostor.listen_after_bind(); });

    // The login uses the ordinary scripted server; only the ping is pointed at the other one.
    LogIn();
    VantelRuntimeSetting::Current().ServerUrl = "https://127.0.0.1:" + std::to_string(port);
    EXPECT_TRUE(Send()->IsError());
    EXPECT_THAT(DefaultApiService::LastRequestInfo().error, testing::HasSubstr("certificate"));
    EXPECT_EQ(heard, 0);
    impostor.stop();
}

}
}
