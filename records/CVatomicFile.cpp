/*
 * Replaces a file by way of a temporary one beside it, because rename() swaps names in one step
 * only within a single file system.
 */
#include "records/CVatomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace mb {

namespace {

// write() may take fewer bytes than asked, so the loop goes on from where it stopped; an
// interrupted call is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    struct stat old {};
    const bool hadOld = ::stat(path.c_str(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode)) return false;

    std::string tmpl = path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    // A replaced file keeps its permissions; a new one gets the usual
    // 0666 less the umask rather than mkstemp's 0600.
    mode_t mode = 0666;
    if (hadOld) {
        mode = old.st_mode & 07777;
    } else {
        // The umask can be read only by setting it, so it is put back at once; 022 gives mode
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even after an earlier failure.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(name.data(), path.c_str()) == 0;
    if (!ok) ::unlink(name.data());
    return ok;
}

}  // namespace mb
