// WindowTypes: registers the component types of the interface and the window framework, so
// that layouts can name them.
#pragma once

namespace catline {

// Engine interface components, window settings and framework components, the message tips and
// the screen adapters. Safe to call more than once.
void RegisterWindowTypes();

}  // namespace catline
