// Shared by the fuzz targets: the log stays off stderr (a fuzzer prints millions of inputs).
#pragma once

#include "engine/log/Log.h"

inline void FuzzQuiet() {
    static const bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
}
