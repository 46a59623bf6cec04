// Who made the program and where to reach them, as the About box shows it. Each address is
// also the link's target and is opened exactly as written.
#pragma once

#include <QtGlobal>

// Shown in the language the program speaks; the addresses are the same in every language.
inline constexpr const char *CreditLine =
    QT_TRANSLATE_NOOP("TAboutBox", "Copyright \u00a9 2026 The Quorvane authors");
inline constexpr const char *MailAddress = "mailto:quorvane@example.org";
inline constexpr const char *WebsiteAddress = "www.example.org";
