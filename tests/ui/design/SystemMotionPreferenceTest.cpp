#include "ui/design/SystemMotionPreference.h"

#include "ui/design/BusyIndicator.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/SettingsPortalStandIn.h"

#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace vistrel {
namespace {

// The two settings speak in opposite ways: GNOME's is a boolean that allows animations, so false
// asks for less motion, while Plasma's is a factor on their duration, so 0 asks for it.
const QString gnome = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeKey = QStringLiteral("enable-animations");
const QString plasma = QStringLiteral("org.kde.kdeglobals.KDE");
const QString plasmaKey = QStringLiteral("AnimationDurationFactor");

struct Setting {
    QString settingNamespace;
    QString key;
    QVariant value;
};

// The tests of this fixture talk over a real session bus; without one, SetUp fails the test before
// its body runs.
class SystemMotionPreferenceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()); }
    // The flag belongs to the application and not to a test, so one that ends with motion reduced
    // would otherwise hand that on to the next.
    void TearDown() override { setApplicationReducesMotion(false); }

    // Runs the event loop until the reader has its answers, for ten seconds at most. It returns
    // false on a time-out, so callers have to assert it.
    static bool finishesReading(const SystemMotionPreference& preference) {
        return QTest::qWaitFor([&] { return preference.hasFinishedReading(); }, 10000);
    }
};

TEST_F(SystemMotionPreferenceTest, ReadsWhatEachDesktopAsksAtStart) {
    const struct {
        const char* name;
        bool portal;
        bool answersReadOne;
        std::vector<Setting> settings;
        bool reduces;
    } scenarios[] = {
        {"GNOME with animations", true, true, {{gnome, gnomeKey, true}}, false},
        {"GNOME without animations", true, true, {{gnome, gnomeKey, false}}, true},
        {"GNOME without animations, a portal without ReadOne",
         true,
         false,
         {{gnome, gnomeKey, false}},
         true},
        // Plasma's portal sends its settings as text.
        {"Plasma at factor 1", true, true, {{plasma, plasmaKey, QStringLiteral("1")}}, false},
        {"Plasma at factor 0", true, true, {{plasma, plasmaKey, QStringLiteral("0")}}, true},
        {"Plasma at factor 0, a portal without ReadOne",
         true,
         false,
         {{plasma, plasmaKey, QStringLiteral("0")}},
         true},
        {"Plasma at factor 0 as a number", true, true, {{plasma, plasmaKey, 0.0}}, true},
        {"GNOME with animations, Plasma at factor 0",
         true,
         true,
         {{gnome, gnomeKey, true}, {plasma, plasmaKey, QStringLiteral("0")}},
         true},
        {"a portal that holds neither setting",
         true,
         true,
         {{QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1u}},
         false},
        {"a setting of another type",
         true,
         true,
         {{gnome, gnomeKey, QStringLiteral("false")}},
         false},
        {"no portal", false, true, {}, false},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // Left over from the scenario before: the new reader starts from motion allowed.
        setApplicationReducesMotion(true);
        // Stays empty in the "no portal" scenario, where the reader must still finish. Declared
        // before the reader, it is destroyed after it at the end of each turn.
        std::unique_ptr<testing::SettingsPortalStandIn> portal;
        if (scenario.portal) {
            portal = std::make_unique<testing::SettingsPortalStandIn>(scenario.answersReadOne);
            ASSERT_TRUE(portal->registered());
            for (const Setting& setting : scenario.settings)
                portal->set(setting.settingNamespace, setting.key, setting.value);
        }
        const SystemMotionPreference preference;
        // Looked at before the event loop has run, so no answer can have been taken yet: building
        // the reader must itself clear the true set above.
        EXPECT_FALSE(applicationReducesMotion());
        ASSERT_TRUE(finishesReading(preference));
        EXPECT_EQ(preference.reducesMotion(), scenario.reduces);
        EXPECT_EQ(applicationReducesMotion(), scenario.reduces);
    }
}

TEST_F(SystemMotionPreferenceTest, NothingWaitsForThePortalAndMotionIsAllowedUntilItAnswers) {
    testing::SettingsPortalStandIn portal;
    ASSERT_TRUE(portal.registered());
    portal.set(gnome, gnomeKey, false);
    // Calls are kept unanswered from here on, which makes the state between question and answer
    // last long enough to be checked.
    portal.portal().holdCalls();

    const SystemMotionPreference preference;
    QSignalSpy changes(&preference, &SystemMotionPreference::reducesMotionChanged);
    // Both reads reached the portal, which has not answered: the program runs on meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.portal().heldCalls() == 2; }, 10000));
    EXPECT_FALSE(preference.hasFinishedReading());
    EXPECT_FALSE(preference.reducesMotion());
    EXPECT_FALSE(applicationReducesMotion());

    // The spy's wait() returns true only for a signal emitted after it was entered, so the answers
    // have to be taken in its event loop and not during this call.
    portal.portal().answerHeldCalls();
    ASSERT_TRUE(changes.wait(10000));
    EXPECT_TRUE(preference.reducesMotion());
    EXPECT_TRUE(applicationReducesMotion());
}

TEST_F(SystemMotionPreferenceTest, FollowsTheDesktopWhileRunningAndStopsWhatTurns) {
    testing::SettingsPortalStandIn portal;
    ASSERT_TRUE(portal.registered());
    portal.set(gnome, gnomeKey, true);
    const SystemMotionPreference preference;
    // The first reads must be over before the setting changes below; otherwise a late answer could
    // pass for the effect of the change signal.
    ASSERT_TRUE(finishesReading(preference));
    ASSERT_FALSE(preference.reducesMotion());

    // Already turning when the preference changes, so it has to react while shown and not merely
    // read the flag when it starts.
    BusyIndicator spinner;
    spinner.show();
    ASSERT_TRUE(spinner.isAnimating());

    QSignalSpy changes(&preference, &SystemMotionPreference::reducesMotionChanged);
    portal.change(gnome, gnomeKey, false);
    ASSERT_TRUE(changes.wait(10000));
    EXPECT_TRUE(preference.reducesMotion());
    EXPECT_TRUE(applicationReducesMotion());
    EXPECT_FALSE(spinner.isAnimating());

    // Signals from one sender arrive in order: when the last one has changed the value, the
    // ones before it were taken and changed nothing. Plasma at factor 0 keeps motion reduced
    // after GNOME allows it again; another setting is not read as one of ours.
    portal.change(gnome, QStringLiteral("color-scheme"), false);
    portal.change(plasma, plasmaKey, QStringLiteral("0"));
    portal.change(gnome, gnomeKey, true);
    portal.change(plasma, plasmaKey, QStringLiteral("1.0"));
    ASSERT_TRUE(changes.wait(10000));
    // The two are true, when GNOME's setting went false, and false, when Plasma's factor went to
    // 1.0 and the last wish for less motion was gone.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_FALSE(changes.at(1).at(0).toBool());
    EXPECT_FALSE(applicationReducesMotion());
    EXPECT_TRUE(spinner.isAnimating());
}

// Decoding alone, without a bus. An empty optional means that the value says nothing, which
// differs from false, where the desktop allows motion.
TEST(SystemMotionPreferenceValueTest, EachDesktopsValueHoweverItIsWrapped) {
    const auto wrapped = [](QVariant value) { return QVariant::fromValue(QDBusVariant(value)); };
    // Wraps a value five times, deeper than the reader unwraps: two layers are still read below,
    // five give no answer.
    const auto deep = [&](QVariant value) {
        for (int i = 0; i < 5; ++i)
            value = wrapped(value);
        return value;
    };
    // The answer is the setting turned round: animations false gives true. A boolean is required;
    // QVariant's own conversion would take 0u for false and so reduce motion.
    const std::pair<QVariant, std::optional<bool>> gnomeCases[] = {
        {QVariant(false), true},
        {wrapped(QVariant(true)), false},
        {wrapped(wrapped(QVariant(false))), true},
        {wrapped(QVariant(0u)), std::nullopt},
        {wrapped(QVariant(QStringLiteral("false"))), std::nullopt},
        {QVariant(), std::nullopt},
        {deep(QVariant(false)), std::nullopt},
    };
    for (const auto& [value, reduces] : gnomeCases)
        EXPECT_EQ(SystemMotionPreference::gnomeReducesMotion(value), reduces) << value.typeName();

    // The factor may come as text or as a number. Zero in any of the spellings here reduces motion
    // and a positive factor such as 0.25 does not, while a negative one, "nan" or a word is no
    // factor at all. A boolean is refused too, since QVariant would convert false to 0, the very
    // value that asks for less motion.
    const std::pair<QVariant, std::optional<bool>> plasmaCases[] = {
        {wrapped(QVariant(QStringLiteral("0"))), true},
        {wrapped(QVariant(QStringLiteral("0.0"))), true},
        {wrapped(QVariant(QStringLiteral(" 0 "))), true},
        {wrapped(QVariant(QStringLiteral("1"))), false},
        {wrapped(QVariant(QStringLiteral("0.25"))), false},
        {wrapped(wrapped(QVariant(0.0))), true},
        {wrapped(QVariant(0)), true},
        {wrapped(QVariant(2u)), false},
        {wrapped(QVariant(QStringLiteral("-1"))), std::nullopt},
        {wrapped(QVariant(QStringLiteral("nan"))), std::nullopt},
        {wrapped(QVariant(QStringLiteral("lent"))), std::nullopt},
        {wrapped(QVariant(QStringLiteral(""))), std::nullopt},
        {wrapped(QVariant(false)), std::nullopt},
        {deep(QVariant(QStringLiteral("0"))), std::nullopt},
    };
    for (const auto& [value, reduces] : plasmaCases)
        EXPECT_EQ(SystemMotionPreference::plasmaReducesMotion(value), reduces)
            << value.toString().toStdString();
}

} // namespace
} // namespace vistrel
