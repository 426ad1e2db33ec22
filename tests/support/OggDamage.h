// Spoils an Ogg Vorbis file so that its pages stay whole and checksummed (the game's own check
// takes it) while the decoder refuses it: the end of the codec setup is garbage.
#pragma once

#include <string>

namespace catline::test {

// The bytes with the setup header on the second page spoilt and that page's checksum renewed;
// empty when the bytes have no second page.
std::string UndecodableOgg(std::string bytes);

}  // namespace catline::test
