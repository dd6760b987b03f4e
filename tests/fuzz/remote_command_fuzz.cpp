// The network service reads two things of a request itself: the bearer token of the
// Authorization header and the JSON body of a level command. Any bytes give a token of the
// allowed characters only, or a level name of 1 to 64 characters that the body really holds.
#include "fuzz_support.h"
#include "remote/remote_request.h"

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const QByteArray header = input.piece(300);
    const QByteArray body = input.rest();

    if (const auto token = remote_request::bearerToken(header)) {
        FUZZ_CHECK(!token->isEmpty() && token->size() <= 256);
        FUZZ_CHECK(header.contains(*token));
        for (const char c : *token)
            FUZZ_CHECK(c > ' ' && c < 0x7f && c != '"' && c != ',' && c != '\\');
    }

    if (const auto level = remote_request::levelName(body)) {
        FUZZ_CHECK(!level->isEmpty() && level->size() <= remote_request::kMaxLevelNameChars);
        FUZZ_CHECK(body.size() <= remote_request::kMaxBodyBytes);
        const QJsonDocument document = QJsonDocument::fromJson(body);
        FUZZ_CHECK(document.isObject());
        FUZZ_CHECK(document.object().value(QLatin1String("level")).toString() == *level);
    }
    return 0;
}
