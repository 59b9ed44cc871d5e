#pragma once
// A self-signed TLS certificate for 127.0.0.1 and localhost, made fresh with its private key (EC P-256) for a
// test server; its PEM file is what a client is told to trust.
#include "support/TempDir.h"

#include <filesystem>

typedef struct ssl_ctx_st SSL_CTX;

namespace TestSupport {

class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    // The certificate as a PEM file: the CA file a client trusts.
    const std::filesystem::path& CaFile() const { return m_CaFile; }
    // A server context presenting the certificate (TLS 1.2 and up); owned by this object.
    SSL_CTX* ServerContext() const { return m_Context; }

private:
    TempDir m_Dir;
    std::filesystem::path m_CaFile;
    SSL_CTX* m_Context = nullptr;
};

} // namespace TestSupport
