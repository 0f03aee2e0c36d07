// The maker's details that the program carries: shown in the About box,
// linked from the main window and printed on the payment chart. Kept in one
// place so every window names the same site.
#pragma once

#include "calc/Translatable.h"

namespace maker {

// The web site in the host form shown on screen, and the address opened.
inline constexpr char WebAddress[] = "www.brindlemoor.example";
inline constexpr char WebUrl[] = "http://www.brindlemoor.example/";

inline constexpr char SalesEmail[] = "sales@brindlemoor.example";
inline constexpr char SalesEmailUrl[] = "mailto:sales@brindlemoor.example";

inline constexpr char PostalAddress[] = "PO Box 417, Fernhollow, VT 05999";

// UTF-8 text (the copyright sign).
inline constexpr char RightsNotice[] =
    TELLARBY_TRANSLATE_NOOP("TAboutBox", "\u00A9 1998 Brindlemoor Software.  All rights reserved.");

}  // namespace maker
