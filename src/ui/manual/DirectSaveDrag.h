#pragma once

#include "app/viewmodels/ManualDeploymentViewModel.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QMimeData;

namespace vistrel {

// The local file a file manager's Direct Save answer names: a file URI of this computer (no
// host, "localhost" or this host's name), its path absolute, with no "." or ".." component
// and a last name a file may have. None for anything else, the answer being "E".
std::optional<QString> directSaveFile(const QByteArray& uri, const QString& hostName);
// The answer's text as the message list may show it: control characters replaced.
QString shownDirectSavePlace(const QByteArray& uri);

// One drag of a server item out to a file manager, on X11, through XDND Direct Save: the drag
// offers "XdndDirectSave0" and names the item on the window owning the drag's selection; the
// file manager writes there where the item goes and asks for the selection in that form. A
// native event filter takes that request before Qt does, checks the place and the profile
// (unchanged since the drag), queues the download in the transfer queue and answers at once:
// "S" once it is queued, "E" when nothing was, its reason in the message list. It never holds
// the request while the download runs: the queue shows its progress and its failure.
//
// It stays after the drag's own loop has ended, since the file manager asks once it has the
// drop; the table keeps it until the next drag.
class DirectSaveDrag final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Only on X11; elsewhere no file manager speaks Direct Save.
    static bool isAvailable();

    DirectSaveDrag(ManualDeploymentViewModel& viewModel,
                   ManualDeploymentViewModel::ExportTicket ticket, QObject* parent = nullptr);
    ~DirectSaveDrag() override;

    // Adds the offer to the drag's data.
    void offer(QMimeData& data) const;
    // Names the item on the drag's source window once Qt's drag has begun: called before the
    // drag's loop starts, it acts on that loop's first turn.
    void nameOnceStarted();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // 'S' or 'E', as given to the file manager.
    void answered(char answer);

private:
    void nameItem();
    void answer(const void* request);

    ManualDeploymentViewModel& m_viewModel;
    ManualDeploymentViewModel::ExportTicket m_ticket;
    std::uint32_t m_selection = 0;
    std::uint32_t m_directSave = 0;
    std::uint32_t m_textPlain = 0;
    std::uint32_t m_sourceWindow = 0;
    bool m_answered = false;
};

} // namespace vistrel
