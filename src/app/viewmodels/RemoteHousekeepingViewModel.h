#pragma once

#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/RemoteFinding.h"
#include "model/RemoteFindingsProposal.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class RemoteFindingsModel;
class TranslationTables;

// The housekeeping an analysis offers beside the plan: the banners of names with decomposed
// accents and of leftover temporary uploads, and the sheet that reviews one kind and starts it.
class RemoteHousekeepingViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        qsizetype nameCount = 0;
        qsizetype uploadCount = 0;
        // Each banner shows while its kind has findings and no operation runs.
        bool showsNamesBanner = false;
        bool showsUploadsBanner = false;
        // The banners' and the sheet's action buttons: the destination is trusted, nothing
        // runs, no housekeeping is under way.
        bool canRun = false;
        bool isLocalTarget = false;
        // The kind whose sheet is open.
        std::optional<RemoteHousekeepingKind> request;

        friend bool operator==(const State&, const State&) = default;
    };

    struct BannerTexts {
        QString title;
        QString detail;
        QString button;

        friend bool operator==(const BannerTexts&, const BannerTexts&) = default;
    };

    struct SheetTexts {
        QString title;
        QString explanation;
        // Below the list of names; empty for leftover uploads.
        QString note;

        friend bool operator==(const SheetTexts&, const SheetTexts&) = default;
    };

    explicit RemoteHousekeepingViewModel(AppModel& model, QObject* parent = nullptr);
    ~RemoteHousekeepingViewModel() override;

    static State project(const AppModel& model);

    // The texts in `language`, counted forms singular for exactly 1 only. The names' texts
    // always speak of the server; the leftover uploads' name the local target folder.
    static BannerTexts namesBanner(qsizetype count, AppLanguage language,
                                   const TranslationTables& tables);
    static BannerTexts uploadsBanner(qsizetype count, bool isLocalTarget, AppLanguage language,
                                     const TranslationTables& tables);
    static SheetTexts sheet(RemoteHousekeepingKind kind, AppLanguage language,
                            const TranslationTables& tables);
    // The sheet's action button: "Renommer 2 éléments", "Supprimer 1 fichier".
    static QString actionLabel(RemoteHousekeepingKind kind, qsizetype chosen, AppLanguage language,
                               const TranslationTables& tables);

    const State& state() const { return m_binding.state(); }

    // The list the sheet of `kind` shows, following the model; its owner is `parent`.
    RemoteFindingsModel* makeFindings(RemoteHousekeepingKind kind, QObject* parent) const;

    // A banner's button: opens the sheet of `kind`. Refused while the housekeeping may not run.
    void request(RemoteHousekeepingKind kind);
    // The sheet's "Annuler".
    void close();
    // The sheet's action: renames the chosen names, or deletes every listed leftover upload.
    // The model keeps only findings its proposal still holds unchanged, and the sheet closes
    // when the run starts.
    void start(const RemoteFindingsModel& findings);

private:
    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
