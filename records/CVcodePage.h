// Code pages of the written files: one byte per column in Windows-1252
// for notation sets 0-7, GB2312, Big5 or Shift-JIS for sets 8, 9, 10.
// Text inside the programs is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace mb {

// UTF-8 -> the set's code page. A character the page lacks becomes "?".
std::string ToCodePage(std::string_view utf8, int symbolNo);
// The set's code page -> UTF-8. An invalid byte becomes U+FFFD.
std::string FromCodePage(std::string_view bytes, int symbolNo);
// A UTF-8 text in the set's code page, padded with blanks or cut to
// width bytes (never inside a double-byte character).
std::string CodePageField(std::string_view utf8, int symbolNo, int width);
// The same field kept in UTF-8: cut and padded by the bytes the text takes
// in the set's code page, so that it fills width columns once written.
std::string CodePagePad(std::string_view utf8, int symbolNo, int width);

}  // namespace mb
