/*
 * Turns the badge model into the state of the badges sheet and runs the saving, sharing and
 * e-mailing of a card drawn elsewhere. Navigation calls change only the model's selection, whose
 * signals make the binding project again, while export progress and messages are kept here and
 * laid over that projection. Each export sets the one exporting flag through setExport, does its
 * slow work in a task, then clears the flag the same way. Tasks hold a shared alive flag and a
 * guarded pointer, and look at both after waiting before they touch the view model. E-mail, copy
 * and show-in-folder need a share to have succeeded first, with its card still on display.
 */
#include "app/viewmodels/BadgesViewModel.h"

#include "app/BadgesModel.h"
#include "app/SaveFilePicker.h"
#include "core/AtomicFile.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "core/WorkerPool.h"
#include "model/BadgeProgress.h"

#include <QBuffer>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

// The card as PNG bytes; empty when it could not be encoded.
QByteArray encodedBadgeCard(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The format is named explicitly since a buffer has no file suffix to deduce it from.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

// Encodes and writes the card; false when any step fails. Runs on a worker: the chosen folder
// may be on a mount that answers slowly.
bool writePng(const QImage& image, const QString& path) {
    const QByteArray bytes = encodedBadgeCard(image);
    if (bytes.isEmpty())
        return false;
    // Replaces a file of that name only once the whole image is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write, as on a full disk, counts as a failure: the temporary file is dropped and a
    // file already at that path stays as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The rename into place happens here, so its result decides whether the save succeeded.
    return file.commit();
}

// Asks for a path, writes the card on a worker and reports through `done`: no value for success or
// a cancelled dialog, otherwise the message key. Parameters are taken by value so that they live
// in the coroutine's own frame across the waits. `done` is not called once the view model is gone.
QCoro::Task<void> exportCard(QPointer<BadgesViewModel> self, std::shared_ptr<bool> alive,
                             std::shared_ptr<SaveFilePicker> picker,
                             std::shared_ptr<WorkerPool> workers, SaveFilePicker::Request request,
                             QImage card, std::function<void(std::optional<QString>)> done) {
    std::optional<QString> path;
    if (picker) {
        auto choosing = picker->chooseSaveFile(std::move(request));
        path = co_await choosing;
    }
    // The dialog can stay open for long, and the sheet may have been destroyed meanwhile.
    if (!*alive || !self)
        co_return;
    // Reached on cancel and also without a picker; `done` must still run, or the exporting flag
    // would stay set and block later exports.
    if (!path) {
        done(std::nullopt);
        co_return;
    }
    bool written = false;
    try {
        auto job = [card = std::move(card), path = *path] { return writePng(card, path); };
        auto writing = workers->run(std::move(job));
        written = co_await writing;
    } catch (...) {
        // A job that throws is reported like a write that failed, so the flag is cleared in that
        // case too.
        written = false;
    }
    if (!*alive || !self)
        co_return;
    done(written ? std::nullopt
                 : std::optional<QString>(Fr::text("L’image n’a pas pu être enregistrée.")));
}

// A shared card's PNG and where it was written.
struct WrittenBadgeShare {
    QString file;
    QByteArray png;
};

// Writes the PNG of `image` as `name` in the folder of shared cards, made private to this user
// and reached through no link; a file of that name is replaced whole, and the file is readable
// by this user alone. None when any step failed. Runs on a worker.
std::optional<WrittenBadgeShare> writeSharedBadgeCard(const QImage& image, const QString& name) {
    const QString folder = BadgesViewModel::sharingFolder();
    if (folder.isEmpty())
        return std::nullopt;
    const QByteArray encoded = QFile::encodeName(folder);
    // An existing entry is no error here, as the folder remains from earlier shares; what it
    // really is gets checked next.
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    // A folder of that name made by someone else, or a link put there, is never written into;
    // one of this user's that was opened up is made private again.
    struct stat info {};
    // lstat describes a link itself instead of its target, so a link to a directory fails the
    // directory test.
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid())
        return std::nullopt;
    // The mask covers the set-id and sticky bits as well, so a mode of 02700 is also brought back
    // to 0700.
    if ((info.st_mode & 07777) != 0700 && ::chmod(encoded.constData(), 0700) != 0)
        return std::nullopt;
    WrittenBadgeShare written{folder + u'/' + name, encodedBadgeCard(image)};
    if (written.png.isEmpty())
        return std::nullopt;
    try {
        writeFileAtomically(written.file, written.png);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return written;
}

} // namespace

// Meant for a state filled by `project` and a badge that has a cell there: the match is used
// without a check for none. In a default state the cells all carry the same badge.
const BadgesViewModel::Cell& BadgesViewModel::State::cell(Badge badge) const {
    const auto found = std::find_if(cells.begin(), cells.end(),
                                    [badge](const Cell& cell) { return cell.badge == badge; });
    return *found;
}

int BadgesViewModel::sheetHeight(std::optional<int> available) {
    if (!available)
        return 720;
    // A free height of 900 leaves 780 and is held to 720; 700 gives 580; 560 leaves 440 and is
    // raised to 480, so on a low screen the margin shrinks first.
    const int room = *available - 120;
    return room >= 480 ? std::min(room, 720) : 480;
}

double BadgesViewModel::cardScale(int sheetHeight) {
    // A sheet of 480 gives 310 / 540, about 0.57; from 629 upwards the result stays at 0.85. The
    // lower bound matters only for heights under 386, which `sheetHeight` does not return.
    return std::clamp((sheetHeight - 170) / 540.0, 0.4, 0.85);
}

std::optional<Badge> BadgesViewModel::firstNewBadge(const State& state) {
    for (const Cell& cell : state.cells)
        if (cell.isNew)
            return cell.badge;
    return std::nullopt;
}

BadgesViewModel::BadgesViewModel(BadgesModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_clock(model.clock())
    , m_binding(*this, [this] {
        State state = project(m_model);
        state.isExporting = m_isExporting;
        // The message is shown only over the card it is tied to, so the first projection after a
        // card change already leaves it out. With the grid shown both sides are empty and a
        // message can appear there too.
        if (state.card == m_messageCard)
            state.exportMessage = m_exportMessage;
        return state;
    }) {
    // A failure message belongs to the card it was made for: another card drops it.
    m_binding.afterEachProjection([this](const State& state) {
        // Dropping the stored message here, beyond hiding it, keeps it from coming back when the
        // user returns to the same card.
        if (state.card != m_messageCard)
            m_exportMessage.reset();
    });
    m_binding.watch(&model, &BadgesModel::languageChanged, &BadgesModel::badgeProgressChanged,
                    &BadgesModel::unseenBadgesChanged, &BadgesModel::selectedBadgeChanged);
}

// Running tasks share this flag and may outlive the object; clearing it makes them end without
// reporting.
BadgesViewModel::~BadgesViewModel() {
    *m_alive = false;
}

const BadgesViewModel::State& BadgesViewModel::state() const {
    return m_binding.state();
}

// Depends on the model alone; the exporting flag and message keep their defaults here and are
// filled in by the binding's own projection.
BadgesViewModel::State BadgesViewModel::project(const BadgesModel& model) {
    State state;
    const BadgeProgress& progress = model.badgeProgress();
    state.language = model.language();
    const std::vector<Badge>& order = badgeDisplayOrder();
    // Bounded by both sizes, since the display order is a vector and the cells a fixed array.
    for (std::size_t i = 0; i < order.size() && i < state.cells.size(); ++i) {
        const Badge badge = order[i];
        Cell& cell = state.cells[i];
        cell.badge = badge;
        const auto date = progress.unlocked.constFind(rawValue(badge));
        if (date != progress.unlocked.constEnd())
            cell.unlockedAt = *date;
        // An unseen mark counts only together with an unlock date, so a locked badge is never
        // shown as new.
        cell.isNew = cell.unlockedAt && model.unseenBadges().contains(badge);
        cell.progress = progress.progressValues(badge);
        // The same month arithmetic as the unlock rule, so the day shown is the day it counts.
        if (const auto months = loyaltyMonths(badge); months && progress.firstDeploymentAt)
            cell.earnableFrom = loyaltyThreshold(*progress.firstDeploymentAt, *months);
    }
    state.unlockedCount = progress.unlockedCount();
    const std::optional<Badge>& selected = model.selectedBadge();
    // A selected badge that is still locked leaves the card empty, which makes the sheet show its
    // grid.
    if (selected && progress.isUnlocked(*selected)) {
        state.card = selected;
        state.cardDate = progress.unlocked.value(rawValue(*selected));
        state.previous = model.neighbourBadge(*selected, -1);
        state.next = model.neighbourBadge(*selected, +1);
    }
    return state;
}

void BadgesViewModel::openCard(Badge badge) {
    if (!m_model.badgeProgress().isUnlocked(badge))
        return;
    m_model.selectBadge(badge);
}

void BadgesViewModel::showGrid() {
    m_model.selectBadge(std::nullopt);
}

void BadgesViewModel::showNeighbour(int offset) {
    const std::optional<Badge>& selected = m_model.selectedBadge();
    if (!selected)
        return;
    // At either end there is no neighbour, and the selection is left alone instead of being
    // cleared, which would lead back to the grid.
    if (const auto neighbour = m_model.neighbourBadge(*selected, offset))
        m_model.selectBadge(neighbour);
}

void BadgesViewModel::close() {
    m_model.closeBadges();
}

void BadgesViewModel::noteShown(Badge badge) {
    m_model.noteBadgeShownInSheet(badge);
}

void BadgesViewModel::setExport(bool running, std::optional<QString> message) {
    m_isExporting = running;
    m_exportMessage = std::move(message);
    // Ties the message to the card selected now. This must come before the refresh, because the
    // projection compares the two to decide whether to show the message.
    m_messageCard = m_model.selectedBadge();
    m_binding.refresh();
}

std::shared_ptr<TaskHandle> BadgesViewModel::saveCard(Badge badge, QImage card) {
    // Saving, sharing and e-mailing share this flag, so only one of them runs at a time and a
    // second request is ignored.
    if (m_isExporting)
        return nullptr;
    if (card.isNull()) {
        setExport(false, Fr::text("L’image n’a pas pu être créée."));
        return nullptr;
    }
    const AppLanguage language = m_model.language();
    SaveFilePicker::Request request;
    request.title = localizedText(Fr::text("Enregistrer l’image…"), language);
    request.startFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    request.proposedName = badgeCardFileName(badge, language);
    request.nameFilters = {QStringLiteral("PNG (*.png)")};
    request.defaultSuffix = QStringLiteral("png");
    // Set before the task starts, so that a task ending early cannot have its result overwritten;
    // this also clears the previous message.
    setExport(true, std::nullopt);
    auto body = [self = QPointer<BadgesViewModel>(this), alive = m_alive,
                 picker = m_model.saveFilePicker(), workers = m_model.workers(),
                 request = std::move(request), card = std::move(card)](std::stop_token) {
        // Runs at the end of the export and holds only a guarded pointer, so it does not keep the
        // view model alive.
        auto done = [self](std::optional<QString> message) {
            if (self)
                self->setExport(false, std::move(message));
        };
        return exportCard(self, alive, picker, workers, request, card, std::move(done));
    };
    return TaskHandle::start(std::move(body));
}

QString BadgesViewModel::sharingFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/Vistrel-badges");
}

std::shared_ptr<TaskHandle> BadgesViewModel::shareCard(Badge badge, QImage card) {
    if (m_isExporting)
        return nullptr;
    if (card.isNull()) {
        setExport(false, Fr::text("L’image n’a pas pu être créée."));
        return nullptr;
    }
    const QString name = badgeCardFileName(badge, m_model.language());
    setExport(true, std::nullopt);
    // This body is itself a coroutine: its captures live in the closure and not in the coroutine
    // frame, so the closure has to last until the final wait is over.
    auto body = [self = QPointer<BadgesViewModel>(this), alive = m_alive,
                 workers = m_model.workers(), badge, name,
                 card = std::move(card)](std::stop_token) -> QCoro::Task<void> {
        std::optional<WrittenBadgeShare> written;
        try {
            auto job = [card, name] { return writeSharedBadgeCard(card, name); };
            auto writing = workers->run(std::move(job));
            written = co_await writing;
        } catch (...) {
            written.reset();
        }
        if (!*alive || !self)
            co_return;
        if (!written) {
            self->setExport(false, Fr::text("L’image n’a pas pu être créée."));
            co_return;
        }
        // Stored before the signal because the screen's answers to it read this card, and the flag
        // is cleared before it because `emailSharedCard` refuses to start while an export runs.
        // The card is kept even if another is now shown, and can be passed on once its badge is
        // selected again.
        self->m_shared = SharedCard{badge, written->file, card, written->png};
        self->setExport(false, std::nullopt);
        // Offered only over the card it was made for.
        if (self->m_model.selectedBadge() == badge)
            Q_EMIT self->shareReady();
    };
    return TaskHandle::start(std::move(body));
}

const BadgesViewModel::SharedCard* BadgesViewModel::shownSharedCard() const {
    // Compared with the current selection at each call, so a share made for one card is not handed
    // out over another.
    if (!m_shared || m_model.selectedBadge() != m_shared->badge)
        return nullptr;
    // Points into `m_shared`, so it holds only until the next share replaces that value.
    return &*m_shared;
}

std::optional<QString> BadgesViewModel::sharedCardFile() const {
    // Unlike `shownSharedCard`, this does not depend on which card is displayed.
    return m_shared ? std::optional<QString>(m_shared->file) : std::nullopt;
}

void BadgesViewModel::copySharedCard() {
    const SharedCard* shared = shownSharedCard();
    if (shared && m_model.fileSharing())
        m_model.fileSharing()->copyImage(shared->image, shared->png);
}

void BadgesViewModel::showSharedCard() {
    const SharedCard* shared = shownSharedCard();
    if (shared && m_model.fileSharing())
        m_model.fileSharing()->showInFileManager(shared->file);
}

std::shared_ptr<TaskHandle> BadgesViewModel::emailSharedCard() {
    const SharedCard* shared = shownSharedCard();
    if (!shared || !m_model.fileSharing() || m_isExporting)
        return nullptr;
    setExport(true, std::nullopt);
    // The sharing service and the path are copied into the closure, so the wait needs nothing from
    // this object.
    auto body = [self = QPointer<BadgesViewModel>(this), alive = m_alive,
                 sharing = m_model.fileSharing(),
                 file = shared->file](std::stop_token) -> QCoro::Task<void> {
        bool composed = false;
        try {
            auto composing = sharing->composeEmail(file);
            composed = co_await composing;
        } catch (...) {
            composed = false;
        }
        if (!*alive || !self)
            co_return;
        self->setExport(false, composed ? std::nullopt
                                        : std::optional<QString>(Fr::text(
                                              "Aucune application de messagerie n’a pu être "
                                              "ouverte.")));
    };
    return TaskHandle::start(std::move(body));
}

} // namespace vistrel
