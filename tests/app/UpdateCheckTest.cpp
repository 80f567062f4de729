#include "app/UpdateCheck.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Sets the application's version for the life of the object and puts back the one before.
class ScopedApplicationVersion {
public:
    explicit ScopedApplicationVersion(const QString& version)
        : m_saved(QCoreApplication::applicationVersion()) {
        QCoreApplication::setApplicationVersion(version);
    }
    ~ScopedApplicationVersion() { QCoreApplication::setApplicationVersion(m_saved); }
    ScopedApplicationVersion(const ScopedApplicationVersion&) = delete;
    ScopedApplicationVersion& operator=(const ScopedApplicationVersion&) = delete;

private:
    QString m_saved;
};

TEST(UpdateCheckTest, TheRunningVersionIsTheApplicationsOwnElseTheFallback) {
    {
        const ScopedApplicationVersion none{QString()};
        EXPECT_EQ(appVersion(), QStringLiteral("1.2.0"));
    }
    const ScopedApplicationVersion built{QStringLiteral("0.1.0")};
    EXPECT_EQ(appVersion(), QStringLiteral("0.1.0"));
}

} // namespace
} // namespace vistrel
