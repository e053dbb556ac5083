#include "server/Certificate.h"

#include "server/SetAside.h"
#include "server/Text.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("cannot make the server's certificate");
    }
}

void addExtension(X509* certificate, int kind, const char* value) {
    const Owned<X509_EXTENSION> extension{X509V3_EXT_conf_nid(nullptr, nullptr, kind, value),
                                          X509_EXTENSION_free};
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509> selfSigned(EVP_PKEY* key) {
    Owned<X509> owned{X509_new(), X509_free};
    X509* certificate = owned.get();
    require(certificate && X509_set_version(certificate, X509_VERSION_3));
    require(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
    // Valid whatever the machine's date, since nothing would renew it.
    require(ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "20000101000000Z"));
    require(ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "99991231235959Z"));

    X509_NAME* name = X509_get_subject_name(certificate);
    const unsigned char commonName[] = "Tezmo local backend";
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    require(X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key));
    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    require(X509_sign(certificate, key, EVP_sha256()));
    return owned;
}

/// The file is for its owner's eyes only, and appears whole or not at all. The draft is always a new file, so
/// that a draft left behind, or a link put in its place, lends it neither another file nor wider permissions.
void writePem(const std::filesystem::path& file, const std::function<int(BIO*)>& write) {
    const std::filesystem::path draft = file.string() + ".new";
    std::filesystem::remove(draft);
    const int descriptor =
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    require(descriptor >= 0);
    const Owned<BIO> stream{BIO_new_fd(descriptor, BIO_CLOSE), BIO_vfree};
    require(stream && write(stream.get()));
    std::filesystem::rename(draft, file);
}

Owned<BIO> memoryOf(const std::string& bytes) {
    return {BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())), BIO_vfree};
}

/// What makes the pair unusable, if anything. Files that cannot be read are left for the server to report.
std::optional<std::string> flawOf(const Certificate& files) {
    for (const auto& [file, what] :
         {std::pair{files.certificateFile, "certificate"}, {files.keyFile, "key"}}) {
        if (std::error_code unknown; !is_regular_file(file, unknown)) {
            return fmt::format("the {} is no file", what);
        }
    }
    const auto certificateText = readFile(files.certificateFile);
    const auto keyText = readFile(files.keyFile);
    if (!certificateText || !keyText) {
        return std::nullopt;
    }
    const Owned<X509> certificate{
        PEM_read_bio_X509(memoryOf(*certificateText).get(), nullptr, nullptr, nullptr), X509_free};
    const Owned<EVP_PKEY> key{PEM_read_bio_PrivateKey(memoryOf(*keyText).get(), nullptr, nullptr, nullptr),
                              EVP_PKEY_free};
    // What the failed reads left behind would be taken for the reason of a later failure.
    ERR_clear_error();
    if (!certificate) {
        return "the certificate cannot be read";
    }
    if (!key) {
        return "the key cannot be read";
    }
    if (X509_check_private_key(certificate.get(), key.get()) != 1) {
        ERR_clear_error();
        return "the key does not belong to the certificate";
    }
    return std::nullopt;
}

} // namespace

Certificate Certificate::in(const std::filesystem::path& folder) {
    Certificate files{folder / "certificate.pem", folder / "key.pem"};
    if (exists(files.certificateFile) && exists(files.keyFile)) {
        const auto flaw = flawOf(files);
        if (!flaw) {
            return files;
        }
        // A new key needs a new certificate, so both go.
        setAside({files.certificateFile, files.keyFile}, *flaw);
    }
    // An elliptic-curve key takes under a millisecond to make; an RSA key would hold up the first launch.
    const Owned<EVP_PKEY> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    require(key != nullptr);
    const Owned<X509> certificate = selfSigned(key.get());
    writePem(files.keyFile, [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePem(files.certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

} // namespace server
