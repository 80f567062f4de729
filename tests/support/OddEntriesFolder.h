#pragma once

#include "model/EntryRefusal.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vistrel::testing {

// A folder of nine entries of which a file manager's pane can show two, the file "index.html"
// and the folder "images": a name that is not UTF-8, names holding a line break and a tab, a
// link to itself, a link to /etc, a link to the file and a FIFO. The seven are removed again
// when the test ends, by their bytes: Qt decodes every name it lists as UTF-8 and could not
// name the first one to remove its folder.
class OddEntriesFolder {
public:
    explicit OddEntriesFolder(const QString& folder)
        : m_folder(QFile::encodeName(folder)) {
        m_made = ::mkdir(m_folder.constData(), 0755) == 0 &&
                 ::mkdir(at("images").constData(), 0755) == 0 && file(at("index.html")) &&
                 file(at("caf\xe9.txt")) && file(at("deux\nlignes.txt")) && file(at("a\tb.txt")) &&
                 ::symlink("boucle", at("boucle").constData()) == 0 &&
                 ::symlink("/etc", at("etc").constData()) == 0 &&
                 ::symlink("index.html", at("page.html").constData()) == 0 &&
                 ::mkfifo(at("tube").constData(), 0600) == 0;
    }
    ~OddEntriesFolder() {
        for (const char* name : oddNames)
            (void)::unlink(at(name).constData());
    }
    OddEntriesFolder(const OddEntriesFolder&) = delete;
    OddEntriesFolder& operator=(const OddEntriesFolder&) = delete;

    bool made() const { return m_made; }

    // What a listing leaves out, each under the name it shows (bytes and control characters
    // written out), in the order of those names' code points.
    static std::vector<SkippedEntry> skipped() {
        return {
            {QStringLiteral("a\\x09b.txt"), EntryRefusal::controlCharacter},
            {QStringLiteral("boucle"), EntryRefusal::symbolicLink},
            {QStringLiteral("caf\\xe9.txt"), EntryRefusal::notUTF8},
            {QStringLiteral("deux\\x0alignes.txt"), EntryRefusal::controlCharacter},
            {QStringLiteral("etc"), EntryRefusal::symbolicLink},
            {QStringLiteral("page.html"), EntryRefusal::symbolicLink},
            {QStringLiteral("tube"), EntryRefusal::specialFile},
        };
    }

private:
    static constexpr const char* oddNames[] = {
        "caf\xe9.txt", "deux\nlignes.txt", "a\tb.txt", "boucle", "etc", "page.html", "tube"};

    QByteArray at(const char* name) const { return m_folder + '/' + name; }
    static bool file(const QByteArray& path) {
        const int descriptor =
            ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        return descriptor >= 0 && ::close(descriptor) == 0;
    }

    QByteArray m_folder;
    bool m_made = false;
};

} // namespace vistrel::testing
