/*
 * Checks and stores the settings password in the config. A stored value starting with "$argon2" is
 * verified with libsodium; any other non-empty value is decoded from setting text and compared;
 * empty means no password. logIn() rewrites an old-form password as a hash after a match.
 */
#include "settings/password_store.h"

#include "config/config_file.h"
#include "settings/setting_text.h"

#include <sodium.h>

namespace {

bool sodiumReady() {
    // sodium_init runs once, on first use, and its result is cached in a function-local static.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

PasswordStore::PasswordStore(ConfigFile& config) : m_config(config) {}

bool PasswordStore::isHash(const QByteArray& stored) {
    // "$" is not in the setting-text alphabet, so the two forms cannot be confused.
    return stored.startsWith("$argon2");
}

QByteArray PasswordStore::hash(const QByteArray& password) {
    if (!sodiumReady())
        return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.constData(), quint64(password.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QByteArray(out);
}

bool PasswordStore::matches(const QByteArray& typed) const {
    const QByteArray stored = m_config.read(keys::kPassword);
    if (stored.isEmpty())
        return typed.isEmpty();
    if (isHash(stored)) {
        // If libsodium cannot start, a hashed password never matches.
        return sodiumReady() && crypto_pwhash_str_verify(stored.constData(), typed.constData(),
                                                         quint64(typed.size())) == 0;
    }
    return DecodeSettingText(stored) == typed;
}

bool PasswordStore::logIn(const QByteArray& typed) {
    if (!matches(typed))
        return false;
    const QByteArray stored = m_config.read(keys::kPassword);
    // The result of store() is ignored, so the login succeeds even when the upgrade fails.
    if (!stored.isEmpty() && !isHash(stored))
        store(typed); // the login stands even if the upgrade cannot be written
    return true;
}

bool PasswordStore::store(const QByteArray& password, QString* error) {
    QByteArray value;
    // An empty password is written as an empty value, which removes the password.
    if (!password.isEmpty()) {
        value = hash(password);
        if (value.isEmpty()) {
            if (error)
                *error = QStringLiteral("密码加密失败（内存不足）");
            return false;
        }
    }
    return m_config.write(keys::kPassword, value, error);
}
