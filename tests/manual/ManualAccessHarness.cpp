/*
 * Gives the manual operations' suite two destinations that need no server: a temporary folder
 * reached through the real local transport, and an in-memory fake. For both, run() lends an access
 * to the test's coroutine and blocks until it ends, while the place and read methods go round that
 * access to the stored items. localHarnessMakers() hands out factories, so a test can start from
 * an empty destination of its own.
 */
#include "manual/ManualAccessHarness.h"

#include "local/LocalTransport.h"
#include "support/FakeClock.h"
#include "support/FakeManualAccess.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace vistrel::testing {

namespace {

// The local target folder through its real transport.
class LocalTargetHarness final : public ManualAccessHarness {
public:
    LocalTargetHarness() {
        // Throws because a constructor returns nothing and so can't use the ASSERT macros.
        if (!m_dir.isValid() || !QDir().mkpath(target()) || !QDir().mkpath(appFolder()))
            throw std::runtime_error("no temporary folder");
        m_transport.io = std::make_shared<LocalIO>();
        m_transport.clock = std::make_shared<FakeClock>(Date::fromSecondsSince1970(1.8e9));
        // The same target is given whatever the profile. The lambda holds `this`, so the harness
        // must stay at one address.
        m_transport.resolveTarget = [this](const SyncProfile&) {
            return LocalTarget{target(), std::nullopt, std::nullopt, appFolder()};
        };
    }

    void run(std::function<QCoro::Task<void>(ManualRemoteAccess&)> body) override {
        testing::waitFor(m_transport.runWithManualAccess({m_profile, {}, std::move(body), {}}));
    }
    void placeFolder(const QString& path) override { QDir().mkpath(at(path)); }
    void placeFile(const QString& path, const QByteArray& content) override {
        // Drops the last piece to get the parent: ".../target/a/b.txt" gives ".../target/a".
        QDir().mkpath(at(path).section(u'/', 0, -2));
        QFile out(at(path));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write");
        out.write(content);
    }
    // An empty file gives an empty array; a missing path or a folder gives no value.
    std::optional<QByteArray> file(const QString& path) const override {
        QFile in(at(path));
        if (!QFileInfo(at(path)).isFile() || !in.open(QIODevice::ReadOnly))
            return std::nullopt;
        return in.readAll();
    }
    bool hasFolder(const QString& path) const override {
        const QFileInfo info(at(path));
        // isDir() follows links, so a link to a folder has to be ruled out separately.
        return info.isDir() && !info.isSymLink();
    }
    QStringList allPaths() const override {
        QStringList paths;
        // Hidden and System bring in dot files, broken links and special files, so leftovers of
        // those kinds show up too. The app folder lies beside the target and isn't listed.
        QDirIterator items(target(),
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        while (items.hasNext())
            paths << QDir(target()).relativeFilePath(items.next());
        paths.sort();
        return paths;
    }

private:
    QString target() const { return m_dir.path() + QStringLiteral("/target"); }
    QString appFolder() const { return m_dir.path() + QStringLiteral("/app"); }
    QString at(const QString& path) const { return target() + u'/' + path; }

    // Declared before the transport and so destroyed after it: the folder stays on disk until the
    // transport is gone.
    QTemporaryDir m_dir;
    LocalTransport m_transport;
    SyncProfile m_profile{QUuid::createUuid(), QStringLiteral("Site")};
};

class FakeHarness final : public ManualAccessHarness {
public:
    void run(std::function<QCoro::Task<void>(ManualRemoteAccess&)> body) override {
        // The body gets a reference to this local, which lives until waitFor() has seen the
        // coroutine finish.
        ManualRemoteAccess access = m_fake.access();
        testing::waitFor(body(access));
    }
    void placeFolder(const QString& path) override {
        QString built;
        // Adds the missing parents from the top down: "a/b/c" asks for "a", then "a/b", then
        // "a/b/c".
        for (const QString& piece : path.split(u'/')) {
            built = built.isEmpty() ? piece : built + u'/' + piece;
            if (!m_fake.hasFolder(built))
                m_fake.addFolder(built);
        }
    }
    void placeFile(const QString& path, const QByteArray& content) override {
        // A name without a slash has no parent; splitting the empty string would still give one
        // piece, a folder with an empty name.
        if (path.contains(u'/'))
            placeFolder(path.section(u'/', 0, -2));
        m_fake.addFile(path, content);
    }
    std::optional<QByteArray> file(const QString& path) const override {
        return m_fake.fileContent(path);
    }
    bool hasFolder(const QString& path) const override { return m_fake.hasFolder(path); }
    QStringList allPaths() const override {
        QStringList paths;
        for (const auto& item : m_fake.tree)
            paths << item.first;
        paths.sort();
        return paths;
    }

private:
    FakeManualAccess m_fake;
};

} // namespace

std::vector<ManualAccessHarnessMaker> localHarnessMakers() {
    return {{"LocalTarget", [] { return std::make_unique<LocalTargetHarness>(); }},
            {"Fake", [] { return std::make_unique<FakeHarness>(); }}};
}

} // namespace vistrel::testing
