#include "editing/RemoteEditingService.h"

#include "core/Cancellation.h"
#include "core/WorkerPool.h"
#include "model/DestinationTransportFactory.h"

#include <QTextBoundaryFinder>

namespace vistrel {

namespace {

bool isReplacedScalar(char32_t scalar) {
    if (scalar == U'/' || scalar == U':' || scalar == U'\\')
        return true;
    const QChar::Category category = QChar::category(scalar);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

bool isTrimmedSpace(char32_t scalar) {
    if ((scalar >= 0x0A && scalar <= 0x0D) || scalar == 0x85 || scalar == 0x09)
        return true;
    const QChar::Category category = QChar::category(scalar);
    return category == QChar::Separator_Space || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString trimmedSpaces(const QString& text) {
    const QList<uint> scalars = text.toUcs4();
    qsizetype first = 0;
    qsizetype last = scalars.size();
    while (first < last && isTrimmedSpace(scalars[first]))
        ++first;
    while (last > first && isTrimmedSpace(scalars[last - 1]))
        --last;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(scalars.constData()) + first,
                             last - first);
}

QString firstGraphemes(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    qsizetype position = finder.toNextBoundary();
    while (position >= 0) {
        if (++seen == count)
            return text.left(position);
        position = finder.toNextBoundary();
    }
    return text;
}

} // namespace

QString sanitizedFileName(const QString& text) {
    QString replaced;
    for (const char32_t scalar : text.toUcs4()) {
        if (isReplacedScalar(scalar))
            replaced += u'-';
        else
            replaced += QString::fromUcs4(&scalar, 1);
    }
    QString name = trimmedSpaces(replaced);
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name = trimmedSpaces(firstGraphemes(name, 80));
    return name.isEmpty() ? QStringLiteral("Profil") : name;
}

QString workspaceFolderName(const SyncProfile& profile, const std::vector<SyncProfile>& profiles) {
    const QString base = sanitizedFileName(profile.name);
    for (const SyncProfile& other : profiles) {
        if (other.id != profile.id && sanitizedFileName(other.name) == base)
            return base + QStringLiteral(" (") +
                   profile.id.toString(QUuid::WithoutBraces).toUpper().left(4) + u')';
    }
    return base;
}

RemoteEditingService::RemoteEditingService(
    std::shared_ptr<WorkerPool> pool, std::shared_ptr<const DestinationTransportFactory> transports,
    std::optional<ManualRemoteAccess> injectedRemote)
    : m_pool(std::move(pool))
    , m_transports(std::move(transports))
    , m_injectedRemote(std::move(injectedRemote)) {}

QCoro::Task<RemoteEditingService::PreparedDestination>
RemoteEditingService::prepareDestination(QString root, QString folderName, QString relativePath,
                                         Date date, std::stop_token stop) {
    auto work = [root = std::move(root), folderName = std::move(folderName),
                 relativePath = std::move(relativePath), date, stop] {
        return editing::prepareDestination(root, folderName, relativePath, date, stop);
    };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<std::optional<bool>> RemoteEditingService::recoverCopies(QString relativePath,
                                                                     QString baselineDigest,
                                                                     QString workspace) {
    auto work = [relativePath = std::move(relativePath), baselineDigest = std::move(baselineDigest),
                 workspace = std::move(workspace)] {
        return editing::recoverCopies(relativePath, baselineDigest, workspace);
    };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<bool> RemoteEditingService::removeLocalCopy(QString copy, QString scopeRoot,
                                                        std::optional<QString> expectedDigest) {
    auto work = [copy = std::move(copy), scopeRoot = std::move(scopeRoot),
                 expectedDigest = std::move(expectedDigest)] {
        return editing::removeLocalCopy(copy, scopeRoot, expectedDigest);
    };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<FileSnapshot> RemoteEditingService::snapshot(QString file, std::stop_token stop) {
    auto work = [file = std::move(file), stop] { return editing::snapshot(file, stop); };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<FileSnapshot> RemoteEditingService::checkLocalCopy(QString file, FileSnapshot previous,
                                                               std::stop_token stop) {
    auto work = [file = std::move(file), previous = std::move(previous), stop] {
        return editing::checkLocalCopy(file, previous, stop);
    };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<QString> RemoteEditingService::makeEditingDirectory() {
    auto work = [] { return editing::makeEditingDirectory(); };
    co_return co_await m_pool->run(std::move(work));
}

QCoro::Task<void> RemoteEditingService::withRemote(const RemoteEditingSession& session,
                                                   const QString& password, RemoteBody body,
                                                   std::stop_token stop) {
    if (m_injectedRemote) {
        ManualRemoteAccess access = *m_injectedRemote;
        auto running = body(access);
        co_await running;
        co_return;
    }
    const std::unique_ptr<DestinationTransport> transport =
        m_transports->makeDestinationTransport(session.profile.connectionProtocol);
    auto running = transport->runWithManualAccess(session.profile, password, std::move(body), stop);
    co_await running;
}

} // namespace vistrel
