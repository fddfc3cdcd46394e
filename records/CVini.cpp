/*
 * Keeps an INI file in memory as a list of lines and answers each look-up by scanning them, so
 * comments, blank lines and order survive an edit. A write replaces the key's line, or inserts one
 * where the key or its section is missing. ReadIniFile marks a file that exists but cannot be
 * read, and SaveIniFile refuses a marked one, so that its contents are not replaced by an
 * incomplete copy.
 */
#include "records/CVini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "common/mbtext.h"
#include "records/CVatomicFile.h"

namespace mb {

namespace {

std::string_view Blankless(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Tests the opening bracket alone, so a line such as "[abc" ends the section before it although
// sectionLine cannot find it by name.
bool IsSection(std::string_view line) {
    const std::string_view t = Blankless(line);
    return !t.empty() && t.front() == '[';
}

}  // namespace

IniText::IniText(std::string_view bytes) {
    size_t at = 0;
    // A final line feed or empty input yields an empty last element, which the pop below removes:
    // "a=1\r\n" leaves one line.
    while (at <= bytes.size()) {
        size_t nl = bytes.find('\n', at);
        if (nl == std::string_view::npos) nl = bytes.size();
        std::string_view line = bytes.substr(at, nl - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        at = nl + 1;
    }
    // The line end of the last line makes no line of its own.
    if (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
}

// With duplicate sections the first one counts.
int IniText::sectionLine(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view t = Blankless(lines_[i]);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']' &&
            SameName(Blankless(t.substr(1, t.size() - 2)), section))
            return int(i);
    }
    return -1;
}

int IniText::keyLine(std::string_view section, std::string_view key) const {
    const int s = sectionLine(section);
    if (s < 0) return -1;
    for (size_t i = size_t(s) + 1; i < lines_.size() && !IsSection(lines_[i]); ++i) {
        const std::string_view l = lines_[i];
        const size_t eq = l.find('=');
        // A line without '=' or with nothing before it is no key. Testing this first also ensures
        // that front() is not called on an empty view.
        if (eq == 0 || eq == std::string_view::npos || Blankless(l).front() == ';') continue;
        if (SameName(Blankless(l.substr(0, eq)), key)) return int(i);
    }
    return -1;
}

bool IniText::find(std::string_view section, std::string_view key, std::string& value) const {
    const int i = keyLine(section, key);
    if (i < 0) return false;
    const std::string_view l = lines_[size_t(i)];
    value = std::string(Blankless(l.substr(l.find('=') + 1)));
    return true;
}

int IniText::readInt(std::string_view section, std::string_view key, int def) const {
    std::string v;
    long n = 0;
    // The range is checked on the long, before the cast to int could change the number.
    if (!find(section, key, v) || !ParseInt(v, n) || n < INT_MIN || n > INT_MAX) return def;
    return int(n);
}

std::string IniText::readText(std::string_view section, std::string_view key,
                              std::string_view def) const {
    std::string v;
    // A key with nothing after '=' counts as found and gives an empty text, not def.
    return find(section, key, v) ? v : std::string(def);
}

int IniText::read(CvIni k) const {
    const CvIniKey& e = IniKeyOf(k);
    return readInt(e.section, e.key, e.number);
}

std::string IniText::readText(CvIni k) const {
    const CvIniKey& e = IniKeyOf(k);
    return readText(e.section, e.key, e.text ? e.text : "");
}

void IniText::write(std::string_view section, std::string_view key, std::string_view value) {
    std::string line(key);
    line.append("=").append(value);
    const int i = keyLine(section, key);
    if (i >= 0) {
        // The whole line is replaced: "Key = 1" becomes "Key=2".
        lines_[size_t(i)] = std::move(line);
        return;
    }
    const int s = sectionLine(section);
    if (s < 0) {
        if (!lines_.empty() && !Blankless(lines_.back()).empty()) lines_.emplace_back();
        lines_.emplace_back("[").append(section).append("]");
        lines_.push_back(std::move(line));
        return;
    }
    // After the last non-blank line of the section.
    size_t at = size_t(s) + 1, last = size_t(s);
    // last starts at the section line, so an empty section gets the key right below it. With
    // "[A]", "x=1", "", "[B]" it ends at 1 and the new line goes to index 2, before the blank
    // line.
    for (; at < lines_.size() && !IsSection(lines_[at]); ++at)
        if (!Blankless(lines_[at]).empty()) last = at;
    lines_.insert(lines_.begin() + long(last) + 1, std::move(line));
}

void IniText::write(CvIni k, int value) { write(k, std::string_view(std::to_string(value))); }

void IniText::write(CvIni k, std::string_view value) {
    const CvIniKey& e = IniKeyOf(k);
    write(e.section, e.key, value);
}

std::string IniText::text() const {
    std::string out;
    // Each line gets CR LF, so a file read with bare LF changes its line ends when saved.
    for (const std::string& l : lines_) out.append(l).append(Crlf);
    return out;
}

IniFile ReadIniFile(const std::string& path) {
    IniFile f;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        struct stat st {};
        // No file at all gives an empty IniFile that may be saved; one that stat finds but open
        // refuses is marked.
        f.unreadable = ::stat(path.c_str(), &st) == 0;
        return f;
    }
    std::string bytes;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            bytes.append(buf, size_t(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            f.unreadable = true;
            break;
        }
    }
    ::close(fd);
    // After a read error the bytes received so far are still parsed, though the mark keeps them
    // from being saved.
    f.ini = IniText(bytes);
    return f;
}

bool SaveIniFile(const std::string& path, const IniFile& file) {
    if (file.unreadable) return false;
    return WriteFileAtomic(path, file.ini.text());
}

}  // namespace mb
