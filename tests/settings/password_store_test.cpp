/*
 * Checks PasswordStore, which keeps the password under kPassword in peizhi.a as a libsodium
 * argon2id string. store() hashes non-empty text with a fresh salt and writes an empty value for
 * empty text; matches() verifies text against the stored value. logIn() also accepts a value in
 * the older EncodeSettingText form and replaces it with a hash only when the login succeeds.
 */
#include "config/config_file.h"
#include "platform/text_codec.h"
#include "settings/password_store.h"
#include "settings/setting_text.h"
#include "support/temp_event_folder.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sodium.h>

namespace {

struct PasswordStoreTest : ::testing::Test {
    TempEventFolder folder;
    ConfigFile config{folder.path("/peizhi.a")};
    PasswordStore store{config};

    QByteArray stored() const { return config.read(keys::kPassword); }
};

} // namespace

// Without a stored value only empty text matches. logIn with empty text over an empty value
// succeeds and leaves the value empty.
TEST_F(PasswordStoreTest, NoPasswordMatchesOnlyTheEmptyText) {
    EXPECT_TRUE(store.matches(""));
    EXPECT_FALSE(store.matches("a"));
    ASSERT_TRUE(config.write(keys::kPassword, ""));
    EXPECT_TRUE(store.logIn(""));
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(PasswordStoreTest, PasswordIsStoredAsArgon2idHash) {
    ASSERT_TRUE(store.store("abc"));
    const QByteArray value = stored();
    // $argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>: the interactive limits, salt and hash.
    const QRegularExpression form(QStringLiteral(
        R"(^\$argon2id\$v=19\$m=65536,t=2,p=1\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43}$)"));
    // The 22 and 43 characters are unpadded base64 of a 16-byte salt and a 32-byte hash.
    EXPECT_TRUE(form.match(QString::fromLatin1(value)).hasMatch()) << value.constData();
    // The value is not the old reversible encoding of the text.
    EXPECT_NE(DecodeSettingText(value), QByteArray("abc"));
    // The length argument 3 is the byte count of abc; a result of 0 means the text verified.
    EXPECT_EQ(crypto_pwhash_str_verify(value.constData(), "abc", 3), 0);

    EXPECT_TRUE(store.matches("abc"));
    EXPECT_FALSE(store.matches("ABC"));
    EXPECT_FALSE(store.matches(""));
    EXPECT_FALSE(store.matches("abcd"));

    // A fresh salt every time.
    ASSERT_TRUE(store.store("abc"));
    // The same text gets a new salt, so the string differs yet still matches.
    EXPECT_NE(stored(), value);
    EXPECT_TRUE(store.matches("abc"));
}

// Storing empty text after a password writes an empty value, not a hash of empty text, and an
// empty login then succeeds.
TEST_F(PasswordStoreTest, EmptyPasswordIsStoredAsEmptyText) {
    ASSERT_TRUE(store.store("abc"));
    ASSERT_TRUE(store.store(""));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(folder.readFile("/peizhi.a").contains("password=\r\n"));
    EXPECT_TRUE(store.logIn(""));
}

TEST_F(PasswordStoreTest, OldEncodingLogsInOnceAndIsReplacedByItsHash) {
    const QByteArray chinese = codec::cp("年会2024");
    ASSERT_TRUE(config.write(keys::kPassword, EncodeSettingText(chinese)));

    EXPECT_FALSE(store.logIn(codec::cp("年会2025")));
    // A wrong password leaves the old-form value as it was.
    EXPECT_FALSE(PasswordStore::isHash(stored())) << "a failed login must not touch the value";

    EXPECT_TRUE(store.logIn(chinese));
    EXPECT_TRUE(stored().startsWith("$argon2id$"));
    EXPECT_TRUE(store.matches(chinese));
    EXPECT_FALSE(store.matches(codec::cp("年会2025")));
}

// Hashing works on the code-page bytes, so verification uses the byte length, and a prefix of the
// password does not match.
TEST_F(PasswordStoreTest, ChinesePasswordsAreHashedAsCodePageBytes) {
    const QByteArray password = codec::cp("抽奖密码");
    ASSERT_TRUE(store.store(password));
    EXPECT_TRUE(store.matches(password));
    EXPECT_EQ(crypto_pwhash_str_verify(stored().constData(), password.constData(),
                                       quint64(password.size())),
              0);
    EXPECT_FALSE(store.matches(codec::cp("抽奖密")));
}

TEST_F(PasswordStoreTest, StoreReportsAFileThatCannotBeWritten) {
    // A folder where the file should be: the file cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(folder.path("/peizhi.a")));
    QString error;
    // store reports the failure through its return value and fills in the error text.
    EXPECT_FALSE(store.store("abc", &error));
    EXPECT_FALSE(error.isEmpty());
}
