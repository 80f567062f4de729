// Drags from a pane's table and drops onto it: between the panes as one payload, local rows out
// to the file manager as their files, a server row out through Direct Save, files of the file
// manager in as an import. Copies only, either way.
#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "app/viewmodels/ManualFileTableModel.h"
#include "ui/design/DesignColor.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ManualGlyph.h"
#include "ui/manual/DirectSaveDrag.h"
#include "ui/manual/ManualDragPayload.h"
#include "ui/manual/ManualFileTable.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>

namespace vistrel {

std::unique_ptr<QMimeData> ManualFileTable::dragData() const {
    const QStringList paths = selectedPaths();
    if (isBusy() || paths.isEmpty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(manualDrag::payloadType),
                  manualDrag::encodePayload(m_side, paths, m_viewModel.transferContext()));
    if (m_side == ManualPaneSide::local) {
        QList<QUrl> files;
        for (const QString& path : paths) {
            if (const std::optional<QUrl> file = m_viewModel.localFileURL(path))
                files.append(*file);
        }
        if (!files.isEmpty())
            data->setUrls(files);
    }
    return data;
}

void ManualFileTable::startDrag(Qt::DropActions) {
    std::unique_ptr<QMimeData> owned = dragData();
    if (!owned)
        return;
    const QStringList paths = selectedPaths();
    QMimeData* data = owned.release();
    m_directSave.reset();
    // A file manager asks for one place: a single server row may go out to it.
    if (m_side == ManualPaneSide::remote && paths.size() == 1 && DirectSaveDrag::isAvailable()) {
        m_directSave =
            std::make_unique<DirectSaveDrag>(m_viewModel, m_viewModel.exportTicket(paths.first()));
        m_directSave->offer(*data);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const FileSnapshot* first = m_model.entryAt(m_model.rowOf(paths.first()));
    if (first)
        drag->setPixmap(glyphPixmap(
            manualGlyph(*first),
            designColor(glyphColor(*first, ManualFolderColor(
                                               m_model
                                                   .data(m_model.index(0, 0),
                                                         ManualFileTableModel::FolderColorRole)
                                                   .toInt())),
                        palette()),
            QSize(24, 24), devicePixelRatioF()));
    Q_EMIT dragStarted();
    if (m_directSave)
        m_directSave->nameOnceStarted();
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

std::optional<int> ManualFileTable::acceptedDrop(const QMimeData& data,
                                                 const QPoint& position) const {
    if (isBusy())
        return std::nullopt;
    const QModelIndex index = indexAt(position);
    // On the parent row, or above the first entry: no folder of this pane is meant.
    if (index.isValid() && index.row() == 0)
        return std::nullopt;
    if (manualDrag::carriesPayload(data)) {
        const std::optional<manualDrag::Payload> payload = manualDrag::readPayload(
            data.data(QString::fromLatin1(manualDrag::payloadType)), m_viewModel.transferContext());
        // A drop inside one pane moves nothing anywhere.
        if (!payload || payload->side == m_side)
            return std::nullopt;
    } else if (manualDrag::droppedFiles(data).isEmpty()) {
        return std::nullopt;
    }
    const FileSnapshot* entry = index.isValid() ? m_model.entryAt(index.row()) : nullptr;
    if (entry && entry->kind == SnapshotKind::directory)
        return index.row();
    return -1;
}

void ManualFileTable::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void ManualFileTable::dragMoveEvent(QDragMoveEvent* event) {
    const std::optional<int> target = acceptedDrop(*event->mimeData(), event->position().toPoint());
    if (target != m_dropTarget) {
        m_dropTarget = target;
        viewport()->update();
    }
    if (!target) {
        event->ignore();
        return;
    }
    // Taken as a copy whatever the source proposes: the source keeps its items.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ManualFileTable::dragLeaveEvent(QDragLeaveEvent* event) {
    m_dropTarget.reset();
    viewport()->update();
    event->accept();
}

void ManualFileTable::dropEvent(QDropEvent* event) {
    m_dropTarget.reset();
    viewport()->update();
    const QMimeData& data = *event->mimeData();
    const std::optional<int> target = acceptedDrop(data, event->position().toPoint());
    if (!target) {
        event->ignore();
        return;
    }
    const FileSnapshot* folder = m_model.entryAt(*target);
    const QString destination = folder ? folder->relativePath : m_model.directory();
    if (manualDrag::carriesPayload(data)) {
        const std::optional<manualDrag::Payload> payload = manualDrag::readPayload(
            data.data(QString::fromLatin1(manualDrag::payloadType)), m_viewModel.transferContext());
        m_viewModel.transfer(payload->paths, payload->side, destination);
    } else {
        m_viewModel.importItems(manualDrag::droppedFiles(data), m_side, destination);
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    Q_EMIT dropTaken();
}

} // namespace vistrel
