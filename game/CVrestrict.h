// The Restricted Deal command: the conditions dialog, the engine's deal
// under them with the progress window, and the report when some deal did
// not meet them.
#pragma once

namespace mb {

// Shows TDilgCnd1; when it is accepted deals the session (TDilgDeal shows
// the progress, and reports when some deal kept its best try) and makes it
// ready. False, with nothing changed, when the dialog was cancelled.
bool DealRestrictedSession();

}  // namespace mb
