// The skip check of the test mains (support/SkipCheck.h), on a program of its own whose one
// skipping test is allowed or not by a list the test writes.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace vistrel {
namespace {

struct SkipCheckRun {
    int exitCode = -1;
    QString output;
};

// Runs the probe with VISTREL_NO_SKIPS as `strict` says and the allow-list `list` (none when
// unset), whatever the environment of this test says.
SkipCheckRun runSkipCheckProbe(bool strict, const std::optional<QByteArray>& list) {
    QTemporaryDir folder;
    const QString listPath = folder.filePath(QStringLiteral("skips-allowed.txt"));
    if (list) {
        QFile file(listPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*list);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("VISTREL_NO_SKIPS"));
    if (strict)
        environment.insert(QStringLiteral("VISTREL_NO_SKIPS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("VISTREL_SKIPS_ALLOWED"), listPath);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral(VISTREL_SKIP_CHECK_PROBE), {});
    // The bound only turns a hang into a failure.
    EXPECT_TRUE(probe.waitForFinished(120000));
    SkipCheckRun run;
    run.output = QString::fromUtf8(probe.readAll()).replace(listPath, QStringLiteral("<list>"));
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    return run;
}

TEST(SkipCheckTest, ASkipFailsUnderNoSkipsUnlessTheListGivesItsReason) {
    const QString skipping = QStringLiteral("SkipCheckProbe.SkipsForItsReason");
    const struct {
        const char* name;
        bool strict;
        std::optional<QByteArray> list;
        int exitCode;
        QStringList said;
    } cases[] = {
        {"without VISTREL_NO_SKIPS the skip passes, listed at the end",
         false,
         std::nullopt,
         0,
         {QStringLiteral("vistrel: 1 skipped:\n  SkipCheckProbe.SkipsForItsReason (probe "
                         "reason)\n")}},
        {"not in the list: it fails, naming the test, its reason and the list",
         true,
         QByteArray("# none\nSkipCheckProbe.Passes it never skips\n"),
         1,
         {QStringLiteral("SkipCheckProbe.SkipsForItsReason was skipped (probe reason) while "
                         "VISTREL_NO_SKIPS is set, and <list> does not allow it."),
          QStringLiteral("[  FAILED  ] SkipCheckProbe.SkipsForItsReason"),
          QStringLiteral("[       OK ] SkipCheckProbe.Passes")}},
        {"in the list with a reason: the skip passes, with that reason",
         true,
         QByteArray("\nSkipCheckProbe.SkipsForItsReason   the probe has nothing to run\n"),
         0,
         {QStringLiteral("  SkipCheckProbe.SkipsForItsReason (allowed: the probe has nothing to "
                         "run)\n")}},
        {"in the list without a reason: the program fails",
         true,
         QByteArray("SkipCheckProbe.SkipsForItsReason\n"),
         1,
         {QStringLiteral("<list>:1: SkipCheckProbe.SkipsForItsReason is given no reason")}},
        {"a name that is not a test's full name",
         true,
         QByteArray("SkipsForItsReason because\n"),
         1,
         {QStringLiteral("<list>:1: \"SkipsForItsReason\" is not a full name (Suite.Test)")}},
        {"no list at all: the program fails",
         true,
         std::nullopt,
         1,
         {QStringLiteral("the allow-list <list> cannot be read")}},
    };
    for (const auto& each : cases) {
        const SkipCheckRun run = runSkipCheckProbe(each.strict, each.list);
        EXPECT_EQ(run.exitCode, each.exitCode) << each.name << "\n" << run.output.toStdString();
        for (const QString& said : each.said)
            EXPECT_TRUE(run.output.contains(said))
                << each.name << ": no " << said.toStdString() << " in\n"
                << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(skipping)) << each.name;
    }
}

} // namespace
} // namespace vistrel
