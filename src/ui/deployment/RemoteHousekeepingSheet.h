#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"
#include "core/LocalizedText.h"
#include "model/RemoteFindingsProposal.h"
#include "ui/deployment/DeploymentSheet.h"

#include <QPointer>
#include <QTimeZone>

#include <optional>

class QLabel;
class QListView;
class QPushButton;

namespace vistrel {

class RemoteFindingsModel;
class RemoteHousekeepingViewModel;

// The sheet that reviews one kind of housekeeping: the names with decomposed accents, each
// with a box the user may untick, or the leftover temporary uploads with their size and date,
// all of which go. Window-modal, opened with open(). Escape and "Annuler" close it and change
// nothing; the action button starts the work (Return presses it in the names sheet only) and
// the sheet closes once the run has started. The list follows the model's findings: one gone
// meanwhile leaves its row.
class RemoteHousekeepingSheet final : public DeploymentSheet {
    Q_OBJECT
public:
    RemoteHousekeepingSheet(RemoteHousekeepingViewModel& viewModel, RemoteHousekeepingKind kind,
                            QWidget* parent);

    static constexpr int sheetWidth = 580;
    static constexpr int listMaximumHeight = 280;

    RemoteHousekeepingKind kind() const { return m_kind; }
    RemoteFindingsModel* findings() const { return m_findings; }
    QListView* list() const { return m_list; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* actionButton() const { return m_action; }

protected:
    void cancelled() override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void retranslate();

    RemoteHousekeepingViewModel& m_viewModel;
    RemoteHousekeepingKind m_kind;
    RemoteFindingsModel* m_findings;
    QLabel* m_title;
    QLabel* m_explanation;
    QListView* m_list;
    QLabel* m_note;
    QPushButton* m_cancel;
    QPushButton* m_action;
};

// The detail of a leftover upload's row: its size in every unit from bytes, then " · " and
// its day, two-digit month, hour and minutes in the language's locale when its date is known.
QString findingDetail(qint64 size, const std::optional<Date>& modifiedAt, AppLanguage language,
                      const QTimeZone& zone = QTimeZone::systemTimeZone(),
                      const TranslationTables& tables = TranslationTables::bundled());

// Opens the sheet over `parent` while the model asks for one, for the kind it asks for, and
// closes it, writing nothing back, once the model no longer does. The deployment screen calls
// it once with its window and its view model.
class RemoteHousekeepingPresenter final : public QObject {
    Q_OBJECT
public:
    RemoteHousekeepingPresenter(QWidget* parent, RemoteHousekeepingViewModel& viewModel);
    // A sheet still open goes with it: it works on the view model of the screen going away.
    ~RemoteHousekeepingPresenter() override;

    RemoteHousekeepingSheet* sheet() const { return m_sheet; }

private:
    void follow();

    QWidget* m_parent;
    RemoteHousekeepingViewModel& m_viewModel;
    QPointer<RemoteHousekeepingSheet> m_sheet;
};

RemoteHousekeepingPresenter*
presentRemoteHousekeepingSheets(QWidget* parent, RemoteHousekeepingViewModel& viewModel);

} // namespace vistrel
