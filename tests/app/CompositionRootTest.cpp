/*
 * Checks that the composition root passes its options and the build's settings on to the services
 * and the model it makes. The fixture redirects the data and configuration folders, replaces both
 * key stores with ones in memory and turns background tasks off, so each test only sets the option
 * it is about.
 */
#include "app/CompositionRoot.h"

#include "AppTestSupport.h"
#include "app/FeedbackModel.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::ScopedApplicationVersion;
using testing::ScopedDataHome;

// The composition root's stores live in the user's folders: these point at private ones.
class CompositionRootTest : public ::testing::Test {
protected:
    CompositionRootTest() {
        if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        // Set before any test calls makeServices or makeModel, so that what they look up under the
        // configuration folder is found in the temporary one.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
        m_options.keychain = std::make_shared<InMemoryCredentialStore>();
        m_options.keyStore = std::make_shared<EphemeralProfileStorageKey>();
        m_options.startsBackgroundTasks = false;
    }
    ~CompositionRootTest() override {
        if (m_savedConfigHome)
            qputenv("XDG_CONFIG_HOME", *m_savedConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    const ScopedDataHome m_dataHome;
    QTemporaryDir m_configHome;
    // Empty when the variable was not set, so that the destructor removes it again instead of
    // leaving it set to an empty value.
    std::optional<QByteArray> m_savedConfigHome;
    ServiceOptions m_options;
};

TEST_F(CompositionRootTest, TheServicesCarryTheRunningVersionAndTheBuildsSite) {
    const ScopedApplicationVersion version{QStringLiteral("3.4.5")};
    const MakerSite built = MakerSite::make(QStringLiteral(VISTREL_MAKER_SITE),
                                            QStringLiteral(VISTREL_MAKER_SITE_CA_FILE));
    EXPECT_EQ(builtMakerSite(), built);

    const AppServices services = makeServices(m_options);
    EXPECT_EQ(services.runningVersion, QStringLiteral("3.4.5"));
    EXPECT_EQ(services.makerSite, built);
}

TEST_F(CompositionRootTest, AGivenSiteReachesTheFeedbackEndpoint) {
    m_options.makerSite = MakerSite::make(QStringLiteral("https://127.0.0.1:8443"));
    const std::unique_ptr<AppModel> model = makeModel(m_options);
    // The endpoint is the given site, port included, followed by the fixed path of the feedback
    // page.
    EXPECT_EQ(model->feedback().feedbackService().endpoint().toString(),
              QStringLiteral("https://127.0.0.1:8443/app/vistrel/avis.php"));
}

} // namespace
} // namespace vistrel
