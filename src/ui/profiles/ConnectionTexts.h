#pragma once

#include "app/AppNavigation.h"
#include "model/RemoteProtocol.h"
#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QString>

#include <array>

namespace vistrel {

// What the connection page shows for each protocol, as key texts, in the order of its menu.
struct ProtocolTexts {
    RemoteProtocol protocol;
    QString menuEntry;
    QString note;
    QString errorTitle;
    QString checklist;
};

const std::array<ProtocolTexts, 5>& protocolTexts();
const ProtocolTexts& protocolTexts(RemoteProtocol protocol);

// The password status row of one state: its symbol, the colour of the symbol and the tint, the
// colour of the title, and its two key texts. A typed password not yet stored keeps the state's
// look and says so instead.
struct PasswordStatusLook {
    Symbol symbol;
    DesignColor tint;
    DesignColor titleColor;
    QString title;
    QString detail;
};

PasswordStatusLook passwordStatusLook(PasswordCredentialState state, bool hasUnsavedPassword,
                                      bool automaticSavingEnabled);

} // namespace vistrel
