/*
 * Takes one password and has the archives model read the file at m_path with it. Confirming starts
 * a coroutine with its own copies of path and password; once the reading ends, the busy state ends
 * too, and an archive that was read leaves through the unlocked signal. The sheet does not close
 * itself on success, so the receiver of unlocked has to do it.
 */
#include "ui/archives/ArchiveUnlockSheet.h"

#include "app/viewmodels/ArchivesViewModel.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "ui/design/DesignEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace vistrel {

ArchiveUnlockSheet::ArchiveUnlockSheet(ArchivesViewModel& viewModel, QString path, QWidget* parent)
    : ArchivePasswordPrompt({QStringLiteral("archiveUnlockSheet"), sheetWidth, Symbol::lockDoc,
                             QStringLiteral("explanation"), QStringLiteral("unlock")},
                            viewModel, parent)
    , m_path(std::move(path)) {
    layOut({});
    // Refresh is enough here, since none of this sheet's texts depends on the model's state.
    connect(&viewModel, &ViewModel::changed, this, &ArchiveUnlockSheet::refresh);
    recolour();
    retranslate();
}

bool ArchiveUnlockSheet::isBusy() const {
    // The model's flag also covers an operation this sheet did not start, so confirm returns early
    // instead of asking for a second one beside it.
    return ArchivePasswordPrompt::isBusy() || viewModel().state().archiveOperationInProgress;
}

void ArchiveUnlockSheet::cancelled() {
    Q_EMIT cancelledByUser();
}

bool ArchiveUnlockSheet::canConfirm() const {
    // No minimum length, unlike when a password is chosen: the reading decides whether it fits.
    return !passwordField()->text().isEmpty();
}

std::optional<QString> ArchiveUnlockSheet::refusal() const {
    return viewModel().state().importError;
}

void ArchiveUnlockSheet::confirm() {
    if (isBusy() || !canConfirm())
        return;
    const QPointer<ArchiveUnlockSheet> self(this);
    const QPointer<ArchivesViewModel> model(&viewModel());
    startWork([self, model, path = m_path,
               password = passwordField()->text()](std::stop_token) -> QCoro::Task<void> {
        if (!model)
            co_return;
        auto reading = model->readArchive(path, password);
        const ArchivesViewModel::ArchiveReading read = co_await reading;
        if (!self)
            co_return;
        // The busy state ends before the signal goes out, because the page's slot closes this
        // sheet during the emit. Nothing touches self after it.
        self->endWork();
        // Wrong or damaged: the password stays typed beside the model's reason.
        if (read.archive)
            Q_EMIT self->unlocked(*read.archive);
    });
}

void ArchiveUnlockSheet::retranslate() {
    ArchivePasswordPrompt::retranslate();
    const auto text = [this](ArchiveEncryptionTextKey key) {
        return environmentText(this, archiveEncryptionFrenchText(key));
    };
    title()->setText(text(ArchiveEncryptionTextKey::importEncryptedArchive));
    explanation()->setText(text(ArchiveEncryptionTextKey::passwordRequired));
    QLineEdit* password = passwordField();
    password->setPlaceholderText(text(ArchiveEncryptionTextKey::archivePassword));
    password->setAccessibleName(password->placeholderText());
    unlockButton()->setText(text(ArchiveEncryptionTextKey::unlockArchive));
    refresh();
}

} // namespace vistrel
