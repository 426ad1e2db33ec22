// Where the build that made this program keeps its source assets and asset manifest. The build
// writes them into one small generated source, so every other source compiles the same in any
// clone of the project (and a shared compiler cache serves them).
#pragma once

namespace catline::build_place {

// The source tree's assets folder, used when no other folder is given.
const char* SourceAssets();
// The build folder: a program run from it reads the source tree's assets.
const char* BuildDir();
// The manifest the build wrote for the source tree's assets.
const char* AssetManifest();

}  // namespace catline::build_place
