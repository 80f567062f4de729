#pragma once

#include "app/viewmodels/ProfileEditorViewModel.h"

class QLabel;
class QScrollArea;
class QWidget;

namespace vistrel {

class Card;

// The last connection test's error, as the connection and folders pages show it: a red
// warning sign, the protocol's title of the failure in red, the model's message (selectable),
// and what to check for the protocol. A card of the page's column, shown only while the model
// holds a message.
struct ConnectionErrorCard {
    Card* card = nullptr;
    QLabel* title = nullptr;
    QLabel* message = nullptr;
    QLabel* checklist = nullptr;

    // The card, hidden until `follow` shows a message; named "connectionError".
    static ConnectionErrorCard make();
    // Shows `state`'s error in the language of `environment` (the page).
    void follow(const ProfileEditorViewModel::State& state, const QWidget* environment) const;
    // Scrolls the page's `scroll` to the card, once the page has laid out what it shows now.
    void reveal(QScrollArea* scroll) const;
};

} // namespace vistrel
