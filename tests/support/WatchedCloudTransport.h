#pragma once

#include "sync/MemoryCloudTransport.h"

#include <functional>
#include <memory>
#include <optional>

namespace vistrel::testing {

// A memory cloud transport whose pushes can be made to fail or to be refused, and whose
// fetches and pushes are counted.
class WatchedTransport final : public CloudSyncTransport {
public:
    explicit WatchedTransport(std::shared_ptr<MemoryCloudServer> server)
        : m_inner(std::move(server)) {}

    bool failPushes = false;
    // When set, every save is refused with this version of the record.
    std::optional<CloudRecord> refuseWith;
    QList<QList<CloudRecord>> pushedSaves;
    int fetches = 0;
    // Awaited before each fetch of changes, to hold a run there.
    std::function<QCoro::Task<void>()> beforeFetch;
    // Awaited before each push, to let another computer write between a fetch and a push.
    std::function<QCoro::Task<void>()> beforePush;

    QCoro::Task<CloudAccountStatus> accountStatus() override { return m_inner.accountStatus(); }
    QCoro::Task<CloudFetchAllResult> fetchAllRecords() override {
        ++fetches;
        return m_inner.fetchAllRecords();
    }
    QCoro::Task<CloudChanges> fetchChanges() override {
        ++fetches;
        if (beforeFetch)
            co_await beforeFetch();
        co_return co_await m_inner.fetchChanges();
    }
    QCoro::Task<QList<CloudRecord>> pushChanges(QList<CloudRecord> saves,
                                                QStringList deletions) override {
        if (beforePush)
            co_await beforePush();
        pushedSaves.append(saves);
        if (failPushes)
            throw CloudSyncTransportError(CloudSyncTransportError::Case::network);
        if (refuseWith)
            co_return QList<CloudRecord>{*refuseWith};
        co_return co_await m_inner.pushChanges(std::move(saves), std::move(deletions));
    }
    QJsonObject position() const override { return m_inner.position(); }
    void setPosition(const QJsonObject& position) override { m_inner.setPosition(position); }

private:
    MemoryCloudTransport m_inner;
};

} // namespace vistrel::testing
