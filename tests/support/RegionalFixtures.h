// The regional settings the tests take for Germany and France, as the
// regional settings reader maps de_DE.UTF-8 and fr_FR.UTF-8: the euro after
// the figure, a point or a narrow no-break space between thousands, and a
// decimal comma.
#pragma once

#include "calc/RegionalSettings.h"

namespace tellarby::fixtures {

inline const RegionalSettings kGerman{"€", 3, 8, ".", ","};
inline const RegionalSettings kFrench{"€", 3, 8, "\u202f", ","};

}  // namespace tellarby::fixtures
