#pragma once

// The data page on the real model, offscreen: the real archive store and backup service on
// temporary folders, an in-memory keyring that can be held or refuse, and fake file dialogs.

#include "app/AppModelFixture.h"
#include "app/FakeFileDialogs.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "archives/ConfigurationArchive.h"
#include "platform/InMemoryCredentialStore.h"
#include "support/Gate.h"
#include "support/ThreadGate.h"

#include <QMap>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QLineEdit;
class QScrollArea;

namespace vistrel {

class ConfigurationArchivePage;

namespace testing {

inline const QString archivePassword = QStringLiteral("correct horse battery");

// The keyring of the tests: it keeps passwords in memory, stores them once `storing` lets
// it, refuses to store them while `refuses`, refuses to hand them out while `refusesReading`
// (as a locked keyring whose prompt the user dismissed), and removes them once `removing`
// lets it.
class GatedKeyring final : public CredentialStore {
public:
    Gate storing;
    Gate removing;
    bool refuses = false;
    bool refusesReading = false;

    QCoro::Task<bool> hasPassword(QString account) override;
    QCoro::Task<std::optional<QString>> password(QString account, bool allowInteraction) override;
    QCoro::Task<void> savePassword(QString password, QString account) override;
    QCoro::Task<void> deletePassword(QString account) override;

private:
    InMemoryCredentialStore m_store;
};

// Holds every thread of a pool of two in a job of its own until released (or destroyed),
// so that the next job waits: a reading, a save, a reset held where it runs.
class HeldWorkers {
public:
    explicit HeldWorkers(WorkerPool& pool, int threads = 2);
    ~HeldWorkers() { release(); }
    void release() { m_gate.open(); }

private:
    ThreadGate m_gate;
};

// A loaded model whose application folder is a temporary one chosen as the user would, the
// page in a window as the settings will place it, and the fakes it asks through.
struct ArchiveScreen {
    // `keychain`: the store of the passwords in place of the gated one (the desktop's keyring).
    explicit ArchiveScreen(
        std::vector<SyncProfile> profiles = {completeProfile(QStringLiteral("Site"))},
        bool authorized = true, std::shared_ptr<CredentialStore> keychain = nullptr);
    ~ArchiveScreen();

    // Lets the view models project and the sheets open.
    void settle();
    // The sheet on screen once it is exposed and active, or none.
    QDialog* sheet();
    // Awaits the export or import the page started last.
    void finishWork();
    // Stores the archive password and turns encryption on through the model.
    void configurePassword(const QString& password = archivePassword);

    QString root() const;
    // A file the user may pick, under a folder of its own.
    QString file(const QString& name) const;
    // Writes `archive` there, encrypted with `password` when there is one.
    QString writeArchive(const QString& name, const ConfigurationArchive& archive,
                         const std::optional<QString>& password = std::nullopt) const;
    // Every file of the library and of "Configuration", by path, with its bytes.
    QMap<QString, QByteArray> folderBytes() const;

    ModelServices fakes;
    std::shared_ptr<GatedKeyring> keyring = std::make_shared<GatedKeyring>();
    std::shared_ptr<FakeSaveFilePicker> savePicker = std::make_shared<FakeSaveFilePicker>();
    std::shared_ptr<FakeOpenFilePicker> openPicker = std::make_shared<FakeOpenFilePicker>();
    std::shared_ptr<FakeFolderChooser> chooser = std::make_shared<FakeFolderChooser>();
    QTemporaryDir place;
    QTemporaryDir picked;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<ViewModelFactory> viewModels;
    QWidget window;
    QScrollArea* scroll = nullptr;
    ConfigurationArchivePage* page = nullptr;
};

// Types `text` into the empty field key by key, as a keyboard would (accents and combining
// marks included).
void typeInto(QLineEdit* field, const QString& text);

// An archive of `names` (server profiles, one local when `withLocal`), `templates` rule
// templates and default settings.
ConfigurationArchive sampleArchive(const QStringList& names, int templates = 0,
                                   bool withLocal = false);

} // namespace testing
} // namespace vistrel
