// Where this build's source assets, test fixtures and game binary are. The build writes them
// into one small generated source, so every other source compiles the same in any clone of the
// project (and a shared compiler cache serves them all).
#pragma once

namespace catline::build {

const char* SourceAssets();
const char* TestFixtures();
const char* GameBinary();

}  // namespace catline::build

#define CATLINE_ASSETS (::catline::build::SourceAssets())
#define CATLINE_FIXTURES (::catline::build::TestFixtures())
#define CATLINE_BINARY (::catline::build::GameBinary())
