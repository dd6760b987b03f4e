#pragma once

#include <QByteArray>
#include <array>

// The capabilities of the network service, one random token each. A token is 192 bits from
// the operating system's random source, written in URL-safe base64; a new set is made each
// time the service is switched on (and when the operator disconnects everybody). Tokens live
// in memory only: never on disk, never in a log.
class AccessTokens {
  public:
    enum class Capability {
        None,    // no token, or one that is not ours
        Control, // commands and the state
        View,    // the state (which never holds the list or the designated entries)
        Standby  // reserved for the standby laptop: recognised, no access yet
    };
    static constexpr int kRandomBytes = 24;

    AccessTokens() = default;
    ~AccessTokens();
    AccessTokens(const AccessTokens&) = delete;
    AccessTokens& operator=(const AccessTokens&) = delete;

    // Makes a new set; the old tokens stop working at once.
    void renew();
    // Forgets every token (the service is off): nothing is accepted.
    void clear();
    bool isIssued() const { return m_issued; }

    // The token of a capability (Control, View or Standby), as it goes into a URL.
    QByteArray token(Capability capability) const;
    // Which capability a presented token carries. The comparison takes the same time whatever
    // the token and wherever it differs.
    Capability capabilityOf(const QByteArray& presented) const;

  private:
    static constexpr int kTokenChars = 32; // base64 of 24 bytes, no padding
    using Token = std::array<char, kTokenChars>;
    std::array<Token, 3> m_tokens{}; // Control, View, Standby
    bool m_issued = false;
};
