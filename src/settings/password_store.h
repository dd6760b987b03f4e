#pragma once

#include <QByteArray>
#include <QString>

class ConfigFile;

// The settings password in peizhi.a (zbt/password). No password is the empty text. A password
// is kept as an Argon2id hash in libsodium's self-describing form ("$argon2id$v=19$m=...");
// older versions kept it in the reversible setting-text encoding, which still logs in once and
// is then replaced by its hash. Passwords are code-page bytes, compared exactly.
class PasswordStore {
  public:
    explicit PasswordStore(ConfigFile& config);

    // Whether typed is the password. Without a password only the empty text matches.
    bool matches(const QByteArray& typed) const;
    // matches(); on success a password still in the old encoding is stored as its hash.
    bool logIn(const QByteArray& typed);
    // Stores the password (the empty text for none). On failure returns false and, when
    // error is given, a reason the operator can act on.
    bool store(const QByteArray& password, QString* error = nullptr);

    // The stored form of a non-empty password: a fresh salt each time, interactive limits
    // (libsodium's OPSLIMIT/MEMLIMIT_INTERACTIVE: 2 passes over 64 MiB). Empty on failure.
    static QByteArray hash(const QByteArray& password);
    static bool isHash(const QByteArray& stored);

  private:
    ConfigFile& m_config;
};
