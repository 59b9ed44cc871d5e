/*
 * Makes a new key and a certificate signed with that same key, then serves both through a TLS
 * context. The certificate is its own issuer, so the client needs just the one PEM file to trust
 * the server. The key stays in memory and is not written to the file.
 */
#include "support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace TestSupport {

namespace {

// Makes a deleter of an OpenSSL free function, so that objects are released when a Check throws.
template <class T, void (*Free)(T*)> struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: cannot ") + what);
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as issuer and as subject, because it signs itself.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "make an extension");
    const int added = X509_add_ext(cert, extension, -1);
    // X509_add_ext stores a copy, so this one is freed whether or not adding worked, and before
    // the Check that may throw.
    X509_EXTENSION_free(extension);
    Check(added == 1, "add an extension");
}

CertPtr SelfSigned(EVP_PKEY* key) {
    CertPtr cert(X509_new());
    Check(cert != nullptr, "make a certificate");
    // The field counts from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from an hour ago until a day from now, which tolerates a small clock difference.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    // The hash is taken from the public key, which therefore has to be set earlier.
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    // Lets host checks pass for a client that connects by name or by address.
    AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // Comes last, as the signature covers all the fields set above.
    Check(X509_sign(cert.get(), key, EVP_sha256()) > 0, "sign the certificate");
    return cert;
}

} // namespace

TestCertificate::TestCertificate() : m_CaFile(m_Dir.Path() / "ca.pem") {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "make a key");
    CertPtr cert = SelfSigned(key.get());

    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(m_CaFile.c_str(), "w"), std::fclose);
    Check(file != nullptr && PEM_write_X509(file.get(), cert.get()) == 1, "write the CA file");
    // Closes the file now, so the PEM text is flushed before anyone reads it.
    file.reset();

    std::unique_ptr<SSL_CTX, Deleter<SSL_CTX, SSL_CTX_free>> context(SSL_CTX_new(TLS_server_method()));
    Check(context != nullptr, "make a server context");
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    // The context takes its own references, so the local pointers can release theirs.
    Check(SSL_CTX_use_certificate(context.get(), cert.get()) == 1 &&
              SSL_CTX_use_PrivateKey(context.get(), key.get()) == 1,
          "load the certificate");
    // Ownership passes to the member only after the last Check, as the destructor would not run
    // after a throw.
    m_Context = context.release();
}

TestCertificate::~TestCertificate() {
    SSL_CTX_free(m_Context);
}

} // namespace TestSupport
