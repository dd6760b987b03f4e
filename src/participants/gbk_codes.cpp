/*
 * Answers whether a lead and trail byte pair is a code GBK defines. It rules out, in turn, bytes
 * outside GBK's ranges, the user-defined areas, and the listed undefined spans.
 */
#include "participants/gbk_codes.h"

namespace gbk_codes {
namespace {

struct Span {
    unsigned short first;
    unsigned short last;
};

// The codes inside GBK's lead and trail ranges that it leaves undefined or to users.
constexpr Span kUndefined[] = {
    {0xA2AB, 0xA2B0}, {0xA2E3, 0xA2E4}, {0xA2EF, 0xA2F0}, {0xA2FD, 0xA2FE}, {0xA4F4, 0xA4FE},
    {0xA5F7, 0xA5FE}, {0xA6B9, 0xA6C0}, {0xA6D9, 0xA6DF}, {0xA6EC, 0xA6ED}, {0xA6F3, 0xA6F3},
    {0xA6F6, 0xA6FE}, {0xA7C2, 0xA7D0}, {0xA7F2, 0xA7FE}, {0xA896, 0xA8A0}, {0xA8BC, 0xA8BC},
    {0xA8BF, 0xA8BF}, {0xA8C1, 0xA8C4}, {0xA8EA, 0xA8FE}, {0xA958, 0xA958}, {0xA95B, 0xA95B},
    {0xA95D, 0xA95F}, {0xA989, 0xA995}, {0xA997, 0xA9A3}, {0xA9F0, 0xA9FE}, {0xD7FA, 0xD7FE},
    {0xFE50, 0xFEFE},
};

} // namespace

bool defines(unsigned char lead, unsigned char trail) {
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail == 0x7F || trail > 0xFE)
        return false;
    // User-defined areas: AAA1-AFFE, F8A1-FEFE and A140-A7A0.
    if (trail >= 0xA1 && ((lead >= 0xAA && lead <= 0xAF) || lead >= 0xF8))
        return false;
    if (trail <= 0xA0 && lead >= 0xA1 && lead <= 0xA7)
        return false;
    // Example: FE 9F passes the range and user-area tests, because its trail is below A1 and its
    // lead is above A7. It gives code 0xFE9F, which falls in the last span, so it is refused.
    const unsigned short code = static_cast<unsigned short>(lead << 8 | trail);
    for (const Span& span : kUndefined)
        if (code >= span.first && code <= span.last)
            return false;
    return true;
}

} // namespace gbk_codes
