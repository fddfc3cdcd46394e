#include "CVcodePage.h"

#include <iconv.h>

#include <cerrno>

#include "common/mbnotation.h"

namespace mb {

namespace {

// One conversion with iconv; bytes it cannot take are replaced one by one
// so that a stray byte never loses the rest of the text.
std::string Convert(std::string_view in, const char* to, const char* from, const char* bad) {
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) return std::string(in);
    std::string out;
    char buf[256];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    while (left > 0) {
        char* dst = buf;
        size_t room = sizeof buf;
        size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, size_t(dst - buf));
        if (r == size_t(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: skip one input byte (or one UTF-8 character).
            size_t skip = 1;
            if (std::string_view(from) == "UTF-8")
                while (skip < left && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80)
                    ++skip;
            out += bad;
            src += skip;
            left -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string ToCodePage(std::string_view utf8, int symbolNo) {
    return Convert(utf8, NotationOf(symbolNo).codePage, "UTF-8", "?");
}

std::string FromCodePage(std::string_view bytes, int symbolNo) {
    return Convert(bytes, "UTF-8", NotationOf(symbolNo).codePage, "\xEF\xBF\xBD");
}

std::string CodePagePad(std::string_view utf8, int symbolNo, int width) {
    iconv_t cd = iconv_open(NotationOf(symbolNo).codePage, "UTF-8");
    std::string out;
    int used = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        // ASCII is one byte in every page; a character the page lacks is
        // written as "?", one byte too.
        int bytes = 1;
        if (n > 1 && cd != (iconv_t)-1) {
            char buf[8];
            char* src = const_cast<char*>(utf8.data() + i);
            char* dst = buf;
            size_t left = n, room = sizeof buf;
            if (iconv(cd, &src, &left, &dst, &room) != size_t(-1) && dst > buf)
                bytes = int(dst - buf);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        if (used + bytes > width) break;
        out.append(utf8.substr(i, n));
        used += bytes;
        i += n;
    }
    if (cd != (iconv_t)-1) iconv_close(cd);
    out.append(size_t(width > used ? width - used : 0), ' ');
    return out;
}

std::string CodePageField(std::string_view utf8, int symbolNo, int width) {
    // Convert character by character so a cut falls between characters.
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        std::string c = ToCodePage(utf8.substr(i, n), symbolNo);
        if (out.size() + c.size() > size_t(width)) break;
        out += c;
        i += n;
    }
    out.resize(size_t(width), ' ');
    return out;
}

}  // namespace mb
