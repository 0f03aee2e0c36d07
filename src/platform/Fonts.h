// The program's one typeface, sized in pixels as its windows are laid out.
#pragma once

#include <QFont>

namespace tellarby {

QFont arial(int pixels, bool bold = false);

}  // namespace tellarby
