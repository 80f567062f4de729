// The row menus and the column chooser of a pane's table. Each item holds what it asks for
// and the place the pane showed when the menu was built; an item chosen after the pane moved
// to another profile or destination, or after the table itself went, does nothing.
#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "app/viewmodels/ManualFileTableModel.h"
#include "core/LocalizedText.h"
#include "ui/design/PlainToolTip.h"
#include "ui/manual/ManualFileTable.h"

#include <QMenu>

namespace vistrel {

namespace {

using Column = manualTable::Column;

// A menu that lives beside the table rather than inside it, so it can outlive it.
QMenu* newMenu(QWidget* table) {
    auto* menu = new QMenu(table->window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

} // namespace

QMenu* ManualFileTable::rowMenu(int row) {
    return buildRowMenu(row);
}

QMenu* ManualFileTable::buildRowMenu(int row) {
    const AppLanguage language = m_model.language();
    const auto words = [language](const QString& french) {
        return localizedText(french, language);
    };
    const bool busy = isBusy();
    QPointer<ManualFileTable> table(this);
    QMenu* menu = newMenu(this);
    menu->setObjectName(QStringLiteral("rowMenu"));
    if (row == 0) {
        QAction* parent = menu->addAction(words(Fr::text("Dossier parent")));
        parent->setEnabled(!busy && !m_model.directory().isEmpty());
        connect(parent, &QAction::triggered, this, [table] {
            if (table)
                table->openParentFolder();
        });
        return menu;
    }
    const QStringList paths = selectedPaths();
    const FileSnapshot* single =
        paths.size() == 1 ? m_model.entryAt(m_model.rowOf(paths.first())) : nullptr;
    if (single && single->kind == SnapshotKind::directory) {
        // Stays enabled while busy, and does nothing then.
        QAction* open = menu->addAction(words(Fr::text("Ouvrir le dossier")));
        connect(open, &QAction::triggered, this, [table] {
            if (table)
                table->openFirstSelectedFolder();
        });
    }
    if (single && single->kind == SnapshotKind::regularFile)
        addOpenSection(*menu, *single);
    QAction* transfer = menu->addAction(words(Fr::text("Transférer la sélection")));
    transfer->setEnabled(!busy && !paths.isEmpty());
    connect(transfer, &QAction::triggered, this, [table] {
        if (table)
            table->transferSelection();
    });
    QAction* rename = menu->addAction(words(Fr::text("Renommer…")));
    rename->setEnabled(!busy && paths.size() == 1);
    connect(rename, &QAction::triggered, this, [table] {
        if (table)
            table->renameSelection();
    });
    menu->addSeparator();
    QAction* remove = menu->addAction(words(Fr::text("Supprimer la sélection")));
    remove->setEnabled(!busy && !paths.isEmpty());
    connect(remove, &QAction::triggered, this, [table] {
        if (table)
            table->deleteSelection();
    });
    return menu;
}

void ManualFileTable::addOpenSection(QMenu& menu, const FileSnapshot& entry) {
    const AppLanguage language = m_model.language();
    const bool busy = isBusy();
    const QString path = entry.relativePath;
    const QString context = m_viewModel.transferContext();
    const ManualPaneSide side = m_side;
    QPointer<ManualFileTable> table(this);
    // A request is honoured only while the pane still shows the place it was made for.
    const auto current = [table, context] {
        return table && !table->isBusy() && table->m_viewModel.transferContext() == context;
    };
    QAction* open = menu.addAction(localizedText(Fr::text("Ouvrir"), language));
    open->setEnabled(!busy);
    connect(open, &QAction::triggered, this, [table, current, path, side] {
        if (current())
            table->m_viewModel.openFile(path, side, std::nullopt);
    });
    QMenu* with = menu.addMenu(localizedText(Fr::text("Ouvrir avec"), language));
    with->setObjectName(QStringLiteral("openWithMenu"));
    with->menuAction()->setEnabled(!busy);
    const auto applications = m_viewModel.applicationsForFile(path);
    for (const FileOpeningApplicationLaunching::Application& application : applications) {
        QAction* item = with->addAction(application.icon, application.name);
        item->setToolTip(plainToolTip(application.url));
        item->setEnabled(!busy);
        connect(item, &QAction::triggered, this,
                [table, current, path, side, url = application.url] {
                    if (current())
                        table->m_viewModel.openFile(path, side, url);
                });
    }
    if (!applications.empty())
        with->addSeparator();
    QAction* other = with->addAction(localizedText(Fr::text("Autre…"), language));
    other->setEnabled(!busy);
    connect(other, &QAction::triggered, this, [table, current, path, side, context] {
        if (current())
            table->m_viewModel.chooseApplication(path, side, context);
    });
    if (m_side == ManualPaneSide::local) {
        QAction* reveal = menu.addAction(
            localizedText(Fr::text("Afficher dans le gestionnaire de fichiers"), language));
        reveal->setEnabled(!busy);
        connect(reveal, &QAction::triggered, this, [table, current, path] {
            if (current())
                table->m_viewModel.reveal(path);
        });
    }
    menu.addSeparator();
}

QMenu* ManualFileTable::columnMenu() {
    QMenu* menu = newMenu(this);
    menu->setObjectName(QStringLiteral("columnMenu"));
    const int visible = m_header->count() - m_header->hiddenSectionCount();
    QPointer<ManualFileTable> table(this);
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int section = m_header->logicalIndex(visual);
        const Column column = m_model.columnAt(section);
        const bool shown = !m_header->isSectionHidden(section);
        QAction* item = menu->addAction(
            m_model.headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString());
        item->setCheckable(true);
        item->setChecked(shown);
        // The last column shown cannot be hidden.
        item->setEnabled(!shown || visible > 1);
        // A choice made once the table is gone stores nothing: the table it was about is
        // not there to say which columns it shows.
        connect(item, &QAction::triggered, this, [table, column] {
            if (table)
                table->toggleColumn(column);
        });
    }
    menu->addSeparator();
    QAction* all = menu->addAction(
        localizedText(Fr::text("Afficher toutes les colonnes"), m_model.language()));
    connect(all, &QAction::triggered, this, [table] {
        if (table)
            table->showAllColumns();
    });
    return menu;
}

} // namespace vistrel
