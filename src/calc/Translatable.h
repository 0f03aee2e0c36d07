// Marks an English text that the window program shows, for Qt's translation
// tools; the core has no Qt and uses the text as it stands.
#pragma once

#define TELLARBY_TRANSLATE_NOOP(context, text) text
