/*
 * Lets the user choose which custom rules to take out, then removes them directly or after an
 * export. Box toggles, view model changes and language changes all lead to refresh(), which
 * recomputes texts, counts and enabled states from the current state. Both actions check their
 * button again before calling the view model, close the sheet on success and go through refuse()
 * when the rules were not removed for a reason worth telling. The export runs as a coroutine, and
 * m_exporting keeps both actions disabled until it ends.
 */
#include "ui/rules/RuleRemovalSheet.h"

#include "app/viewmodels/RuleTemplatesViewModel.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "model/MessageFormat.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/rules/RulePageParts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

RuleRemovalSheet::RuleRemovalSheet(RuleTemplatesViewModel& viewModel, QWidget* parent)
    : DeploymentSheet(QStringLiteral("ruleRemovalSheet"), sheetWidth, parent)
    , m_viewModel(viewModel) {
    QVBoxLayout* column = makeColumn(templateSheetPadding, templateSheetSpacing);
    m_title = addSheetTitle(column);
    m_protections = addCountedToggle(column, Fr::text("Protections personnalisées"),
                                     QStringLiteral("protections"));
    m_exclusions = addCountedToggle(column, Fr::text("Exclusions personnalisées"),
                                    QStringLiteral("exclusions"));
    m_explanation = new KeyLabel(
        Fr::text("Aucun fichier n’est supprimé maintenant. Les éléments qui ne seront plus "
                 "protégés ou exclus pourront être modifiés, supprimés ou envoyés lors d’un "
                 "transfert. Une nouvelle analyse sera nécessaire."),
        AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_explanation);
    m_message = new KeyLabel(RuleTemplatesViewModel::busyRemovalText(), AppFont::caption(),
                             DesignColor::warningText, true);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->hide();
    column->addWidget(m_message);

    auto* buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    m_buttons = buttons;
    buttons->addStretch(1);
    m_cancel = makeButton(QStringLiteral("cancel"), SheetButton::cancel);
    m_export = makeButton(QStringLiteral("exportThenRemove"), SheetButton::plain);
    // The removal has no key: Return presses nothing here.
    m_remove = makeButton(QStringLiteral("remove"), SheetButton::destructive);
    for (QPushButton* button : {m_cancel, m_export, m_remove})
        buttons->addWidget(button, 0, Qt::AlignRight);
    column->addLayout(buttons);

    for (const CountedToggle* toggle : {&m_protections, &m_exclusions})
        connect(toggle->box, &QCheckBox::toggled, this, &RuleRemovalSheet::refresh);
    connect(m_export, &QPushButton::clicked, this, &RuleRemovalSheet::exportThenRemove);
    connect(m_remove, &QPushButton::clicked, this, &RuleRemovalSheet::remove);
    connect(&m_viewModel, &ViewModel::changed, this, &RuleRemovalSheet::refresh);
    // Gives the title and buttons their first texts and states. It uses every widget made above,
    // so it has to stay last.
    refresh();
}

int RuleRemovalSheet::ruleTotal() const {
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    // Only ticked boxes count: with 3 protections ticked and 2 exclusions left unticked the total
    // is 3, and with neither ticked it is 0, which disables both actions in refresh().
    return (m_protections.box->isChecked() ? state.customProtectionCount : 0) +
           (m_exclusions.box->isChecked() ? state.customExclusionCount : 0);
}

void RuleRemovalSheet::refresh() {
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    const auto word = [this](const QString& french) { return environmentText(this, french); };
    // The name is merged into the translated sentence here and set verbatim, so the label cannot
    // reword itself; a language change has to come through refresh() again.
    m_title->setVerbatim(formatMessage(
        word(Fr::text("Retirer les règles personnalisées de « %@ »")), state.profileName));
    m_protections.retranslate(this);
    m_exclusions.retranslate(this);
    m_protections.setCount(state.customProtectionCount);
    m_exclusions.setCount(state.customExclusionCount);
    m_protections.box->setEnabled(state.customProtectionCount != 0);
    m_exclusions.box->setEnabled(state.customExclusionCount != 0);
    m_cancel->setText(word(Fr::text("Annuler")));
    m_export->setText(word(Fr::text("Exporter puis retirer…")));
    const int total = ruleTotal();
    m_remove->setText(RuleTemplatesViewModel::removeTitle(total, word));
    // Three buttons side by side while they fit; stacked at the trailing edge once a longer
    // language or text size needs more than the sheet's width.
    int needed = 2 * m_buttons->spacing();
    // The size hints depend on the texts, so this must follow the setText() calls. The limit is
    // 520 - 48 = 472: with a spacing of 8, buttons of 100, 180 and 150 need 16 + 430 = 446 and
    // stay in a row, while 120, 200 and 160 need 496 and are stacked. Exactly 472 still fits.
    for (const QPushButton* button : {m_cancel, m_export, m_remove})
        needed += button->sizeHint().width();
    m_buttons->setDirection(needed > sheetWidth - 48 ? QBoxLayout::TopToBottom
                                                     : QBoxLayout::LeftToRight);
    const bool enabled = state.canEdit && total != 0 && !m_exporting;
    m_export->setEnabled(enabled);
    m_remove->setEnabled(enabled);
}

void RuleRemovalSheet::remove() {
    // The enabled state stands for all the conditions refresh() checked: editing allowed, at least
    // one rule chosen and no export running.
    if (!m_remove->isEnabled())
        return;
    if (m_viewModel.removeCustomRules(m_protections.box->isChecked(),
                                      m_exclusions.box->isChecked()))
        accept();
    else
        refuse(RuleTemplatesViewModel::busyRemovalText());
}

void RuleRemovalSheet::refuse(const QString& key) {
    m_message->setKey(key);
    m_message->show();
    // The state may have moved since the buttons were last computed, so a refusal also brings them
    // up to date.
    refresh();
}

void RuleRemovalSheet::exportThenRemove() {
    if (!m_export->isEnabled())
        return;
    // Set before refresh(), which then disables both actions, so a second click cannot start
    // another export or a removal beside this one.
    m_exporting = true;
    m_message->hide();
    refresh();
    // The sheet or the view model may be destroyed while the task is suspended. These pointers
    // then turn null, where a captured `this` would dangle.
    const QPointer<RuleRemovalSheet> self(this);
    const QPointer<RuleTemplatesViewModel> viewModel(&m_viewModel);
    auto exporting = [self, viewModel](std::stop_token) -> QCoro::Task<void> {
        if (!self || !viewModel)
            co_return;
        // The save dialog is modal over the sheet: the boxes stay as they are meanwhile.
        auto running = viewModel->exportThenRemove(self->m_protections.box->isChecked(),
                                                   self->m_exclusions.box->isChecked());
        const RuleTemplatesViewModel::ExportThenRemove outcome = co_await running;
        // The sheet may have gone during the wait, so it is checked again before any member is
        // touched.
        if (!self)
            co_return;
        // Cleared before the switch because refuse() and refresh() compute the buttons from it;
        // left set, it would keep them disabled.
        self->m_exporting = false;
        switch (outcome) {
        case RuleTemplatesViewModel::ExportThenRemove::removed:
            self->accept();
            break;
        case RuleTemplatesViewModel::ExportThenRemove::refused:
            self->refuse(RuleTemplatesViewModel::busyRemovalText());
            break;
        case RuleTemplatesViewModel::ExportThenRemove::changed:
            self->refuse(RuleTemplatesViewModel::changedRemovalText());
            break;
        case RuleTemplatesViewModel::ExportThenRemove::notExported:
            // Nothing was written or removed, so no message is shown; the actions just become
            // available again and the boxes keep their ticks.
            self->refresh();
            break;
        }
    };
    // A coroutine lambda reads its captures from the closure object and not from its own frame,
    // hence the move: the closure must not stay a local of this function.
    TaskHandle::start(std::move(exporting));
}

void RuleRemovalSheet::changeEvent(QEvent* event) {
    // The title and the buttons hold finished texts, unlike the KeyLabels set by key, which reword
    // themselves.
    if (event->type() == QEvent::LocaleChange)
        refresh();
    DeploymentSheet::changeEvent(event);
}

} // namespace vistrel
