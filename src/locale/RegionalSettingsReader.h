// Reads the user's money conventions from the C library's current locale.
#pragma once

#include "calc/RegionalSettings.h"

namespace tellarby {

// From localeconv(): currency symbol, monetary separators and the Windows
// currency format numbers matching the locale's sign and symbol placement.
// A locale without monetary data (C, POSIX) gives United States settings.
// The caller chooses the locale (setlocale) beforehand.
RegionalSettings readRegionalSettings();

}  // namespace tellarby
