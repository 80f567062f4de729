// A stand-in editor for the launcher tests. It writes its arguments, each followed by NUL, to
// the file named by VISTREL_FAKE_EDITOR_RECORD, then saves the one file it was given: in place,
// or, when started under a name containing "renaming", by writing a new file and renaming it
// over the old one as many editors do. A folder is only recorded.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeWhole(const std::string& path, const std::string& bytes, int flags) {
    const int descriptor = ::open(path.c_str(), flags, 0600);
    if (descriptor < 0)
        return false;
    const bool written = ::write(descriptor, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return ::close(descriptor) == 0 && written;
}

} // namespace

int main(int argc, char** argv) {
    const char* record = std::getenv("VISTREL_FAKE_EDITOR_RECORD");
    if (!record)
        return 2;
    std::string arguments;
    for (int i = 1; i < argc; ++i) {
        arguments += argv[i];
        arguments += '\0';
    }
    // Written aside and moved into place, so the record appears whole.
    const std::string partial = std::string(record) + ".partial";
    if (!writeWhole(partial, arguments, O_WRONLY | O_CREAT | O_TRUNC) ||
        std::rename(partial.c_str(), record) != 0)
        return 3;

    if (argc != 2)
        return 0;
    const std::string file = argv[1];
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    const bool renaming = std::strstr(argv[0], "renaming") != nullptr;
    const std::string saved = renaming ? "saved by renaming\n" : "saved in place\n";
    if (renaming) {
        const std::string next = file + ".editor-new";
        if (!writeWhole(next, saved, O_WRONLY | O_CREAT | O_EXCL) ||
            std::rename(next.c_str(), file.c_str()) != 0)
            return 4;
    } else if (!writeWhole(file, saved, O_WRONLY | O_TRUNC)) {
        return 5;
    }
    return 0;
}
