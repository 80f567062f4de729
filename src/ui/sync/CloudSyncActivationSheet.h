#pragma once

#include "sync/CloudSync.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vistrel {

class BrandButtonStyle;
class SymbolIcon;

// The first-sync question, asked when both the server and this computer hold profiles: join
// them (chosen when it opens, the recommended answer) or take the server's. One sheet per
// request; "Activer" (Return) accepts with the choice, "Annuler" (Escape) and closing reject.
// The options are cards read as radio buttons.
class CloudSyncActivationSheet final : public QDialog {
    Q_OBJECT
public:
    CloudSyncActivationSheet(const CloudSyncActivationRequest& request, bool backupPromised,
                             QWidget* parent = nullptr);

    const CloudSyncActivationRequest& request() const { return m_request; }
    CloudSyncFirstChoice choice() const { return m_choice; }
    void setChoice(CloudSyncFirstChoice choice);
    BrandButtonStyle* option(CloudSyncFirstChoice choice) const;
    QLabel* summary() const { return m_summary; }
    // The promise of a version before any change; none while no version can be written.
    QWidget* backupLine() const { return m_backupLine; }
    QPushButton* activateButton() const { return m_activate; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Option {
        BrandButtonStyle* button = nullptr;
        SymbolIcon* radio = nullptr;
        QLabel* title = nullptr;
        QLabel* detail = nullptr;
    };
    Option makeOption(CloudSyncFirstChoice choice);
    void retranslate();
    void refresh();
    void fitHeight();

    CloudSyncActivationRequest m_request;
    CloudSyncFirstChoice m_choice = CloudSyncFirstChoice::combine;
    QLabel* m_title;
    QLabel* m_summary;
    Option m_combine;
    Option m_useCloud;
    QWidget* m_backupLine = nullptr;
    QLabel* m_backupText = nullptr;
    QPushButton* m_cancel;
    QPushButton* m_activate;
};

} // namespace vistrel
