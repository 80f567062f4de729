// What the transfer confirmation says of a plan: the four figures of the selected changes,
// the switched-off protections in people's order, and the destination's kind.
#include "app/viewmodels/TransferConfirmationViewModel.h"

#include "app/AppModelFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <tuple>

namespace vistrel {
namespace {

SyncChange confirmedChange(const char* path, ChangeAction action, bool selected,
                           std::optional<qint64> localSize, std::optional<qint64> remoteSize = {}) {
    SyncChange made;
    made.relativePath = QString::fromUtf8(path);
    made.action = action;
    made.isSelected = selected;
    if (localSize)
        made.local = FileSnapshot{made.relativePath, *localSize};
    if (remoteSize)
        made.remote = FileSnapshot{made.relativePath, *remoteSize};
    return made;
}

ProtectionRule rule(const char* id, const char* name, bool enabled) {
    ProtectionRule made;
    made.id = QString::fromUtf8(id);
    made.name = QString::fromUtf8(name);
    made.pattern = QStringLiteral("x");
    made.isEnabled = enabled;
    return made;
}

TEST(TransferConfirmationViewModelTest, TheFiguresCountOnlySelectedPendingChanges) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    SyncProfile profile = testing::completeProfile(QStringLiteral("Site"));
    testing::openTrustedProfile(*model, profile);
    using A = ChangeAction;
    AppModelTestAccess(*model).setChanges({
        confirmedChange("a.html", A::add, true, 1'500),
        // An addition without a local snapshot sends nothing.
        confirmedChange("b.html", A::add, true, std::nullopt),
        confirmedChange("c.css", A::modify, true, 2'000, 9'999),
        confirmedChange("d.css", A::modify, false, 70'000),
        // A deletion's remote size is never sent.
        confirmedChange("old.js", A::delete_, true, std::nullopt, 50'000),
        confirmedChange("older.js", A::delete_, false, std::nullopt, 50'000),
        confirmedChange(".htaccess", A::protected_, true, 400),
        confirmedChange("same.txt", A::identical, true, 300),
        confirmedChange("theirs.txt", A::unmanagedRemote, true, std::nullopt, 10),
    });
    const TransferConfirmationViewModel::State state =
        TransferConfirmationViewModel::project(*model);
    EXPECT_EQ(state.additions, 2);
    EXPECT_EQ(state.modifications, 1);
    EXPECT_EQ(state.deletions, 1);
    EXPECT_EQ(state.volume, 3'500);
    EXPECT_FALSE(state.isLocalTarget);
}

// The sheet's figures follow the plan as it changes by rows: a toggle, a conflict settled, a
// new plan, each announced without republishing the plan.
TEST(TransferConfirmationViewModelTest, TheFiguresFollowThePlanByRows) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
    using A = ChangeAction;
    SyncChange conflicting = confirmedChange("edited.html", A::modify, false, 700);
    conflicting.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    AppModelTestAccess(*model).setChanges({confirmedChange("a.html", A::add, true, 1'000),
                                           confirmedChange("b.html", A::add, true, 20),
                                           conflicting});
    TransferConfirmationViewModel viewModel(*model);
    QSignalSpy changed(&viewModel, &ViewModel::changed);
    const auto figures = [&] {
        QCoreApplication::processEvents();
        return std::tuple(viewModel.state().additions, viewModel.state().modifications,
                          viewModel.state().volume);
    };
    ASSERT_EQ(figures(), std::tuple(2, 0, 1'020));

    model->toggleChangeSelection(QStringLiteral("a.html"));
    EXPECT_EQ(figures(), std::tuple(1, 0, 20));
    model->setChangeSelected(QStringLiteral("edited.html"), true);
    EXPECT_EQ(figures(), std::tuple(1, 1, 720));
    AppModelTestAccess(*model).setChanges({confirmedChange("c.html", A::modify, true, 5)});
    EXPECT_EQ(figures(), std::tuple(0, 1, 5));
    EXPECT_EQ(changed.size(), 3);
}

TEST(TransferConfirmationViewModelTest, SwitchedOffRulesAreTheDisabledOnesButTheBuiltInsForPeople) {
    const std::vector<ProtectionRule> rules{
        rule("builtin.htaccess", "Fichier .htaccess", false),
        rule("r10", "Règle 10", false),
        rule("builtin.logs", "Journaux", false),
        rule("on", "Actif", true),
        rule("r2", "règle 2", false),
        rule("archives", "Archives", false),
        rule("markup", "<b>Gras</b>", false),
        // Equal for people: they keep their stored order.
        rule("first", "doublon", false),
        rule("second", "Doublon", false),
    };
    EXPECT_EQ(TransferConfirmationViewModel::switchedOffRuleNames(rules, AppLanguage::french),
              (QStringList{QStringLiteral("<b>Gras</b>"), QStringLiteral("Archives"),
                           QStringLiteral("doublon"), QStringLiteral("Doublon"),
                           QStringLiteral("règle 2"), QStringLiteral("Règle 10")}));
    EXPECT_TRUE(TransferConfirmationViewModel::switchedOffRuleNames({rules[0], rules[2], rules[3]},
                                                                    AppLanguage::french)
                    .isEmpty());
}

} // namespace
} // namespace vistrel
