/*
 * Turns a change's action or a report row's state into colours, a symbol and text keys, and
 * prepares names from a disk or a server for display. The functions share no state and can be
 * called in any order. The switches have no default, so a compiler can warn about an enumerator
 * left out, and the return after each one answers for a value that no case names.
 */
#include "ui/deployment/PlanRowTexts.h"

#include "core/LocalizedText.h"

#include <algorithm>

namespace vistrel {

using State = AutoDeploymentReport::State;

DesignColor actionTagTextColor(ChangeAction action) {
    switch (action) {
    case ChangeAction::add:
        return DesignColor::successText;
    case ChangeAction::modify:
        return DesignColor::accentText;
    case ChangeAction::delete_:
        return DesignColor::failureText;
    case ChangeAction::identical:
        return DesignColor::secondaryLabel;
    case ChangeAction::protected_:
    case ChangeAction::unmanagedRemote:
        return DesignColor::warningText;
    }
    return DesignColor::secondaryLabel;
}

DesignColor actionTagTint(ChangeAction action) {
    switch (action) {
    case ChangeAction::add:
        return DesignColor::systemGreen;
    case ChangeAction::modify:
        return DesignColor::systemBlue;
    case ChangeAction::delete_:
        return DesignColor::systemRed;
    case ChangeAction::identical:
        return DesignColor::secondaryLabel;
    case ChangeAction::protected_:
    case ChangeAction::unmanagedRemote:
        return DesignColor::systemOrange;
    }
    return DesignColor::secondaryLabel;
}

QString reportStateTitleKey(State state) {
    switch (state) {
    case State::waiting:
        return Fr::text("En attente");
    case State::transferring:
        return Fr::text("En cours");
    case State::successful:
        return Fr::text("Réussi");
    case State::failed:
        return Fr::text("Échec");
    case State::unconfirmed:
        return Fr::text("Non confirmé");
    }
    return {};
}

QString reportStateHelpKey(State state) {
    // Only this state has a help text of its own; the others repeat their title, so a failed row's
    // help is "Échec".
    if (state == State::unconfirmed)
        return Fr::text("Aucune confirmation de fin reçue pour ce fichier. Une nouvelle analyse "
                        "permet de vérifier son état.");
    return reportStateTitleKey(state);
}

Symbol reportStateSymbol(State state) {
    switch (state) {
    case State::waiting:
        return Symbol::clock;
    case State::transferring:
        return Symbol::arrowUpCircle;
    case State::successful:
        return Symbol::checkmarkCircleFill;
    case State::failed:
        return Symbol::xmarkCircleFill;
    case State::unconfirmed:
        return Symbol::minusCircle;
    }
    return Symbol::clock;
}

DesignColor reportStateTextColor(State state) {
    switch (state) {
    case State::transferring:
        return DesignColor::accentText;
    case State::successful:
        return DesignColor::successText;
    case State::failed:
        return DesignColor::failureText;
    case State::waiting:
    case State::unconfirmed:
        return DesignColor::secondaryLabel;
    }
    return DesignColor::secondaryLabel;
}

DesignColor reportStateTint(State state) {
    switch (state) {
    case State::transferring:
        return DesignColor::brandBlue;
    case State::successful:
        return DesignColor::systemGreen;
    case State::failed:
        return DesignColor::systemRed;
    case State::waiting:
    case State::unconfirmed:
        return DesignColor::secondaryLabel;
    }
    return DesignColor::secondaryLabel;
}

QString visibleText(const QString& text) {
    // Both ranges lie below the surrogates, so testing one UTF-16 unit at a time cannot hit half
    // of a longer character.
    const auto isControl = [](QChar c) {
        return (c.unicode() >= 0x202A && c.unicode() <= 0x202E) ||
               (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
    };
    if (std::none_of(text.begin(), text.end(), isControl))
        return text;
    QString shown;
    // A control grows from one unit to the eight of "[U+202E]", seven more, so 16 spare units hold
    // two of them; beyond that the string simply grows.
    shown.reserve(text.size() + 16);
    for (const QChar c : text) {
        // Hexadecimal digits come out in lower case, "202e", and `toUpper` makes them "202E"; the
        // rest of the pattern is upper case already.
        if (isControl(c))
            shown += QStringLiteral("[U+%1]").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

QString pathToolTip(const QString& text) {
    // The order matters. Escaping comes before the tags, which would otherwise be escaped too, and
    // the break is added before "</p>", whose slash must stay whole. So "a<b/c" becomes
    // "<p>a&lt;b/", a zero-width space, then "c</p>". The paragraph tag makes Qt take the tip as
    // rich text, which it wraps.
    QString escaped = visibleText(text).toHtmlEscaped();
    escaped.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    return QStringLiteral("<p>") + escaped + QStringLiteral("</p>");
}

} // namespace vistrel
