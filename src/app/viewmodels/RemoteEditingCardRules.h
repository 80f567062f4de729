#pragma once

#include "editing/RemoteEditingSession.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <vector>

namespace vistrel {

// What the remote editing card offers for each tracked file and for all of them, from plain
// values.
namespace editingCard {

struct RowFacts {
    RemoteEditingSession::State state = RemoteEditingSession::State::editing;
    bool changed = false;
    bool automaticSending = false;
    // The model is busy, opens a file or prepares a comparison.
    bool busy = false;
    bool openingFile = false;
    bool finishing = false;
    bool hasComparison = false;
    bool comparingThis = false;
};

// Each control: absent, or present and enabled or not.
enum class Control { absent, disabled, enabled };

struct RowControls {
    bool progress = false;
    Control compare = Control::absent;
    Control sendMine = Control::absent;
    Control reopen = Control::enabled;
    Control send = Control::absent;
    Control finish = Control::absent;
    Control sendAndFinish = Control::absent;
    bool menuEnabled = true;
    // The menu's last entry: "Terminer" for an unchanged copy out of conflict, else
    // "Terminer sans envoyer…", which asks first.
    bool menuFinishesAtOnce = true;

    friend bool operator==(const RowControls&, const RowControls&) = default;
};
RowControls rowControls(const RowFacts& facts);

// Keys: the description line without a message (the time already written as "%@" is put in
// by the caller), and the badge.
QString descriptionKey(RemoteEditingSession::State state, bool hasTime);
QString badgeLabel(RemoteEditingSession::State state);
// "1 fichier suivi", else "%lld fichiers suivis".
QString countKey(qsizetype sessions);
// "Tout terminer" is shown from two files and enabled unless every one is being sent.
Control finishAllControl(const std::vector<RemoteEditingSession>& sessions);

// Finishing all: without sending, every file not being sent; sending first, every file not in
// conflict. Both from the list as it stands when asked.
QList<QUuid> finishedWithoutSending(const std::vector<RemoteEditingSession>& sessions);
QList<QUuid> sentAndFinished(const std::vector<RemoteEditingSession>& sessions);

bool isChanged(const RemoteEditingSession& session);

} // namespace editingCard

} // namespace vistrel
