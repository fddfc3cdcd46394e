/*
 * Gets the per-user folders, sample hands and settings of an installed tree ready; a portable tree
 * is left as it is. PrepareUserFiles creates the folders first, because the hands and the settings
 * are written into them. It then reads the shipped and the user's settings, lets MergeIniKeys add
 * the keys the user lacks, and writes the file only when there is something new. A value the user
 * already has wins over the shipped one.
 */
#include "mbuserfiles.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace mb {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string TrimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// One line of an INI file without its line end, and what it is.
struct IniLine {
    std::string text;
    std::string section;  // lower case, set on a section line
    std::string key;      // lower case, set on a key line
};

// Comments, blank lines and unrecognised lines are kept as text alone, so that a merge can write
// them back. A last line without a line end counts too.
std::vector<IniLine> SplitIni(const std::string& bytes) {
    std::vector<IniLine> lines;
    std::string::size_type at = 0;
    while (at < bytes.size()) {
        auto nl = bytes.find('\n', at);
        if (nl == std::string::npos) nl = bytes.size();
        IniLine l;
        l.text = bytes.substr(at, nl - at);
        if (!l.text.empty() && l.text.back() == '\r') l.text.pop_back();
        const std::string t = TrimBlanks(l.text);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
            l.section = Lower(TrimBlanks(t.substr(1, t.size() - 2)));
        else if (!t.empty() && t[0] != ';' && t[0] != '#' && t.find('=') != std::string::npos)
            l.key = Lower(TrimBlanks(t.substr(0, t.find('='))));
        lines.push_back(std::move(l));
        at = nl + 1;
    }
    return lines;
}

// An empty file is a success with no bytes, which PrepareUserFiles tells apart from a file that
// cannot be opened.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

// Written beside the old file and renamed over it, so that a full disk
// leaves the old settings whole.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    const std::string tmp = path + ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Flushing brings out errors of the buffered write, such as a full disk, before the check;
        // the end of the block then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            std::remove(tmp.c_str());
            if (error) *error = path + ": cannot be written";
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        if (error) *error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace

// Looks up each shipped key among the user's lines by section and name, both in lower case. Lines
// already added take part in the search, so new keys under one header keep their shipped order.
// Shipped comments are not carried over.
std::string MergeIniKeys(const std::string& user, const std::string& shipped) {
    std::vector<IniLine> lines = SplitIni(user);
    const std::vector<IniLine> extra = SplitIni(shipped);
    // The user's file decides the line end, the shipped one only when the user's is empty. One CR
    // LF anywhere is enough, and a changed file then gets that end on every line.
    const bool crlf = user.empty() ? shipped.find("\r\n") != std::string::npos
                                   : user.find("\r\n") != std::string::npos;
    bool changed = false;
    std::string section;
    for (const IniLine& l : extra) {
        if (!l.section.empty()) {
            section = l.section;
            continue;
        }
        if (l.key.empty()) continue;
        bool found = false, haveSection = section.empty();
        std::size_t last = lines.size();  // the section's last non-blank line
        std::string cur;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i].section.empty()) cur = lines[i].section;
            if (cur != section) continue;
            if (!lines[i].section.empty()) haveSection = true;
            if (lines[i].key == l.key) found = true;
            // Passing over blank lines puts a new key right under the last text of its section,
            // not after the gap before the next header. When a section is repeated, its last
            // occurrence counts.
            if (!TrimBlanks(lines[i].text).empty()) last = i;
        }
        if (found) continue;
        IniLine add{TrimBlanks(l.text), {}, l.key};
        if (!haveSection) {
            if (!lines.empty() && !TrimBlanks(lines.back().text).empty())
                lines.push_back(IniLine{});
            IniLine head;
            head.text = "[" + section + "]";
            // The shipped spelling of the header.
            for (const IniLine& e : extra)
                if (e.section == section) {
                    head.text = TrimBlanks(e.text);
                    break;
                }
            head.section = section;
            lines.push_back(head);
            lines.push_back(add);
        } else if (last == lines.size()) {
            lines.push_back(add);
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last) + 1, add);
        }
        changed = true;
    }
    // Giving back the very same bytes lets PrepareUserFiles see that no write is needed.
    if (!changed) return user;
    const char* eol = crlf ? "\r\n" : "\n";
    std::string out;
    for (const IniLine& l : lines) out += l.text + eol;
    return out;
}

bool PrepareUserFiles(const TreePaths& paths, std::string* error) {
    if (paths.mode != TreeMode::Installed) return true;
    std::error_code ec;
    for (const std::string& dir : {paths.userConfigDir, paths.matchDir}) {
        fs::create_directories(dir, ec);
        // The folder itself is tested, not ec, since one that existed before is as good as a new
        // one.
        if (!fs::is_directory(dir)) {
            if (error) *error = dir + ": cannot create the folder";
            return false;
        }
    }
    // The sample hands only when the user has no hand folder yet: what the
    // user deleted there stays deleted.
    if (!fs::is_directory(paths.handsDir)) {
        fs::create_directories(paths.handsDir, ec);
        if (!fs::is_directory(paths.handsDir)) {
            if (error) *error = paths.handsDir + ": cannot create the folder";
            return false;
        }
        // With ec given, a missing sample folder makes the loop empty instead of throwing.
        for (const auto& e : fs::directory_iterator(paths.sampleHandsDir, ec)) {
            if (!e.is_regular_file()) continue;
            const fs::path to = fs::path(paths.handsDir) / e.path().filename();
            fs::copy_file(e.path(), to, fs::copy_options::skip_existing, ec);
            // Copies of read-only files stay the user's to change.
            fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, ec);
        }
    }
    std::string shipped;
    if (!ReadFile(paths.shippedSettings, shipped)) return true;
    std::string user;
    const bool haveUser = ReadFile(paths.settingsFile, user);
    if (!haveUser && fs::exists(paths.settingsFile, ec)) return true;  // there but unreadable
    // A first start takes the shipped text whole, comments included; later starts only add keys.
    const std::string merged = haveUser ? MergeIniKeys(user, shipped) : shipped;
    if (haveUser && merged == user) return true;
    return WriteFileAtomically(paths.settingsFile, merged, error);
}

}  // namespace mb
