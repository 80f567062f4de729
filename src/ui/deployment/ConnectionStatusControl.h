#pragma once

#include <QWidget>

namespace vistrel {

class BrandButtonStyle;
class ConnectionStatusViewModel;
class StatusPill;

// The state of the connection to the profile's destination and the button that tests it: a
// circle with the connection glyph for a server, the target-folder icon for a local target
// folder. The button is disabled while an operation runs; the pill follows the state
// throughout.
class ConnectionStatusControl final : public QWidget {
    Q_OBJECT
public:
    explicit ConnectionStatusControl(ConnectionStatusViewModel& viewModel,
                                     QWidget* parent = nullptr);

    StatusPill* pill() const { return m_pill; }
    // The test button shown now.
    BrandButtonStyle* testButton() const;
    // On a screen that can show why the connection failed: while it has failed, a press on
    // the pill asks for it (`reasonRequested`).
    void setShowsReason(bool shows);

Q_SIGNALS:
    void reasonRequested();

private:
    void follow();

    ConnectionStatusViewModel& m_viewModel;
    bool m_showsReason = false;
    StatusPill* m_pill;
    BrandButtonStyle* m_serverButton;
    BrandButtonStyle* m_folderButton;
};

} // namespace vistrel
