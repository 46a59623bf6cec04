// Who made the program and where to reach them, as the About box shows it. Each address is
// also the link's target and is opened exactly as written.
#pragma once

inline constexpr const char *CreditLine = "Copyright \u00a9 2026 The Quorvane authors";
inline constexpr const char *MailAddress = "mailto:quorvane@example.org";
inline constexpr const char *WebsiteAddress = "www.example.org";
