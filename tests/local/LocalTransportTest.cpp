/*
 * Checks how guarded steps on an open session hand back values and errors. SetUp opens the session
 * on the original target; a test may then swap that folder, throw a chosen error from inside a
 * step and look for it in the chain that comes out. With the target unchanged the tested errors
 * keep their meaning, while after a swap some read as an unavailable volume and others pass
 * through. The last test is about the access scope alone.
 */
#include "local/LocalTransport.h"

#include "model/ErrorChain.h"
#include "support/WaitFor.h"
#include "transport/common/LocalAccessScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using TransportCase = LocalDestinationError::Case;

class LocalTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(targetPath()));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + QStringLiteral("/app")));
        transport.io = std::make_shared<LocalIO>();
        transport.stallTimeout = 0.5;
        transport.resolveTarget = [this](const SyncProfile&) {
            return LocalTarget{targetPath(), std::nullopt, std::nullopt,
                               m_dir.path() + QStringLiteral("/app")};
        };
        // Opened once resolveTarget is set and before a test can call replaceTarget(), so the
        // session refers to the original folder.
        session = testing::waitFor(transport.openTargetSession(profile, {}));
    }

    QString targetPath() const { return m_dir.path() + QStringLiteral("/target"); }

    // The error a guarded step that throws `failure` ends with.
    std::exception_ptr guardedFailure(std::exception_ptr failure) {
        auto body = [failure](LocalWork&, LocalSession&) -> int {
            std::rethrow_exception(failure);
        };
        try {
            testing::waitFor(transport.runGuarded(session, body, {}));
        } catch (...) {
            // The pointer keeps the exception alive after this handler ends, so callers can search
            // its chain later. A null result means that the step ended without an error.
            return std::current_exception();
        }
        return nullptr;
    }

    // Afterwards the path exists again but leads to another folder. The old one is moved and not
    // deleted, so the new one can't take over its identity in the file system.
    void replaceTarget() {
        ASSERT_TRUE(QDir().rename(targetPath(), m_dir.path() + QStringLiteral("/ejected")));
        ASSERT_TRUE(QDir().mkdir(targetPath()));
    }

    SyncProfile profile{QUuid::createUuid(), QStringLiteral("Site")};
    LocalTransport transport;
    std::shared_ptr<LocalSession> session;

private:
    QTemporaryDir m_dir;
};

// Gives no value when the chain holds no such error, so a comparison with an expected case fails
// instead of reading through a null pointer.
std::optional<TransportCase> localCase(const std::exception_ptr& error) {
    const auto* local = findInChain<LocalDestinationError>(error);
    return local ? std::optional(local->errorCase()) : std::nullopt;
}

TEST_F(LocalTransportTest, AStepReturnsItsValueFromTheSession) {
    auto body = [](LocalWork& work, LocalSession& opened) {
        return opened.root()->names(work, QString()).size();
    };
    // SetUp leaves the target empty, so the count of names is 0. The step after it returns
    // nothing, which covers steps without a value.
    EXPECT_EQ(testing::waitFor(transport.runGuarded(session, body, {})), 0);
    bool ran = false;
    auto step = [&ran](LocalWork&, LocalSession&) { ran = true; };
    testing::waitFor(transport.runGuarded(session, step, {}));
    EXPECT_TRUE(ran);
}

TEST_F(LocalTransportTest, AStepErrorKeepsItsMeaningWhileTheTargetIsTheSame) {
    const auto failure = guardedFailure(std::make_exception_ptr(SystemError(EACCES)));
    EXPECT_NE(findInChain<SystemError>(failure), nullptr);
    EXPECT_EQ(localCase(guardedFailure(std::make_exception_ptr(LocalDestinationError(
                  TransportCase::notMovedToSafety, QStringLiteral("a.html"))))),
              TransportCase::notMovedToSafety);
}

TEST_F(LocalTransportTest, AStepErrorAfterTheTargetWentAwayReadsAsVolumeUnavailable) {
    replaceTarget();
    const auto gone = guardedFailure(std::make_exception_ptr(SystemError(EIO)));
    EXPECT_EQ(localCase(gone), TransportCase::volumeUnavailable);
    // The step's own failure stays in the chain beside the failed check.
    const auto chain = errorChain(gone);
    EXPECT_TRUE(std::any_of(chain.begin(), chain.end(), [](const std::exception_ptr& link) {
        const auto* system = dynamic_cast<const SystemError*>(exceptionObject(link));
        return system && system->errorNumber() == EIO;
    }));
    EXPECT_EQ(localCase(guardedFailure(std::make_exception_ptr(LocalDestinationError(
                  TransportCase::notMovedToSafety, QStringLiteral("a.html"))))),
              TransportCase::volumeUnavailable);
    // Other local-destination errors are passed on without looking at the target.
    EXPECT_EQ(localCase(guardedFailure(std::make_exception_ptr(
                  LocalDestinationError(TransportCase::stillProtected, QStringLiteral("a.html"))))),
              TransportCase::stillProtected);
    // A stop must still read as a stop, even though the target has been replaced by now.
    const auto stopped = guardedFailure(std::make_exception_ptr(CancellationError()));
    EXPECT_NE(findInChain<CancellationError>(stopped), nullptr);
}

TEST_F(LocalTransportTest, AClosedScopeRefusesEveryOperation) {
    LocalAccessScope scope;
    EXPECT_NO_THROW(scope.check());
    scope.close();
    EXPECT_FALSE(scope.isOpen());
    EXPECT_THROW(scope.check(), CancellationError);
}

} // namespace
} // namespace vistrel
