#pragma once

// Which two-byte codes GBK (code page 936) itself defines. GB18030 writes a few more
// characters in two bytes (䶮 is FE 9F, € is A2 E3, vertical punctuation in row A6) and maps
// GBK's user-defined areas to private-use characters; GBK readers reject or garble all of
// them, so such characters count as ones the code page cannot hold.
namespace gbk_codes {

bool defines(unsigned char lead, unsigned char trail);

} // namespace gbk_codes
